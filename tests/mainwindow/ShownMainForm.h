#pragma once
// A started main window, shown and active on the offscreen screen so that focus moves as it
// would for a user, with its own settings folder; the timer is stopped and nothing ticks unless
// a test ticks by hand. The helpers act through mouse and keys on the real controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "foundation/LangText.h"
#include "mainwindow/TMainForm.h"
#include "platform/qt/TEdit.h"
#include "platform/qt/TSpeedButton.h"
#include "platform/qt/TUpDown.h"
#include "support/TempDir.h"
#include "support/TestPrompts.h"

class ShownMainForm : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", config_.Str().c_str(), 1);
    savedLanguage_ = LngIndex;
    LngIndex = 0;
    TestPrompts().Clear();
    form = std::make_unique<TMainForm>();
    form->Timer1->stop();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void TearDown() override {
    form->close();
    form.reset();
    LngIndex = savedLanguage_;
  }

  // Replaces the text of an edit as a user would: focus, select everything, type.
  void TypeInto(TEdit* edit, const QString& text) {
    edit->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(edit->hasFocus());
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  // Tab out of the control that has the focus.
  void TabOut() {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, Qt::Key_Tab);
  }
  // One click on the upper (+1) or lower (-1) arrow of an up-down.
  static void ClickArrow(TUpDown* upDown, int direction) {
    const QPoint at(upDown->width() / 2, direction > 0 ? 2 : upDown->height() - 3);
    QTest::mousePress(upDown, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(upDown, Qt::LeftButton, Qt::NoModifier, at);
  }
  static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // A check box or radio button takes a click only on its mark and text, so it is clicked on
  // its mark.
  static void ClickMark(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(6, w->height() / 2));
  }
  // How many Undo steps the button offers from here; it leaves the image at the oldest one.
  int UndoAll() {
    int steps = 0;
    while (form->SpeedButtonZpet->isEnabled() && steps < 1000) {
      Click(form->SpeedButtonZpet);
      ++steps;
    }
    return steps;
  }

  TempDir config_;  // first, so that it outlives the window
  int savedLanguage_ = 0;
  std::unique_ptr<TMainForm> form;
};
