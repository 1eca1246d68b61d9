#pragma once
// A real curve control, set up as the window's control (ShownWindowTab) or as the general one
// (ShownGeneralTab), laid out, shown and focused in an active offscreen window with a line
// edit after it in the focus chain, driven by Qt's events (TabDriver). Ticks are run by hand.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <memory>

#include "TabDriver.h"
#include "TabFixtures.h"

class ShownCurveTab : public TabFixture, protected TabDriver {
 protected:
  using Make = void (*)(TTabModel&, ITextMeasure&);

  void Show(int width, int height, int style, Make make) {
    window = std::make_unique<QWidget>();
    window->resize(width, height + 40);
    tab = new TTab(width, height, style, window.get(), 96);
    make(*tab, measure);
    CountChanges(*tab);
    next = new QLineEdit(window.get());
    next->setGeometry(10, height + 10, 100, 22);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    tab->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(tab->hasFocus());
    tab->LayoutHeader();
    tab->Redraw();
  }
  void TearDown() override {
    window.reset();
    TabFixture::TearDown();
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) tab->Tick();
  }

  std::unique_ptr<QWidget> window;
  QLineEdit* next = nullptr;
};

class ShownWindowTab : public ShownCurveTab {
 protected:
  void SetUp() override {
    TabFixture::SetUp();
    Show(kAdvanceCurvesWidth, kAdvanceCurvesHeight, kAdvanceCurvesStyle, MakeWindowTab);
  }
};

class ShownGeneralTab : public ShownCurveTab {
 protected:
  void SetUp() override {
    TabFixture::SetUp();
    Show(kGeneralTabWidth, kGeneralTabHeight, kGeneralTabStyle, MakeGeneralTab);
  }
};
