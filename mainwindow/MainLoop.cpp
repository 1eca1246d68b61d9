#include <QWidget>

#include "foundation/TickClock.h"
#include "mainwindow/TMainForm.h"

// One tick of the main loop. The communication service comes first so that everything after it
// sees the port and link states of this tick.
void TMainForm::Timer1Timer() {
  ++TickCount;
  TickMs.store(static_cast<uint32_t>(TickCount) * 50u, std::memory_order_relaxed);
  if (!Initialised) return;
  if (!firstTickDone_) {
    firstTickDone_ = true;
    if (auto* box = findChild<QWidget*>("CheckBoxProgHned")) box->setFocus();
  }
  ComSequencer();
  if (Com.Changed) {
    Com.Changed = 0;
    UpdateComMenu();
  }
  UpdateTabs();
  ExpireMessageSlots();
  ModelTick();
  UpdateCommandEnabling();
  FixRpmPulsuText();
  SetStatusPanel(4, ConnectionLine);
  if (PlayerState == 2) PlayerTick();
}
