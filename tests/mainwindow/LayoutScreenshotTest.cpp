#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <cstdlib>

#include "foundation/LangText.h"
#include "mainwindow/TMainForm.h"
#include "support/TempDir.h"
#include "tests/mainwindow/ParamPageFixture.h"

// Shows the window and grabs it into a PNG: into $PELMOX_SCREENSHOT when that is set (the
// screenshot script runs this under a real X server), else into a temporary folder; in the
// language $PELMOX_SCREENSHOT_LANGUAGE names (0 English, 1 German, 2 Czech; English without
// it). The picture must hold more than the background colour.
TEST(LayoutScreenshot, WindowIsDrawn) {
  TempDir config;
  setenv("XDG_CONFIG_HOME", config.Str().c_str(), 1);
  TMainForm form;
  form.Timer1->stop();
  // A preset's defaults, so that every edit shows a value, with both inputs on functions that
  // enable the start-limiter and clutch rows.
  form.Params = ParamPageTest::Defaults(0);
  form.Params[16] = 4;
  form.Params[17] = 2;
  form.FillPolarityItems();
  const char* language = std::getenv("PELMOX_SCREENSHOT_LANGUAGE");
  const int lng = language ? std::atoi(language) : 0;
  if (lng == 1)
    form.MenuGermanClick();
  else if (lng == 2)
    form.MenuCzechClick();
  else
    form.MenuEnglishClick();
  form.show();
  QElapsedTimer deadline;
  deadline.start();
  while (!form.isVisible() && deadline.elapsed() < 5000) QApplication::processEvents();
  // A few ticks, as the running program has had before it is seen: the curve control draws
  // itself on them.
  for (int i = 0; i < 3; ++i) form.Timer1Timer();
  for (int i = 0; i < 10; ++i) QApplication::processEvents();
  ASSERT_TRUE(form.isVisible());

  const QImage image = form.grab().toImage();
  ASSERT_FALSE(image.isNull());
  const char* target = std::getenv("PELMOX_SCREENSHOT");
  const std::string path = target ? std::string(target) : config.Str() + "/layout.png";
  EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));

  const QRgb background = image.pixel(image.width() / 2, image.height() - 30);
  int differing = 0;
  for (int y = 0; y < image.height(); y += 4) {
    for (int x = 0; x < image.width(); x += 4) differing += image.pixel(x, y) != background;
  }
  EXPECT_GT(differing, 500);
  form.close();
  LngIndex = 0;
}
