// The 2D graph of the window's curve control, below its table, driven by Qt's mouse events: the
// hint of the lead-in on the tool tip and the status line, the drags of the lead-in and of the
// limiter line into the page's up-downs as one undo step each, and the start-limiter band that
// the input set to the start limiter shows.
#include <QCursor>
#include <QMouseEvent>
#include <QRadioButton>

#include "params/ParamImage.h"
#include "platform/qt/TRadioGroup.h"
#include "platform/qt/TStatusBar.h"
#include "tests/mainwindow/CurveWindowFixture.h"
#include "tests/tab/TabProbe.h"

namespace {

class CurveGraph : public CurveWindow {
 protected:
  void Mouse(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF at(x, y);
    QMouseEvent event(type, at, Tab().mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&Tab(), &event);
  }
  void Move(int x, int y, Qt::MouseButtons held = Qt::NoButton) {
    Mouse(QEvent::MouseMove, x, y, Qt::NoButton, held);
  }
  void Press(int x, int y) {
    Mouse(QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton);
  }
  void Release(int x, int y) {
    Mouse(QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton);
  }
  QString StatusLine() const { return form->StatusBar1->PanelText(0); }
  // The pixel of the control's picture after the next tick has drawn it.
  TColor Shown(int x, int y) {
    form->Timer1Timer();
    const QRgb rgb = Tab().OffscreenBitmap.Image().pixel(x, y);
    return static_cast<TColor>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
  }
};

TEST_F(CurveGraph, TheGraphStandsBelowTheTable) {
  const TTabGraph& g = Tab().Graph;
  EXPECT_EQ(Tab().ViewBits, 1 | 2);
  EXPECT_EQ(g.MarginLeft, 10);
  EXPECT_EQ(g.MarginTop, 128);
  EXPECT_EQ(Tab().Width - g.MarginRight, 1074);
  EXPECT_EQ(Tab().Height - g.MarginBottom, 376);
  EXPECT_EQ(g.AxisH->ShownMax, 160);
  EXPECT_EQ(g.AxisV->ShownMax, 15);
  EXPECT_EQ(g.PointX[0], 117);
  EXPECT_EQ(g.PointY[0], 210);
}

TEST_F(CurveGraph, TheLeadInShowsTheBaseAdvanceOnTheToolTipAndTheStatusLine) {
  Move(56, 211);
  EXPECT_EQ(Tab().toolTip(), QString("Base advance = 10 °"));
  EXPECT_EQ(StatusLine(), QString("Base advance = 10 °"));
}

TEST_F(CurveGraph, DraggingTheLeadInSetsTheBaseAdvanceAsOneUndoStep) {
  const int depth = UndoDepth();
  Move(56, 211);
  Press(56, 211);
  Move(56, 181, Qt::LeftButton);
  EXPECT_EQ(StatusLine(), QString("Dragging:Base advance = 12 °"));
  Move(56, 166, Qt::LeftButton);
  EXPECT_EQ(Tab().toolTip(), QString("Dragging:Base advance = 13 °"));
  EXPECT_EQ(UndoDepth(), depth);
  Release(56, 166);
  EXPECT_EQ(form->UpDownBaseAdv->Position(), 13);
  EXPECT_EQ(Params()[pb::BaseAdvance], 13);
  EXPECT_EQ(UndoDepth(), depth + 1);
}

TEST_F(CurveGraph, DraggingTheLimiterLineMovesTheLimiterInStepsOf100Rpm) {
  const int depth = UndoDepth();
  Move(996, 150);
  EXPECT_EQ(Tab().Graph.Hovered, -2);
  Press(996, 150);
  Move(1002, 150, Qt::LeftButton);
  EXPECT_EQ(Tab().LimiterRpm, 15100);
  Move(1009, 150, Qt::LeftButton);
  EXPECT_EQ(Tab().LimiterRpm, 15200);
  Release(1009, 150);
  EXPECT_EQ(form->UpDownHardLimiter->Position(), 15200);
  EXPECT_EQ(Params()[pb::LimiterA], 152);
  EXPECT_EQ(UndoDepth(), depth + 1);
}

// 148 pixels at 14.8 pixels a degree: the point's advance rises by 10 degrees, its engine speed
// stays; with Shift the whole curve moves. Each drag is one undo step.
TEST_F(CurveGraph, DraggedPointsReachTheCurveBytes) {
  HeldModifiers held;
  const int depth = UndoDepth();
  Move(117, 210);
  Press(117, 210);
  Move(117, 62, Qt::LeftButton);
  // The pointer was put where the point went, as the value axis now reaches 25 degrees.
  EXPECT_EQ(QCursor::pos(), Tab().mapToGlobal(QPoint(117, 180)));
  Release(117, 180);
  EXPECT_EQ(Params()[pb::AdvanceA], 20);
  EXPECT_EQ(Params()[pb::AdvanceA + 1], 10);
  EXPECT_EQ(Params()[pb::RpmA], 10);
  EXPECT_EQ(UndoDepth(), depth + 1);

  HeldModifiers::keys = Qt::ShiftModifier;
  const int x = Tab().Graph.PointX[3];
  const int y = Tab().Graph.PointY[3];
  Move(x, y);
  Press(x, y);
  const int to = y - static_cast<int>(2 * Tab().Graph.PxPerV);
  Move(x, to, Qt::LeftButton);
  Release(x, to);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(Params()[pb::AdvanceA + i], i == 0 ? 22 : 12) << i;
  EXPECT_EQ(UndoDepth(), depth + 2);
}

// The start limiter of preset 0 stands at 10,000 rpm; its band shows only while an input is set
// to the start limiter.
TEST_F(CurveGraph, AnInputOnTheStartLimiterShowsItsBand) {
  const int x = 55 + 627;  // trunc(100 x 6.275)
  EXPECT_EQ(Shown(x - 10, 250), clWhite);
  ClickMark(form->RadioGroupInput1->Button(4));
  ASSERT_EQ(form->RadioGroupInput1->ItemIndex(), 4);
  EXPECT_EQ(Shown(x - 11, 250), clWhite);
  EXPECT_EQ(Shown(x - 10, 250), 0xC0FFFFu);
  EXPECT_EQ(Shown(x + 9, 250), 0xC0FFFFu);
  EXPECT_EQ(Shown(x + 10, 250), clWhite);
}

}  // namespace
