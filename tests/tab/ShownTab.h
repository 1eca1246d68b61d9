#pragma once
// A curve control (style 0x11, 500 x 200) shown and focused in an active offscreen window,
// with a line edit after it in the focus chain. Shift and Ctrl come from `modifiers`; the
// helpers send Qt's own events to the control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "TabProbe.h"

class ShownTab : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    window->resize(640, 320);
    tab = new Probe<TTab>(0, 0, 0x11, window.get());
    next = new QLineEdit(window.get());
    next->setGeometry(10, 260, 100, 22);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    tab->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(tab->hasFocus());
    tab->RepaintFlags = 0;
  }
  void TearDown() override { window.reset(); }

  void Key(Qt::Key key, Qt::KeyboardModifiers keyModifiers = Qt::NoModifier) {
    modifiers = keyModifiers;
    QTest::keyClick(tab, key, keyModifiers);
    modifiers = Qt::NoModifier;
  }
  void Mouse(QEvent::Type type, int x, int y, Qt::MouseButton button = Qt::NoButton,
             Qt::MouseButtons held = Qt::NoButton) {
    const QPointF at(x, y);
    QMouseEvent event(type, at, tab->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(tab, &event);
  }
  void Move(int x, int y) { Mouse(QEvent::MouseMove, x, y); }
  void Press(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    Mouse(QEvent::MouseButtonPress, x, y, button, button);
  }
  void Release(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    Mouse(QEvent::MouseButtonRelease, x, y, button, Qt::NoButton);
  }
  void DoubleClick(int x, int y) {
    Mouse(QEvent::MouseButtonDblClick, x, y, Qt::LeftButton, Qt::LeftButton);
  }
  // A wheel turn at (x, y); true when the control took the event.
  bool Wheel(int x, int y, QPoint angle, Qt::MouseButtons held = Qt::NoButton) {
    const QPointF at(x, y);
    QWheelEvent event(at, tab->mapToGlobal(at), QPoint(), angle, held, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(tab, &event);
    return event.isAccepted();
  }

  static inline Qt::KeyboardModifiers& modifiers = HeldModifiers::keys;
  HeldModifiers held_;
  std::unique_ptr<QWidget> window;
  Probe<TTab>* tab = nullptr;
  QLineEdit* next = nullptr;
};
