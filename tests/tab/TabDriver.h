#pragma once
// Qt's own events sent to a shown curve control as a user's mouse and keys make them: a move is
// a mouse event of its own, a click a press and a release, a double click a press, a release,
// the double click and a release; a drag holds the left button. Shift and Ctrl reach the
// control through `modifiers` while a key is sent. Positions are the control's client pixels,
// found from its layout.
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include "TabProbe.h"
#include "tab/TTab.h"

class TabDriver {
 protected:
  // The middle of a shown column and row, their edges, and the middle of the X header.
  int MidX(int d) const { return static_cast<int>(tab->CellsX + (d + 0.5f) * tab->CellWidth); }
  int MidY(int e) const { return static_cast<int>(tab->CellsY + (e + 0.5f) * tab->CellHeight); }
  int EdgeX(int d) const { return static_cast<int>(tab->CellsX + d * tab->CellWidth); }
  int EdgeY(int e) const { return static_cast<int>(tab->CellsY + e * tab->CellHeight); }
  int HeaderY() const { return tab->TableY + tab->ColHeaderHeight / 2; }

  CSheet& CurrentSheet() const { return *tab->CurSheet; }
  TSel& Sel() const { return tab->CurSheet->Sel; }
  int32_t& Cell(int col, int row = 0) const {
    return CurrentSheet().Data.Values[col + kMaxCols * row];
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers keyModifiers = Qt::NoModifier) {
    modifiers = keyModifiers;
    QTest::keyClick(tab, key, keyModifiers);
    modifiers = Qt::NoModifier;
  }
  void Type(const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClick(tab, *c);
  }
  void Mouse(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF at(x, y);
    QMouseEvent event(type, at, tab->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(tab, &event);
  }
  void Move(int x, int y, Qt::MouseButtons held = Qt::NoButton) {
    Mouse(QEvent::MouseMove, x, y, Qt::NoButton, held);
  }
  void Drag(int x, int y) { Move(x, y, Qt::LeftButton); }
  void Press(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    Mouse(QEvent::MouseButtonPress, x, y, button, button);
  }
  void Release(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    Mouse(QEvent::MouseButtonRelease, x, y, button, Qt::NoButton);
  }
  // The mouse comes to (x, y) and clicks there.
  void Click(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    Move(x, y);
    Press(x, y, button);
    Release(x, y, button);
  }
  // A right click, with the context menu it opens closed again.
  void RightClick(int x, int y) {
    Click(x, y, Qt::RightButton);
    if (tab->PopupMenu && tab->PopupMenu->isVisible()) tab->PopupMenu->close();
  }
  void DoubleClick(int x, int y) {
    Click(x, y);
    Mouse(QEvent::MouseButtonDblClick, x, y, Qt::LeftButton, Qt::LeftButton);
    Release(x, y);
  }
  // A press at (x, y), moves with the button held to (toX, toY), and the release there.
  void DragFromTo(int x, int y, int toX, int toY) {
    Move(x, y);
    Press(x, y);
    Drag((x + toX) / 2, (y + toY) / 2);
    Drag(toX, toY);
    Release(toX, toY);
  }
  // Wheel notches at (x, y); true when the control took the event.
  bool Wheel(int x, int y, int notches, Qt::MouseButtons held = Qt::NoButton) {
    const QPointF at(x, y);
    QWheelEvent event(at, tab->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), held,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(tab, &event);
    return event.isAccepted();
  }

  static inline Qt::KeyboardModifiers& modifiers = HeldModifiers::keys;
  HeldModifiers held_;
  TTab* tab = nullptr;
};
