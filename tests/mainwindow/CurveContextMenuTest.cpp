// The context menu of the window's curve control: a right click on a cell of the shown curve, on
// the tab of the other curve and on the graph, in the window's languages, and its items' edits
// reaching the image.
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <string>
#include <vector>

#include "foundation/LangText.h"
#include "params/ParamImage.h"
#include "platform/qt/Clipboard.h"
#include "support/MemoryClipboard.h"
#include "support/MenuActions.h"
#include "tests/mainwindow/CurveWindowFixture.h"

namespace {

class CurveContextMenu : public CurveWindow {
 protected:
  void SetUp() override {
    CurveWindow::SetUp();
    SetClipboard(&board);
  }
  void TearDown() override {
    SetClipboard(nullptr);
    CurveWindow::TearDown();
  }

  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), Tab().mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&Tab(), &event);
  }
  void RightClick(QPoint at) {
    Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    Mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
  }
  // The table selects the cell that a right click finds before the menu is built; here the
  // cell of the shown curve is selected first.
  void RightClickCell(int col) {
    CSheet& sheet = *Tab().CurSheet;
    sheet.Sel.Clear();
    sheet.Sel.SelectOne(&Tab().VisibleRects, col, 0);
    const TRect& r = Tab().VisibleRects.CellRects[col];
    RightClick(QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  }
  void RightClickTab(int sheet) {
    int x = 2;
    for (int i = 0; i < sheet; ++i) x += Sheet(i).TabWidth;
    RightClick(QPoint(x + Sheet(sheet).TabWidth / 2, 10));
  }

  std::vector<std::string> Shown() const { return MenuActionLines(*Tab().PopupMenu); }
  void Choose(const QString& text) {
    EXPECT_TRUE(ChooseMenuAction(*Tab().PopupMenu, text)) << text.toStdString();
  }

  MemoryClipboard board;
};

TEST_F(CurveContextMenu, AnAdvanceCellOffersCopyAndItsColumnInTheWindowsLanguage) {
  RightClickCell(2);
  EXPECT_TRUE(Tab().PopupMenu->isVisible());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Copy", "Copy the entire table", "|",
                                               "Insert column here", "Delete column"}));
  ClipboardSetText("12");
  RightClickCell(2);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Copy", "Copy the entire table", "Paste", "|",
                                               "Insert column here", "Delete column"}));
  board.Clear();
  LngIndex = 1;
  RightClickCell(2);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Kopieren", "Tabelle kopieren", "|",
                                               "Einfügen hier Spalte", "Spalte löschen"}));
  LngIndex = 2;
  RightClickCell(2);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Kopírovat", "Kopírovat celou tabulku", "|",
                                               "Vložit sloupec (zde)", "Vymazat sloupec"}));
}

TEST_F(CurveContextMenu, TheColumnItemsEditTheCurveInTheImage) {
  // Fifteen points are the most a curve has.
  ASSERT_EQ(Params()[pb::PointsA], 15);
  const ParamImage before = Params();
  RightClickCell(6);
  Choose("Insert column here");
  ASSERT_EQ(TestPrompts().shown.size(), 1u);
  EXPECT_EQ(TestPrompts().shown[0].text, "Column count is on maximum !\nDelete some first...");
  EXPECT_EQ(Params(), before);

  const int depth = UndoDepth();
  RightClickCell(6);
  Choose("Delete column");
  EXPECT_EQ(Params()[pb::PointsA], 14);
  EXPECT_EQ(Params()[pb::RpmA + 6], before[pb::RpmA + 7]);
  EXPECT_EQ(UndoDepth(), depth + 1);
}

TEST_F(CurveContextMenu, TheTabOfTheOtherCurveOffersItsTableAndTakesTheCopiedOne) {
  RightClickTab(1);
  EXPECT_EQ(Tab().CurSheetIndex, 1);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Copy the entire table"});

  RightClickTab(0);
  Choose("Copy the entire table");
  RightClickTab(1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Copy the entire table", "Paste table"}));
}

TEST_F(CurveContextMenu, EmptyGraphSpaceOffersTheTableAndTheGraph) {
  // The 2D graph stands below the table; its top edge is clear of the curves.
  const TTabGraph& graph = Tab().Graph;
  ASSERT_TRUE(Tab().ViewBits & 2);
  RightClick(QPoint((graph.MarginLeft + Tab().Width - graph.MarginRight) / 2, graph.MarginTop + 3));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Copy the entire table", "Copy graph"}));
  Choose("Copy graph");
  ASSERT_NE(board.MimeData(), nullptr);
  EXPECT_TRUE(board.MimeData()->hasImage());
}

}  // namespace
