#pragma once
// The kind of each control of the window, as the print look tells controls apart. Qt's class
// names do not name these kinds (a radio group is a QGroupBox too, an up-down is a plain
// QWidget), so every control declares its kind when it is made. The numbers are the print
// code's class codes.
class QWidget;

enum class ControlKind : int {
  Other = 0,
  Label = 1,
  UpDown = 2,  // the arrows beside an edit
  RadioButton = 4,
  RadioGroup = 5,
  CheckBox = 6,
  ComboBox = 7,
  Button = 8,
  GroupBox = 9,
  CurveControl = 10,
  PageControl = 15,
  TabSheet = 16,
  Gauge = 17,
  Image = 18,
  Edit = 19,
  SpeedButton = 22,
  Bevel = 23,
  StatusBar = 24,
  ScrollBar = 27,
};

void DeclareControlKind(QWidget* control, ControlKind kind);
// The kind the control declared. A control that implements ICurvePrintLook is a curve control;
// a control that declared nothing (and NULL) is Other.
ControlKind ControlKindOf(const QWidget* control);
