/*
 * Fills the three view tables with functions that do nothing and return 0, so no entry starts null
 * and a call needs no test first.
 */
#include "tab/TabViewHandlers.h"

namespace {

void LayoutNothing(TTabModel&) {}
void PaintNothing(TTabModel&, TCanvas&) {}
void MoveNothing(TTabModel&) {}
int ConsumeNothing(TTabModel&) {
  return 0;
}
int ConsumeNoStep(TTabModel&, int) {
  return 0;
}
void ButtonsNothing(TTabModel&) {}

constexpr TTabViewHandlers kStubs{LayoutNothing,  PaintNothing,   MoveNothing,
                                  ConsumeNothing, ConsumeNothing, ConsumeNothing,
                                  ConsumeNoStep,  ConsumeNoStep,  ButtonsNothing};

}  // namespace

// kStubs is constexpr, so the tables are filled before any dynamic initializer runs and cannot
// overwrite handlers installed by one.
TTabViewHandlers TabView2D = kStubs;
TTabViewHandlers TabView3D = kStubs;
TTabViewHandlers TabViewChk = kStubs;

const TTabViewHandlers& StubViewHandlers() {
  return kStubs;
}
