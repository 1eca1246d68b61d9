#pragma once
// The graph views' entry points, one table per view: the 2D view (view bit 2), the 3D view
// (bit 4) and the on/off map (bit 8). The control reaches the views through these tables only,
// so tab/ never depends on graphviews/: the graph views install their handlers here at program
// start. Until then every entry is a stub that draws nothing and consumes nothing.
//
// The button, wheel and key handlers return non-zero when they consumed the input, which then
// goes no further. Every handler may or bits into RepaintFlags (1 repaint, 2 relayout).
// The status text of a hovered or dragged item and the re-range that makes the pointer follow a
// drag are the views' own steps and are not routed through here.

class TCanvas;
class TTabModel;

struct TTabViewHandlers {
  void (*Layout)(TTabModel& tab);  // after AutoRange
  void (*Paint)(TTabModel& tab, TCanvas& canvas);
  void (*MouseMove)(TTabModel& tab);
  int (*MouseDown)(TTabModel& tab);
  int (*MouseUp)(TTabModel& tab);
  int (*RightClick)(TTabModel& tab);       // before the context menu
  int (*Wheel)(TTabModel& tab, int step);  // step +1 or -1
  int (*Key)(TTabModel& tab, int code);
  // Sets the down state of the view's own tool buttons (the 3D view's presets); also run by the
  // control's constructor.
  void (*ViewButtons)(TTabModel& tab);
};

extern TTabViewHandlers TabView2D;
extern TTabViewHandlers TabView3D;
extern TTabViewHandlers TabViewChk;

// The table of stubs, to start from or to go back to.
const TTabViewHandlers& StubViewHandlers();
