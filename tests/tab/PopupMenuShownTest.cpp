// The context menu of a shown control: a right click pops up its QMenu with the items of the
// situation, checkable actions where an item carries a check mark, and the actions do what
// their items say.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "PopupMenuCases.h"
#include "TabFixtures.h"
#include "foundation/LangText.h"
#include "platform/qt/RecordingCanvas.h"
#include "support/MemoryClipboard.h"
#include "support/MenuActions.h"
#include "support/TestPrompts.h"
#include "tab/HeaderButtons.h"

namespace {

// Runs the control as a real widget inside a window, so the clicks go through Qt's events and the
// menu is a live QMenu. Show must come first in a test, since the other helpers use `tab`.
class PopupMenuShown : public TabFixture {
 protected:
  void SetUp() override {
    TabFixture::SetUp();
    SetClipboard(&board);
  }
  void TearDown() override {
    // Destroys the window and with it the control while the clipboard is still in place. `tab`
    // dangles from here on.
    window.reset();
    SetClipboard(nullptr);
    TabFixture::TearDown();
  }

  // The control shown and focused in an active window, then set up.
  void Show(MenuControl control) {
    const ControlShape shape = ShapeOf(control);
    window = std::make_unique<QWidget>();
    window->resize(shape.width + 20, shape.height + 20);
    // The window is the parent and deletes the control, so the plain pointer needs no delete.
    tab = new TTab(shape.width, shape.height, shape.style, window.get(), 96);
    window->show();
    window->activateWindow();
    // If the window does not become active, this leaves only Show, before the control has been
    // filled; the test itself goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    tab->setFocus(Qt::OtherFocusReason);
    MakeMenuControl(control, *tab, measure);
    CountChanges(*tab);
  }

