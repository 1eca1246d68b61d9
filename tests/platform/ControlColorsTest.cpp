#include <gtest/gtest.h>

#include <QCheckBox>
#include <QWidget>

#include "platform/qt/Colors.h"
#include "platform/qt/ControlColors.h"

// The face colour gives back exactly the palette and the background fill a control had before
// the program coloured it, with the font colour it was given.
TEST(ControlColors, TheFaceColourGivesTheNormalFaceBack) {
  for (const bool ownFill : {false, true}) {
    QWidget page;
    QCheckBox box(&page);
    box.setAutoFillBackground(ownFill);
    const QPalette before = box.palette();

    SetControlColor(&box, clRed);
    EXPECT_EQ(ControlColor(&box), clRed);
    EXPECT_TRUE(box.autoFillBackground());
    EXPECT_EQ(box.palette().color(box.backgroundRole()), QColor(Qt::red));

    SetControlColor(&box, clBtnFace);
    EXPECT_EQ(ControlColor(&box), clBtnFace);
    EXPECT_EQ(box.autoFillBackground(), ownFill);
    EXPECT_EQ(box.palette(), before);
    EXPECT_EQ(box.palette().resolveMask(), before.resolveMask());

    SetFontColor(&box, clBlue);
    SetControlColor(&box, clWhite);
    SetControlColor(&box, clBtnFace);
    EXPECT_EQ(box.palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(box.palette().color(QPalette::Window), before.color(QPalette::Window));
  }
}

// The background alone leaves the faces of the buttons inside a container as they are, and a
// check box, whose background is its button role, still fills with the colour.
TEST(ControlColors, TheBackgroundAloneKeepsTheFacesInside) {
  QWidget page;
  QCheckBox box(&page);
  const QColor face = box.palette().color(QPalette::Button);
  SetBackgroundColor(&page, clWhite);
  EXPECT_EQ(page.palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(box.palette().color(QPalette::Button), face);

  SetBackgroundColor(&box, clWhite);
  EXPECT_EQ(box.palette().color(box.backgroundRole()), QColor(Qt::white));
  EXPECT_TRUE(box.autoFillBackground());
}
