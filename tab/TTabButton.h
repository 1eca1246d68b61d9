#pragma once
// One of the control's thirty tool buttons, drawn by the control itself. The command a button
// runs is its index in the control's button array.
#include "platform/core/ColorRef.h"
#include "platform/core/TRect.h"

class QImage;
class TCanvas;

struct TTabButton {
  // Bit 0x1 two-state button (a click flips Down and runs the command at once), else a push
  // button (down on the press, command on the release); bit 0x2 painted greyed while hidden.
  int Kind = 0;
  // Visibility word: 0x01 shown in every view; bits 0x70 >> 4 the one main view it shows in
  // (0x10 the table); 0x80 greyed and not clickable; 0 hidden.
  int Visible = 0;
  TRect Rect;  // client pixels, edges included
  int Down = 0;
  int Hover = 0;
  const QImage* Picture = nullptr;
  const QImage* HoverPicture = nullptr;
  const QImage* DownPicture = nullptr;
  const QImage* GreyPicture = nullptr;
  // Face colour; the header layout sets the control's colour.
  TColor Color = 0;
  // Caption used when there is no picture ("+" and "-" are drawn as glyphs).
  const char* Caption = nullptr;
  // Trilingual hint text "short|long"; a literal, since LangText splits a writable copy of it
  // kept by its address.
  const char* Hint = nullptr;

  // Draws the button: its 3D face, sunken while down, and on it the picture for its state, the
  // "+" or "-" glyph, or the caption centred. Nothing while hidden unless Kind has bit 0x2,
  // which paints it greyed.
  void Paint(TCanvas& canvas) const;
};
