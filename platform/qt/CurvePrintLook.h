#pragma once
// The curve control's look on paper. The curve control implements this interface, and doing so
// declares it a curve control (ControlKind::CurveControl): while the window is printed, the
// print look switches it to its print look (no tool buttons) and back. A control class whose
// own BeginPrintLook and EndPrintLook take and return nothing implements it by naming it as a
// base (the curve control's model: class TTabModel : public ICurvePrintLook).
class ICurvePrintLook {
 public:
  virtual ~ICurvePrintLook() = default;
  // Takes on the print look and redraws.
  virtual void BeginPrintLook() = 0;
  // Puts the normal look back and redraws; harmless when the print look was not begun.
  virtual void EndPrintLook() = 0;
};
