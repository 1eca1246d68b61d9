#pragma once
// One of the control's two scroll bars, drawn by the control itself. Parts: 1 first arrow (left
// or up), 2 second arrow (right or down), 4 thumb, 8 page area before the thumb, 16 after it.
#include "platform/core/ColorRef.h"
#include "platform/core/TRect.h"

struct TTabScroll {
  int Horizontal = 0;
  int Visible = 0;
  TRect Rect;  // the whole bar with both arrow buttons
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

  // The auto-repeat step, once per control tick: 0x1 redraw wanted, 0x2 Position changed.
  int Timer();
};
