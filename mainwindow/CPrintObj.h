#pragma once
// One change that the print look made to a control of the window, kept so that the change can
// be undone after printing.
#include "foundation/CList.h"
#include "platform/core/ColorRef.h"

class QWidget;

class CPrintObj : public COBJ {
 public:
  // What was changed, and so how it is undone.
  enum PrintAction : int {
    kPrintLook = 0,     // the curve control took its print look: it ends it
    kTransparency = 1,  // a label was made transparent: it becomes opaque again
    kColor = 2,         // the colour was changed: SavedColor goes back
    kVisibility = 3,    // the control was hidden: it is shown again
  };

  CPrintObj(int kind, int action, TColor savedColor, QWidget* control)
      : Kind(kind), Action(action), SavedColor(savedColor), Control(control) {}

  int Kind;           // the control's kind (ControlKind); 0 for the controls hidden by name
  int Action;         // one of PrintAction
  TColor SavedColor;  // the colour before the change, for kColor
  QWidget* Control;
};
