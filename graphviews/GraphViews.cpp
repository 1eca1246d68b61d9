/*
 * Fills the TabView2D handler table with lambdas that forward to the 2D methods of the model they
 * are given. They capture nothing, so one table serves every model, and installing again merely
 * stores equivalent handlers.
 */
#include "graphviews/GraphViews.h"

#include "tab/TTab.h"
#include "tab/TabViewHandlers.h"

void InstallGraphViews() {
  // Every layout of a graph view starts from the ranges that the view shows.
  TabView2D.Layout = [](TTabModel& tab) {
    tab.AutoRange();
    tab.Layout2D();
  };
  TabView2D.Paint = [](TTabModel& tab, TCanvas& canvas) { tab.Paint2D(canvas); };
  TabView2D.MouseMove = [](TTabModel& tab) { tab.MouseMove2D(); };
  // From here on the method's result is handed back to the caller.
  TabView2D.MouseDown = [](TTabModel& tab) { return tab.MouseDown2D(); };
  TabView2D.MouseUp = [](TTabModel& tab) { return tab.MouseUp2D(); };
  TabView2D.RightClick = [](TTabModel& tab) { return tab.RightClick2D(); };
  TabView2D.Wheel = [](TTabModel& tab, int step) { return tab.Wheel2D(step); };
  TabView2D.Key = [](TTabModel& tab, int code) { return tab.Key2D(code); };
}
