// The window's curve control as a shown widget with its 2D graph below the table: Qt's mouse
// events reach the graph, its hint becomes the tool tip and the status tip, and a drag that
// changes the scale puts the pointer where the point went.
#include <gtest/gtest.h>

#include <QCursor>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QTest>
#include <memory>

#include "Graph2DFixture.h"

namespace {

class Shown2D : public TabFixture {
 protected:
  void SetUp() override {
    TabFixture::SetUp();
    window = std::make_unique<QWidget>();
    window->resize(kAdvanceCurvesWidth + 20, kAdvanceCurvesHeight + 20);
    tab =
        new TTab(kAdvanceCurvesWidth, kAdvanceCurvesHeight, kAdvanceCurvesStyle, window.get(), 96);
    MakeWindowTab(*tab, measure);
    CountChanges(*tab);
    Relayout(*tab);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  void TearDown() override { window.reset(); }

  void Mouse(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF at(x, y);
    QMouseEvent event(type, at, tab->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(tab, &event);
  }
  void Move(int x, int y, Qt::MouseButtons held = Qt::NoButton) {
    Mouse(QEvent::MouseMove, x, y, Qt::NoButton, held);
  }

  std::unique_ptr<QWidget> window;
  TTab* tab = nullptr;
};

TEST_F(Shown2D, TheHoveredItemIsTheToolTipAndTheStatusTip) {
  Move(56, 211);
  EXPECT_EQ(tab->toolTip(), QString("Base advance = 10 °"));
  EXPECT_EQ(tab->statusTip(), QString("Base advance = 10 °"));
  Move(600, 300);
  EXPECT_EQ(tab->toolTip(), QString());
  EXPECT_EQ(tab->statusTip(), QString());
}

TEST_F(Shown2D, ADragPutsThePointerOnThePoint) {
  Move(117, 210);
  Mouse(QEvent::MouseButtonPress, 117, 210, Qt::LeftButton, Qt::LeftButton);
  Move(117, 62, Qt::LeftButton);
  EXPECT_EQ(tab->Sheets[0].Data.Values[0], 20);
  EXPECT_EQ(tab->MouseY, 180);
  EXPECT_EQ(QCursor::pos(), tab->mapToGlobal(QPoint(117, 180)));
  // Whether or not the platform sends a move for the jump, the next one counts.
  Move(117, 180, Qt::LeftButton);
  EXPECT_EQ(tab->Sheets[0].Data.Values[0], 20);
  Move(117, 171, Qt::LeftButton);
  EXPECT_EQ(tab->Sheets[0].Data.Values[0], 21);
  Mouse(QEvent::MouseButtonRelease, 117, 171, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(changes, 1);
}

}  // namespace
