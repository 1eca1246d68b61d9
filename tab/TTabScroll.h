#pragma once
// One of the control's two scroll bars, drawn by the control itself: an arrow button of the
// bar's thickness at each end and a thumb on the track between them, whose length shows the
// share of the items in view.
#include "platform/core/ColorRef.h"
#include "platform/core/TRect.h"

class TCanvas;

// The parts of a bar, as Pressed and Hovered hold them.
constexpr int kScrollFirstArrow = 1;   // left or up
constexpr int kScrollSecondArrow = 2;  // right or down
constexpr int kScrollThumb = 4;
constexpr int kScrollPageBefore = 8;  // the track before the thumb
constexpr int kScrollPageAfter = 16;  // the track after it

// Result bits of the mouse and timer calls.
constexpr int kScrollRedraw = 0x1;
constexpr int kScrollMoved = 0x2;  // Position changed
constexpr int kScrollTookMouse = 0x4;

struct TTabScroll {
  int Horizontal = 0;
  int Visible = 0;
  TRect Rect;  // the whole bar with both arrow buttons, edges included
  int Pressed = 0;
  int Hovered = 0;
  int Dragging = 0;
  TColor Color = 0;  // face of arrows and thumb
  int Total = 0;     // columns or rows of the sheet
  int Page = 0;      // shown at once
  int Position = 0;  // first shown, 0 to Total - Page
  // Mouse position, written by the table view before each call.
  int MouseX = 0;
  int MouseY = 0;
  // Mouse position and Position when the thumb was grabbed.
  int GrabX = 0;
  int GrabY = 0;
  int GrabPosition = 0;
  int PressTick = 0;  // TickCount at the press
  int TickCount = 0;  // the bar's own counter, advanced by every timer step

  // Draws the hatched track, the arrow buttons, a held page area in black and the thumb;
  // nothing while hidden or while every item is in view. Cuts Position to Total - Page first.
  void Paint(TCanvas& canvas);
  // The hit test, or while the thumb is dragged its new position: 0, kScrollRedraw (the part
  // under the mouse changed, or a held part was let go because the mouse left the bar) or
  // kScrollMoved.
  int MouseMove();
  // Presses the part under the mouse: 0 (none), 5 (pressed) or 6 (pressed and Position moved).
  // An arrow steps one item, a page area a page less one item, the thumb starts a drag.
  int MouseDown();
  // 5 when a drag or press ended, 4 when the mouse is over the bar, else 0.
  int MouseUp();
  // The auto-repeat step, once per control tick: from the third step after the press a held
  // arrow or page area steps again, a page area until the thumb reaches the mouse.
  // 0, kScrollRedraw or kScrollMoved.
  int Timer();

  // The bar is shown, has more items than fit and a track longer than 0. Only then does it
  // take mouse and timer calls; any other call lets go of its hover, press and drag.
  bool Active() const;
};
