#pragma once
// A real curve control, set up as the window's control (ShownWindowTab) or as the general one
// (ShownGeneralTab), laid out, shown and focused in an active offscreen window with a line
// edit after it in the focus chain. The helpers send Qt's own events to the control: a move
// is a mouse event of its own, a click a press and a release, a double click a press, a
// release, the double click and a release. Shift and Ctrl reach the control through
// `modifiers`; ticks are run by hand.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "TabFixtures.h"
#include "TabProbe.h"

class ShownCurveTab : public TabFixture {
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

  CSheet& Sheet() { return *tab->CurSheet; }
  TSel& Sel() { return tab->CurSheet->Sel; }
  int32_t& Cell(int col, int row = 0) { return Sheet().Data.Values[col + kMaxCols * row]; }
  // Client positions of the middle of a shown column and row, of their edges, and of the
  // middle of the X header.
  int MidX(int d) const { return static_cast<int>(tab->CellsX + (d + 0.5f) * tab->CellWidth); }
  int MidY(int e) const { return static_cast<int>(tab->CellsY + (e + 0.5f) * tab->CellHeight); }
  int EdgeX(int d) const { return static_cast<int>(tab->CellsX + d * tab->CellWidth); }
  int EdgeY(int e) const { return static_cast<int>(tab->CellsY + e * tab->CellHeight); }
  int HeaderY() const { return tab->TableY + tab->ColHeaderHeight / 2; }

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
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) tab->Tick();
  }

  static inline Qt::KeyboardModifiers& modifiers = HeldModifiers::keys;
  HeldModifiers held_;
  std::unique_ptr<QWidget> window;
  TTab* tab = nullptr;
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
