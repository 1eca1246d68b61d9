#pragma once
// The undo ring: the last 200 accepted images, each with the page of the window that was shown
// when it was taken. Undo and Redo walk it and restore only the bytes that differ, marking them
// in the changed-since-programming flags.
#include <array>
#include <cstddef>
#include <cstdint>

#include "params/ParamImage.h"

constexpr int kUndoSlots = 200;
using ParamFlags = std::array<uint8_t, kParamImageSize>;

struct UndoSnapshot {
  ParamImage image{};
  uint8_t page = 0;  // the low byte of the active page index
};

// What an Undo or Redo did, for the window to follow up.
struct UndoStep {
  bool moved = false;    // false: nothing to undo or redo, nothing happened
  bool changed = false;  // at least one byte of the image was restored
  int page = -1;         // the page to switch to, or -1 to stay on the active page
};

class UndoRing {
 public:
  // One snapshot of the image and nothing to undo or redo; all changed flags cleared.
  void Reset(const ParamImage& params, int activePage, ParamFlags& changed);

  // Marks every byte that differs from the current snapshot in changed. When any differs, the
  // image becomes the newest snapshot (dropping the redo steps, overwriting the oldest one
  // when the ring is full) and true is returned: the caller then saves the settings.
  bool Push(const ParamImage& params, int activePage, ParamFlags& changed);

  // Step back or forward and restore the bytes of that snapshot that differ from params. When
  // the snapshot's page differs from the active one, the page to show is the page of the
  // snapshot the step left (Undo: where the undone change was made) or reached (Redo).
  UndoStep Undo(ParamImage& params, ParamFlags& changed, int activePage);
  UndoStep Redo(ParamImage& params, ParamFlags& changed, int activePage);

  bool CanUndo() const { return current_ != oldest_; }
  bool CanRedo() const { return current_ != newest_; }
  // 1 when the last push or restore changed at least one byte of the image.
  int Changed() const { return changed_; }
  int Current() const { return current_; }
  int Newest() const { return newest_; }
  int Oldest() const { return oldest_; }
  const UndoSnapshot& Slot(int i) const { return slots_[static_cast<std::size_t>(i)]; }

 private:
  void Store(const ParamImage& params, int activePage);
  UndoStep Restore(ParamImage& params, ParamFlags& changed, int activePage, int from);

  std::array<UndoSnapshot, kUndoSlots> slots_{};
  int current_ = 0;
  int newest_ = 0;
  int oldest_ = 0;
  int changed_ = 0;
};
