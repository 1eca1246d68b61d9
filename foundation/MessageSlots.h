#pragma once
// The status-message slots: labels of the main window that each show one trilingual message
// for a while, in given colours, with a priority that keeps an important message from being
// replaced by a lesser one. The logic lives here; the window gives each slot a view.
#include <array>
#include <memory>

#include "platform/core/ColorRef.h"

// What a slot needs of its label. The result slot's view also shows and hides the progress
// gauge together with its label.
class ISlotView {
 public:
  virtual ~ISlotView() = default;
  virtual void SetShown(bool shown) = 0;
  // The label's own visibility flag (not whether its window is on screen).
  virtual bool IsShown() const = 0;
  // The text in the current language, UTF-8.
  virtual void SetText(const char* text) = 0;
  virtual void SetFontColor(TColor color) = 0;
  virtual void SetBackgroundColor(TColor color) = 0;
};

class MessageSlots {
 public:
  static constexpr int kSlots = 5;

  // Binds a view to a slot (1..4; NULL unbinds): the slot forgets its message, never expires
  // and its view is hidden.
  void Bind(int slot, ISlotView* view);
  // Start-up: every expiry -1 (never), every bound view hidden.
  void Init();
  // Shows `text` (a trilingual literal, copied; NULL hides the slot) in `slot` for `durationMs`
  // (> 0: that long, counted as durationMs / 50 ticks; < 0: no expiry; 0: the expiry stays) in
  // the given colours (clNone leaves one unchanged). A message of priority >= 0 that is lower
  // than the one shown is dropped; a negative priority always gets through.
  void Show(int slot, const char* text, int durationMs, TColor fontColor, TColor backgroundColor,
            int priority, int tickCount);
  // Hides every message whose expiry tick lies before tickCount; called on every tick.
  void Expire(int tickCount);
  // Frees the text copies (shut-down).
  void Free();

  std::array<ISlotView*, kSlots> SlotLabel{};
  // Tick after which the message is hidden; -1 never; 0 already expired.
  std::array<int, kSlots> SlotExpiry{};
  // The slot's own copy of the text it shows, split in place by LangText.
  std::array<std::unique_ptr<char[]>, kSlots> SlotText{};
  // Priority of the message shown; -1 while nothing is shown.
  std::array<int, kSlots> SlotPriority{-1, -1, -1, -1, -1};
};
