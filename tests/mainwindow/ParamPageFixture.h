#pragma once
// A started main window for the parameter page tests, with its timer stopped and an image of
// the defaults of a preset to start from.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "foundation/LangText.h"
#include "mainwindow/TMainForm.h"
#include "support/TempDir.h"

class ParamPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", config_.Str().c_str(), 1);
    LngIndex = 0;
    form_ = std::make_unique<TMainForm>();
    form_->Timer1->stop();
  }
  void TearDown() override {
    form_.reset();
    LngIndex = 0;
  }

 public:
  // The defaults of a preset as the unit's documentation gives them.
  static ParamImage Defaults(int preset) {
    ParamImage p{};
    p[0] = static_cast<uint8_t>(preset);
    p[1] = p[2] = 15;
    p[3] = preset == 8 ? 22 : 10;
    p[4] = p[5] = 100;
    p[6] = p[7] = 150;
    p[24] = p[25] = 85;
    p[9] = 1;
    p[10] = p[11] = 120;
    p[23] = 10;
    p[12] = p[13] = 20;
    p[14] = p[15] = 5;
    p[8] = (preset == 0 || preset == 4 || preset == 5 || preset == 9) ? 2
           : (preset == 3 || preset == 8)                             ? 1
                                                                      : 0;
    for (int i = 0; i < 15; ++i) {
      p[30 + i] = p[45 + i] = static_cast<uint8_t>(10 * (i + 1));
      p[60 + i] = 10;
      p[75 + i] = 4;
    }
    p[19] = 1;
    p[20] = 100;
    p[92] = 250;
    p[16] = 1;
    p[17] = 3;
    p[90] = 50;
    if (preset == 2 || preset == 6 || preset == 7) p[29] = 1;
    if (preset == 3) p[29] = 2;
    return p;
  }

 protected:
  // Shows an image on the page (fills the preset's lists first, as a preset change does).
  void Show(const ParamImage& image, int curveIndicator = -1) {
    form_->Params = image;
    form_->CurveIndicator = curveIndicator;
    form_->FillPolarityItems();
    form_->ParamsToControls();
  }

  TempDir config_;
  std::unique_ptr<TMainForm> form_;
};
