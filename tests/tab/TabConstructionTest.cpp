/*
 * Checks what a newly built control starts with: its size, offscreen bitmap, header sizes, focus
 * and menu settings and initial values, followed by the shared step table and the choice of view.
 * Tests of widget behaviour build a TTab on a plain owner widget, while those of bare values build
 * a TTabModel from a size, a style and a DPI. The step table is global and is filled by
 * construction, so its test has to spoil it first. The choice of view is a static function and
 * needs no control at all.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QPointer>
#include <memory>

#include "tab/LogStepTable.h"
#include "tab/TTab.h"

namespace {

TEST(TabConstruction, ASizeOfZeroGives500By200) {
  // The owner is declared first, so the tab on the stack is destroyed before it.
  QWidget owner;
  TTab tab(0, 0, 0x11, &owner);
  EXPECT_EQ(tab.width(), 500);
  EXPECT_EQ(tab.height(), 200);
  EXPECT_EQ(tab.pos(), QPoint(0, 0));
  EXPECT_EQ(tab.Width, 500);
  EXPECT_EQ(tab.Height, 200);
  EXPECT_EQ(tab.OffscreenBitmap.Image().size(), QSize(500, 200));
  EXPECT_EQ(tab.OffscreenBitmap.Image().format(), QImage::Format_RGB32);
  EXPECT_EQ(tab.Style, 0x11);
  EXPECT_EQ(tab.MainView, 1);
  EXPECT_EQ(tab.ViewBits, 1);
  EXPECT_EQ(tab.CurSheetIndex, -1);
  EXPECT_EQ(tab.PrevSheetIndex, 0);
  EXPECT_EQ(tab.CurSheet, nullptr);
  EXPECT_EQ(tab.SheetCount, 0);
  EXPECT_EQ(tab.Active, 1);
  // Without a DPI argument the control takes the owner's vertical logical DPI.
  EXPECT_EQ(tab.PixelsPerInch, owner.logicalDpiY());

  TTab sized(300, 150, 0x11, &owner);
  EXPECT_EQ(sized.size(), QSize(300, 150));
  EXPECT_EQ(sized.OffscreenBitmap.Image().size(), QSize(300, 150));
}

TEST(TabConstruction, TheWidgetTakesFocusMouseAndNoQtContextMenu) {
  QWidget owner;
  TTab tab(0, 0, 0x11, &owner);
  EXPECT_EQ(tab.TabStop, 1);
  EXPECT_EQ(tab.focusPolicy(), Qt::StrongFocus);
  EXPECT_TRUE(tab.hasMouseTracking());
  // With NoContextMenu Qt would hand the request on to the parent; PreventContextMenu keeps right
  // clicks with the control.
  EXPECT_EQ(tab.contextMenuPolicy(), Qt::PreventContextMenu);
  ASSERT_NE(tab.PopupMenu, nullptr);
  EXPECT_EQ(tab.PopupMenu->parent(), &tab);
}

TEST(TabConstruction, TheMenuGoesWithTheControl) {
  QWidget owner;
  auto* tab = new TTab(0, 0, 0x11, &owner);
  // A QPointer turns null when its object is destroyed, so it can be tested after the delete,
  // where a raw pointer would dangle.
  QPointer<QMenu> menu = tab->PopupMenu;
  delete tab;
  EXPECT_TRUE(menu.isNull());
}

TEST(TabConstruction, HeaderSizesScaleWithTheDpi) {
  // Sizes scale by dpi / 96 and drop the fraction: at 120, 65 gives 81.25, so 81, and 15 gives
  // 18.75, so 18 rather than 19. Style bit 0x2000 starts the row header from 45 instead of 65.
  struct {
    int style;
    int dpi;
    int rowHeader;
    int gap;
  } cases[] = {{0x11, 96, 65, 15},
               {0x2011, 96, 45, 15},
               {0x11, 120, 81, 18},
               {0x2011, 120, 56, 18},
               {0x11, 144, 97, 22}};
  for (const auto& c : cases) {
    const auto tab = std::make_unique<TTabModel>(0, 0, c.style, c.dpi);
    EXPECT_EQ(tab->PixelsPerInch, c.dpi);
    EXPECT_EQ(tab->RowHeaderWidth, c.rowHeader) << c.style << " at " << c.dpi;
    EXPECT_EQ(tab->HeaderGap, c.gap) << c.dpi;
  }
  QWidget owner;
  TTab tab(0, 0, 0x11, &owner, 120);
  EXPECT_EQ(tab.RowHeaderWidth, 81);
  EXPECT_EQ(tab.OffscreenBitmap.Canvas().PixelsPerInch, 120);
}

TEST(TabConstruction, StartsWithThePartsInitialValues) {
  const auto tab = std::make_unique<TTabModel>(0, 0, 0x11, 96);
  EXPECT_EQ(tab->VisibleCols, 15);
  EXPECT_EQ(tab->VisibleRows, 10);
  EXPECT_EQ(tab->GraphThreshold, 100);
  EXPECT_EQ(tab->ExtraMargins[2], 17);
  EXPECT_EQ(tab->ExtraMargins[3], 17);
  EXPECT_EQ(tab->Colors[4], 0xFF8844u);
  EXPECT_EQ(tab->Colors[11], 0xDDDDDDu);
  EXPECT_EQ(tab->AutoscrollFlag, nullptr);
  EXPECT_EQ(tab->TickCount, 0);
  EXPECT_EQ(tab->RepaintFlags, 0u);
  ASSERT_NE(tab->BlockSnapshot, nullptr);
  for (int i = 0; i < kMaxCells; ++i) ASSERT_EQ(tab->BlockSnapshot[i], 0);
  EXPECT_EQ(tab->Cursors[kCursorIBeam], Qt::IBeamCursor);
  EXPECT_EQ(tab->Cursors[kCursorSizeAll], Qt::SizeAllCursor);

  const TTabGraph& graph = tab->Graph;
  EXPECT_EQ(graph.Angles[0], -5);
  EXPECT_EQ(graph.Angles[1], 24);
  EXPECT_EQ(graph.Quality, 5);
  EXPECT_EQ(graph.PanelWidth, 140);
  EXPECT_EQ(graph.HintBits, 3);
  // The last cell is checked because it shows that the fill reaches the end of the array.
  EXPECT_EQ(graph.HitRects.CellRects[kMaxCells - 1].Right, 65535);
  EXPECT_EQ(graph.HitRects.ColRects[0].Left, 65535);
  EXPECT_EQ(graph.PointX[kMaxCells - 1], 0);
  EXPECT_EQ(tab->VisibleRects.CellRects[0].Left, 0);

  const CSheet& sheet = tab->Sheets[7];
  EXPECT_EQ(sheet.X.Max, 50);
  EXPECT_EQ(sheet.X.Count, 50);
  EXPECT_EQ(sheet.Y.Count, 30);
  EXPECT_EQ(sheet.Data.Count, 1);
  EXPECT_EQ(sheet.LiveCol, -2);
  EXPECT_EQ(sheet.TitleFontSize, 13);
  EXPECT_EQ(sheet.CurveColor, 0x0000FFu);
  EXPECT_EQ(sheet.X.SingleMode, -1);
  EXPECT_EQ(sheet.X.LastMoved, -3);
  EXPECT_EQ(sheet.X.MaxRaw, 100);
  EXPECT_EQ(sheet.X.Color, 0xFFFFFFu);
  EXPECT_EQ(sheet.Sel.Box[3], -2);
  EXPECT_EQ(sheet.Sel.AnchorX, -1);
  EXPECT_EQ(sheet.Sel.CurY, -1);
}

TEST(LogStepTable, EveryConstructionFillsItByRepeatedMultiplication) {
  // Both ends are zeroed so that values left by an earlier construction cannot pass for newly
  // written ones.
  LogStepTable[0] = 0;
  LogStepTable[kLogSteps - 1] = 0;
  const auto tab = std::make_unique<TTabModel>(0, 0, 0x11, 96);
  EXPECT_EQ(LogStepTable[0], 100.0f);
  // The comparison is exact, so the product is kept in double and narrowed only per entry;
  // multiplying in float could differ in the last bits.
  double value = 100.0;
  for (int i = 0; i < kLogSteps; ++i) {
    ASSERT_EQ(LogStepTable[i], static_cast<float>(value)) << i;
    value *= 1.01;
  }
}

// A requested view that the style does not allow goes on to the next one; the on/off map is
// never the main view.
TEST(TabViews, RequestsResolveAgainstTheStyle) {
  // Style bits 0x10, 0x20 and 0x40 allow views 1, 2 and 4. The search wraps round: 4 under 0x11
  // ends at 1, and 1 under 0x40 passes 2 and ends at 4. Requests 3 and 6 under 0x71 give their
  // higher bit, and a style that allows no view gives 0.
  struct {
    int mainView;
    int request;
    int style;
    int view;
  } cases[] = {
      {1, 0, 0x11, 1}, {1, 2, 0x11, 1}, {1, 4, 0x11, 1}, {1, 6, 0x71, 4},   {1, 3, 0x71, 2},
      {1, 2, 0x31, 2}, {1, 1, 0x20, 2}, {1, 1, 0x40, 4}, {1, 2, 0x00, 0},   {2, 0, 0x10, 1},
      {4, 0, 0x30, 1}, {4, 0, 0x20, 2}, {0, 0, 0x70, 0}, {1, 4, 0x2030, 1}, {2, 1, 0x60, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TTabModel::ResolveView(c.mainView, c.request, c.style), c.view)
        << c.mainView << " " << c.request << " " << c.style;
}

}  // namespace
