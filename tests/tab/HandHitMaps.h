#pragma once
// The hand layout of HandLayout.h with the hit rectangles of the shown items, made by the rules
// the control's layout makes them by: X headers of 20 pixels from y 36, column bars down to
// the cells at y 71, Y headers of 60 pixels from x 10, row bars of 20 pixels to the cells at
// x 90, and cells of 50.5 x 20 pixels; an axis reduced to one index shows only the line at
// that index, at the first place.
#include "HandLayout.h"

constexpr int kHandRowHeaderWidth = 60;

inline void LayOutAndMapByHand(TTabModel& tab) {
  LayOutByHand(tab);
  tab.RowHeaderWidth = kHandRowHeaderWidth;
  const CSheet& s = *tab.CurSheet;
  THitRects& map = tab.VisibleRects;
  map.Reset();
  map.Width = tab.Width;
  map.Height = tab.Height;
  map.Cols = s.X.Count;
  map.Rows = s.Y.Count;
  map.ColsOn = map.RowsOn = map.ColBarsOn = map.RowBarsOn = map.CellsOn = 1;
  const auto left = [&](int c) {
    return static_cast<int>((c - s.X.First) * tab.CellWidth + tab.CellsX);
  };
  const auto top = [&](int r) {
    return static_cast<int>((r - s.Y.First) * tab.CellHeight + tab.CellsY);
  };
  const auto right = [&](int x) { return static_cast<int>(x + tab.CellWidth); };
  const auto bottom = [&](int y) { return static_cast<int>(y + tab.CellHeight); };
  const int headerBottom = tab.TableY + tab.ColHeaderHeight;
  const int headerRight = tab.TableX + tab.RowHeaderWidth;
  for (int c = s.X.First; c < s.X.First + tab.ShownCols && !s.X.Single; ++c) {
    map.ColRects[c] = TRect{left(c), tab.TableY, right(left(c)), headerBottom};
    map.ColBarRects[c] = TRect{left(c), headerBottom, right(left(c)), tab.CellsY};
  }
  for (int r = s.Y.First; r < s.Y.First + tab.ShownRows && !s.Y.Single; ++r) {
    map.RowRects[r] = TRect{tab.TableX, top(r), headerRight, bottom(top(r))};
    map.RowBarRects[r] = TRect{headerRight, top(r), tab.CellsX, bottom(top(r))};
  }
  const int firstCol = s.X.Single ? s.X.SingleIndex : s.X.First;
  const int firstRow = s.Y.Single ? s.Y.SingleIndex : s.Y.First;
  for (int i = 0; i < tab.ShownCols; ++i) {
    for (int j = 0; j < tab.ShownRows; ++j) {
      const int x = s.X.Single ? tab.CellsX : left(firstCol + i);
      const int y = s.Y.Single ? tab.CellsY : top(firstRow + j);
      map.CellRects[firstCol + i + kMaxCols * (firstRow + j)] = TRect{x, y, right(x), bottom(y)};
    }
  }
}