  // `held` is the state after the event, as Qt defines it: the right button for the press and none
  // for the release. A move has no button that caused it.
  void Mouse(QEvent::Type type, TPoint at, Qt::MouseButtons held) {
    const QPointF point(at.X, at.Y);
    QMouseEvent event(type, point, tab->mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::RightButton, held,
                      Qt::NoModifier);
    // sendEvent delivers at once, so the control has handled the event when this returns.
    QCoreApplication::sendEvent(tab, &event);
  }
  void RightClick(TPoint at) {
    // The move comes first so that the control knows what is under the mouse, as it would with a
    // real one. The menu may still be open when the release has been sent.
    Mouse(QEvent::MouseMove, at, Qt::NoButton);
    Mouse(QEvent::MouseButtonPress, at, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
  }

  // Gives the actions in the notation of the menu table, so a QMenu compares directly with a case.
  std::vector<std::string> Shown() const { return MenuActionLines(*tab->PopupMenu); }
  // A missing text is reported as a failure without ending the test.
  void Choose(const QString& text) {
    EXPECT_TRUE(ChooseMenuAction(*tab->PopupMenu, text)) << text.toStdString();
  }

  MemoryClipboard board;
  std::unique_ptr<QWidget> window;
  TTab* tab = nullptr;
};

class PopupMenuShownCase : public PopupMenuShown, public ::testing::WithParamInterface<MenuCase> {};

// Runs the same table as the decision test, here through to the visible menu. The order is again
// control, clipboard, language, setup, click.
TEST_P(PopupMenuShownCase, PopsUpItsMenu) {
  const MenuCase& c = GetParam();
  Show(c.control);
  FillClipboard(c.clipboard, tab->ClipboardFormat);
  LngIndex = c.language;
  RightClick(c.setup(*tab));
  // For an empty menu only the missing items are checked, not whether the QMenu shows.
  if (!c.menu.empty()) {
    EXPECT_TRUE(tab->PopupMenu->isVisible());
  }
  EXPECT_EQ(Shown(), c.menu);
}

INSTANTIATE_TEST_SUITE_P(Situations, PopupMenuShownCase, ::testing::ValuesIn(MenuCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupMenuShown, TheMenuIsBuiltAnewForEveryRightClick) {
  Show(MenuControl::Window);
  SelectItems(tab->CurSheet->Sel, {{2, 0}});
  RightClick(CellPoint(*tab, 2, 0));
  // Two copy items, a separator and two column items: a separator is an action too. The single
  // line after the second click proves that these five are gone.
  ASSERT_EQ(tab->PopupMenu->actions().size(), 5);
  RightClick(TabPoint(*tab, 1));
  EXPECT_EQ(tab->CurSheetIndex, 1);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Copy the entire table"});
}

TEST_F(PopupMenuShown, InsertColumnHereOverTheLeftHalfOfAColumnInsertsBeforeIt) {
  Show(MenuControl::Window);
  CSheet& a = *tab->CurSheet;
  a.X.Count = 3;
  for (int i = 0; i < 3; ++i) {
    a.X.Values[i] = 10 * (i + 1);
    a.Data.Values[i] = 10 + 5 * i;
  }
  tab->UpdateVisibleRange();
  SelectItems(a.Sel, {{1, 0}});
  // Five pixels inside the left edge of column 1, so the new point goes between 10 and 20 as 15.
  // Its value is (10 + 15) / 2 = 12, the half dropped.
  RightClick({tab->VisibleRects.CellRects[1].Left + 5, CellPoint(*tab, 1, 0).Y});
  Choose("Insert column here");
  EXPECT_EQ(a.X.Count, 4);
  EXPECT_EQ(a.X.Values[1], 15);
  EXPECT_EQ(a.Data.Values[1], 12);
  EXPECT_EQ(a.Sel.Count, 1);
  EXPECT_TRUE(a.Sel.CellFlags[1] & kSelSelected);
  EXPECT_EQ(changes, 1);

  // The curve holds fifteen points at most.
  a.X.Count = kAdvanceCurvePoints;
  // Count was raised from 4 by hand, so the range is updated before column 7 is selected and its
  // rectangle read.
  tab->UpdateVisibleRange();
  SelectItems(a.Sel, {{7, 0}});
  RightClick(CellPoint(*tab, 7, 0));
  Choose("Insert column here");
  ASSERT_EQ(TestPrompts().shown.size(), 1u);
  EXPECT_EQ(TestPrompts().shown[0].text, "Column count is on maximum !\nDelete some first...");
  EXPECT_EQ(a.X.Count, kAdvanceCurvePoints);
}

TEST_F(PopupMenuShown, DisableSwitchesTheSheetOffAndOnlyItsTitleShows) {
  Show(MenuControl::SingleTitle);
  // The off box is one of the tool pictures, and the comparison at the end needs it loaded.
  LoadToolPictures(*tab);
  // A switchable sheet can be switched off from anywhere in the control, so the item is there
  // although the point is off the cells.
  RightClick(OffEverything(*tab));
  EXPECT_EQ(Shown(), std::vector<std::string>{"Disable  Advance"});
  Choose("Disable  Advance");
  EXPECT_FALSE(tab->SheetOn());
  EXPECT_EQ(changes, 1);

  // The title with its off box, and nothing else of the sheet.
  TRecordingCanvas canvas(tab->Width, tab->Height);
  // The recording canvas lists the drawing calls, so one text and one picture prove that no
  // header, cell or graph was painted.
  tab->PaintPicture(canvas);
  const std::vector<TCanvasCall> texts = canvas.Of(TCanvasOp::TextOut);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "Advance");
  const std::vector<TCanvasCall> pictures = canvas.Of(TCanvasOp::Draw);
  ASSERT_EQ(pictures.size(), 1u);
  const TPoint box = pictures[0].Points[0];
  // Paints into the offscreen bitmap, from which the pixels at the recorded position are cut out.
  // Both images are converted to RGB32 so that a different pixel format does not count as a
  // difference.
  tab->Redraw();
  const QImage& off = *tab->ToolBitmaps[kPictureCheckOff];
  EXPECT_EQ(tab->OffscreenBitmap.Image()
                .copy(box.X, box.Y, off.width(), off.height())
                .convertToFormat(QImage::Format_RGB32),
            off.convertToFormat(QImage::Format_RGB32));

  RightClick(OffEverything(*tab));
  EXPECT_EQ(Shown(), std::vector<std::string>{"Enable  Advance"});
}

// Qt takes a single "&" in an action's text as the mark of a shortcut key and does not show it. A
// label's own ampersand must therefore be doubled to appear as one.
TEST_F(PopupMenuShown, AnAmpersandInALabelStaysAnAmpersand) {
  Show(MenuControl::SingleTitle);
  tab->SetSheetLabel(0, "Fuel & advance");
  RightClick(OffEverything(*tab));
  // Ends the test before actions()[0] would read from an empty list.
  ASSERT_FALSE(tab->PopupMenu->actions().empty());
  EXPECT_EQ(tab->PopupMenu->actions()[0]->text(), "Disable  Fuel && advance");
}

}  // namespace
