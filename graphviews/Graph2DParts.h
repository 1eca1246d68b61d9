#pragma once
// What the 2D view's layout, painting, mouse handling and hint text share: which lines the
// current sheet has, where a point's cell and values are, the pixel of a value, and which
// points move with a grabbed one.
#include <bitset>
#include <cstdint>

#include "tab/ClipboardText.h"
#include "tab/TTab.h"

// The plot's top edge.
inline int PlotTop(const TTabGraph& g) {
  return g.PlotBottom - g.PlotHeight;
}
inline int PlotRight(const TTabGraph& g) {
  return g.PlotLeft + g.PlotWidth;
}

// An axis whose points have values (the others are drawn by their indexes).
inline bool HasPointValues(const CAxe& axis) {
  return axis.Values != nullptr;
}
// The axis' stored label is "RPM": the live lines belong to it.
bool IsRpmAxis(const CAxe* axis);
// The unit that an axis' values are written with; none for an axis without a unit text.
inline const char* UnitOf(const CAxe& axis) {
  return axis.Unit[0] ? axis.Unit : nullptr;
}

// The layout, painting and mouse handling have their axes and a sheet to work on.
bool Ready2D(const TTabModel& tab);
// The current sheet has the base-advance lead-in, the limiter line, the start-limiter line over
// an "RPM" horizontal axis.
bool HasLeadInLine(const TTabModel& tab);
bool HasLimiterLine(const TTabModel& tab);
bool HasStartLimiterLine(const TTabModel& tab);

// Point p of curve c: its slot in PointX and PointY, and its cell.
inline int PointSlot(int curve, int point) {
  return curve * kGraphCurveSlots + point;
}
inline int PointCell(const TTabGraph& g, int curve, int point) {
  return point * g.PointStride + curve * g.CurveStride + g.CellOffset;
}
// The cell's column and row.
inline int CellCol(int cell) {
  return cell % kMaxCols;
}
inline int CellRow(int cell) {
  return cell / kMaxCols;
}
// The horizontal raw value of point p: its value on AxisH, or its index without values.
int PointH(const TTabModel& tab, int point);
// How far curve c is raised above the value axis: (count - c - 1) x StackOffset, raw.
int64_t CurveRaise(const TTabGraph& g, int curve);

// The pixel column of a horizontal raw value and the pixel row of a raw value, rounded as the
// grid and the labels are: floor(v + 0.5).
int GridX(const TTabGraph& g, double raw);
int GridY(const TTabGraph& g, double raw);
// The pixel column of a live line at a physical engine speed.
int LineX(const TTabModel& tab, int rpm);

// The points that move with point p of curve c under the Shift and Ctrl rules of a drag, as
// PointSlot bits; the grabbed point itself among them.
using PointSet = std::bitset<kGraphPointSlots>;
PointSet MovingPoints(const TTabModel& tab, int curve, int point, int shift, int ctrl);
// Point p of curve c is selected.
bool PointSelected(const TTabModel& tab, int curve, int point);
// The hovered point, when a point of the curves now drawn is hovered.
bool HoveredPoint(const TTabModel& tab, int* curve, int* point);

// One step of the drag of the grabbed point or line to the mouse position.
void DragStep2D(TTabModel& tab);
