/*
 * Keeps a view, text copy, expiry tick and priority for each slot in parallel arrays. Show fills
 * them and Expire later hides the view, so both must be given ticks of the same counter.
 */
#include "foundation/MessageSlots.h"

#include <cstring>

#include "foundation/LangText.h"

void MessageSlots::Bind(int slot, ISlotView* view) {
  if (slot < 1 || slot >= kSlots) return;
  SlotLabel[slot] = view;
  SlotExpiry[slot] = -1;
  SlotText[slot].reset();
  SlotPriority[slot] = -1;
  if (view) view->SetShown(false);
}

// Text and priority stay as they are, since a hidden view makes the next Show disregard the old
// priority.
void MessageSlots::Init() {
  for (int slot = 0; slot < kSlots; ++slot) {
    SlotExpiry[slot] = -1;
    if (SlotLabel[slot]) SlotLabel[slot]->SetShown(false);
  }
}

void MessageSlots::Show(int slot, const char* text, int durationMs, TColor fontColor,
                        TColor backgroundColor, int priority, int tickCount) {
  if (slot < 1 || slot > 4) return;
  ISlotView* view = SlotLabel[slot];
  if (!view) return;
  // An expired or hidden message no longer defends its place.
  if (!SlotText[slot] || !view->IsShown()) SlotPriority[slot] = -1;
  // With priority 2 on show, 1 is dropped, while 2 or -1 replaces it; a null text has to pass this
  // test too.
  if (priority >= 0 && priority < SlotPriority[slot]) return;
  SlotPriority[slot] = priority;
  SlotText[slot].reset();
  if (!text) {
    view->SetShown(false);
    return;
  }
  view->SetShown(true);
  // The copy is split by LangText, never the caller's literal.
  const size_t size = std::strlen(text) + 1;
  SlotText[slot] = std::make_unique<char[]>(size);
  std::memcpy(SlotText[slot].get(), text, size);
  view->SetText(LangText(SlotText[slot].get(), -1, size));
  if (fontColor != clNone) view->SetFontColor(fontColor);
  if (backgroundColor != clNone) view->SetBackgroundColor(backgroundColor);
  if (durationMs > 0)
    SlotExpiry[slot] = tickCount + durationMs / 50;
  else if (durationMs < 0)
    SlotExpiry[slot] = -1;
}

void MessageSlots::Expire(int tickCount) {
  for (int slot = 0; slot < kSlots; ++slot) {
    // A message shown at tick 100 for 1000 ms expires at 120 and is hidden at tick 121; the 0
    // stored then keeps later ticks from hiding it again.
    if (SlotExpiry[slot] > 0 && SlotExpiry[slot] < tickCount) {
      SlotExpiry[slot] = 0;
      if (SlotLabel[slot]) SlotLabel[slot]->SetShown(false);
    }
  }
}

void MessageSlots::Free() {
  for (auto& text : SlotText) text.reset();
}
