/*
 * Keeps snapshots in a circular array, where current_ moves between oldest_ and newest_. Push
 * compares with the current slot before advancing, while Undo and Redo move first and then share
 * Restore. Reset has to run first to give Push a real image to compare with.
 */
#include "params/UndoRing.h"

namespace {
int Next(int i) {
  return i + 1 == kUndoSlots ? 0 : i + 1;
}
int Prev(int i) {
  return i == 0 ? kUndoSlots - 1 : i - 1;
}
}  // namespace

void UndoRing::Store(const ParamImage& params, int activePage) {
  slots_[current_].image = params;
  slots_[current_].page = static_cast<uint8_t>(activePage & 0xFF);
}

void UndoRing::Reset(const ParamImage& params, int activePage, ParamFlags& changed) {
  oldest_ = current_ = newest_ = 0;
  Store(params, activePage);
  changed.fill(0);
}

bool UndoRing::Push(const ParamImage& params, int activePage, ParamFlags& changed) {
  changed_ = 0;
  // A page change alone stores nothing, since just the image bytes are compared.
  const ParamImage& shown = slots_[current_].image;
  for (int i = 0; i < kParamImageSize; ++i) {
    if (params[i] == shown[i]) continue;
    changed_ = 1;
    changed[i] = 1;
  }
  if (!changed_) return false;
  current_ = Next(current_);
  newest_ = current_;
  // After Reset, the 200th push wraps to slot 0 and moves oldest_ to 1, which leaves at most 199
  // undo steps.
  if (oldest_ == current_) oldest_ = Next(oldest_);
  Store(params, activePage);
  return true;
}

UndoStep UndoRing::Restore(ParamImage& params, ParamFlags& changed, int activePage, int from) {
  UndoStep step;
  step.moved = true;
  changed_ = 0;
  const UndoSnapshot& s = slots_[current_];
  for (int i = 0; i < kParamImageSize; ++i) {
    if (params[i] == s.image[i]) continue;
    params[i] = s.image[i];
    changed_ = 1;
    changed[i] = 1;
  }
  step.changed = changed_ != 0;
  // If page 3 made the change and the earlier snapshot holds page 1, an undo from page 5 asks for
  // page 3.
  if (s.page != static_cast<uint8_t>(activePage & 0xFF))
    step.page = from >= 0 ? slots_[from].page : s.page;
  return step;
}

UndoStep UndoRing::Undo(ParamImage& params, ParamFlags& changed, int activePage) {
  if (!CanUndo()) return {};
  const int from = current_;
  current_ = Prev(current_);
  return Restore(params, changed, activePage, from);
}

UndoStep UndoRing::Redo(ParamImage& params, ParamFlags& changed, int activePage) {
  if (!CanRedo()) return {};
  current_ = Next(current_);
  return Restore(params, changed, activePage, -1);
}
