// The window's control under a user's clicks, drags and keys as the X server delivers them:
// xdotool moves the pointer, presses the buttons and types. The test command runs these under
// Xvfb; in the offscreen runs they are skipped.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QStringList>

#include "ShownCurveTab.h"

namespace {

// Long enough for a loaded machine; the waits end as soon as their condition holds.
constexpr int kWaitMs = 30000;

class TableInputX11 : public ShownWindowTab {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
    ShownWindowTab::SetUp();
  }

  static void XDo(const QStringList& args) { ASSERT_EQ(QProcess::execute("xdotool", args), 0); }
  // The pointer to the control's client position (x, y).
  void PointAt(int x, int y) {
    const QPoint at = tab->mapToGlobal(QPoint(x, y));
    XDo({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
  }
  template <class Condition>
  static bool WaitFor(Condition condition) {
    return QTest::qWaitFor(condition, kWaitMs);
  }
};

TEST_F(TableInputX11, ADoubleClickAndTypingStoreAValue) {
  PointAt(MidX(2), MidY(0));
  XDo({"click", "--repeat", "2", "--delay", "80", "1"});
  ASSERT_TRUE(WaitFor([&] { return tab->EditOpen && tab->EditSelEnd == 2; }));
  EXPECT_STREQ(tab->EditText, "10");
  EXPECT_EQ(tab->EditSelStart, 0);
  XDo({"type", "--delay", "20", "25"});
  XDo({"key", "Return"});
  ASSERT_TRUE(WaitFor([&] { return !tab->EditOpen; }));
  EXPECT_EQ(Cell(2), 25);
}

TEST_F(TableInputX11, TheFillHandleDraggedByTheMouseContinuesTheCells) {
  Cell(4) = 12;
  PointAt(MidX(3), MidY(0));
  XDo({"mousedown", "1"});
  PointAt(MidX(4), MidY(0));
  XDo({"mouseup", "1"});
  ASSERT_TRUE(WaitFor([&] { return Sel().Count == 2 && Sel().BandKind == 0; }));
  PointAt(EdgeX(5) + 2, EdgeY(1) + 2);
  ASSERT_TRUE(WaitFor([&] { return tab->HoverCross == 1; }));
  XDo({"mousedown", "1"});
  PointAt(EdgeX(8) + 4, EdgeY(1) + 2);
  ASSERT_TRUE(WaitFor([&] { return tab->DragRect[2] == 7; }));
  XDo({"mouseup", "1"});
  ASSERT_TRUE(WaitFor([&] { return tab->DragMode == 0; }));
  EXPECT_EQ(Cell(5), 14);
  EXPECT_EQ(Cell(6), 16);
  EXPECT_EQ(Cell(7), 18);
}

TEST_F(TableInputX11, ADragFromTheGraphLeavesTheEditedTextAlone) {
  PointAt(MidX(2), MidY(0));
  XDo({"click", "--repeat", "2", "--delay", "80", "1"});
  ASSERT_TRUE(WaitFor([&] { return tab->EditOpen && tab->EditSelEnd == 2; }));
  XDo({"type", "7"});
  ASSERT_TRUE(WaitFor([&] { return std::string(tab->EditText) == "7"; }));
  PointAt(500, 300);
  XDo({"mousedown", "1"});
  PointAt(MidX(2) - 20, MidY(0));
  PointAt(MidX(2) + 20, MidY(0));
  ASSERT_TRUE(WaitFor([&] { return tab->LeftButtonHeld && tab->MouseX == MidX(2) + 20; }));
  XDo({"mouseup", "1"});
  ASSERT_TRUE(WaitFor([&] { return !tab->LeftButtonHeld; }));
  EXPECT_EQ(tab->EditSelStart, -1);
  EXPECT_EQ(tab->EditSelEnd, -1);
  XDo({"key", "BackSpace"});
  ASSERT_TRUE(WaitFor([&] { return tab->EditText[0] == '\0'; }));
  EXPECT_EQ(tab->EditRow, 0);
  EXPECT_TRUE(tab->EditOpen);
}

}  // namespace
