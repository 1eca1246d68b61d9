/*
 * Builds the controls at the top of a page at fixed pixel positions and stores a pointer to each
 * in the TMainFormControls it is given. Buttons go into a group box and are placed relative to it,
 * while labels and the radio group sit directly on the page. Each control also gets an object
 * name, by which other window code looks some of them up, so names must stay in step with those
 * lookups.
 */
#include <QGroupBox>
#include <QPushButton>

#include "mainwindow/MainLayoutParts.h"
#include "platform/core/ColorRef.h"
#include "platform/qt/ControlKind.h"
#include "platform/qt/Hint.h"
#include "platform/qt/TLabel.h"
#include "platform/qt/TRadioGroup.h"
#include "platform/qt/TSpeedButton.h"

namespace {

// The parent owns the button and deletes it with itself. An empty hint, the default, skips
// SetHint.
TSpeedButton* MakeSpeedButton(QWidget* parent, const char* name, Glyph glyph, int x, int y,
                              int width, int height, const QString& hint = QString()) {
  auto* button = new TSpeedButton(parent);
  button->setObjectName(name);
  button->setGeometry(x, y, width, height);
  button->SetGlyph(DrawGlyph(glyph));
  if (!hint.isEmpty()) SetHint(button, hint);
  return button;
}

// Top and height are fixed so that these buttons form one row; the caller picks only x and width.
QPushButton* MakeCommandButton(QWidget* parent, const char* name, const QString& caption, int x,
                               int width, const QString& hint) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  DeclareControlKind(button, ControlKind::Button);
  button->setGeometry(x, 14, width, 23);
  button->setFocusPolicy(Qt::ClickFocus);  // no tab stop
  SetHint(button, hint);
  return button;
}

}  // namespace

// The tool bar, the shown-curve letter with the curve selection, the status labels and the
// no-curve notice: the strip above the curve area.
void BuildToolBar(TMainFormControls& c, QWidget* page) {
  c.GroupBoxToolBar = MakeGroupBox(page, "GroupBoxToolBar", QString(), 4, 0, 437, 43);
  QGroupBox* bar = c.GroupBoxToolBar;
  c.SpeedButtonNew = MakeSpeedButton(bar, "SpeedButtonNew", Glyph::New, 8, 14, 24, 23,
                                     "New|Set default parametrs");
  c.SpeedButtonOpen = MakeSpeedButton(bar, "SpeedButtonOpen", Glyph::Open, 32, 14, 24, 23,
                                      "Open|Open file with parametrs");
  c.SpeedButtonSave = MakeSpeedButton(bar, "SpeedButtonSave", Glyph::Save, 56, 14, 24, 23,
                                      "Save|Save parametrs to file");
  c.SpeedButtonPrint = MakeSpeedButton(bar, "SpeedButtonPrint", Glyph::Print, 80, 14, 24, 23,
                                       "Print|Print parametrs");
  // Undo and Redo get no hint here. They start at 15 with height 22, so they end at 37 like their
  // neighbours (14 + 23).
  c.SpeedButtonZpet = MakeSpeedButton(bar, "SpeedButtonZpet", Glyph::Undo, 112, 15, 23, 22);
  c.SpeedButtonZnovu = MakeSpeedButton(bar, "SpeedButtonZnovu", Glyph::Redo, 135, 15, 23, 22);
  // The & makes R the button's shortcut letter, which keeps it usable from the keyboard although
  // Tab skips it.
  c.ButtonRead = MakeCommandButton(bar, "ButtonRead", "&Read", 168, 57,
                                   "Read|Reading parametrs from ignition");
  c.ButtonVerify = MakeCommandButton(bar, "ButtonVerify", "&Verify", 229, 65,
                                     "Verify|Compare set parametrs  with parametrs of ignition");
  c.ButtonProgram = MakeCommandButton(bar, "ButtonProgram", "&Program", 298, 81,
                                      "Programing|Programing  set parametrs to ignition");

  // From here x counts from the page, not the group box, which ends at 4 + 437 = 441.
  c.LabelAB = MakeLabel(page, "LabelAB", "A", 468, 6, 44, 32, true);
  c.RadioGroupAB = MakeRadioGroup(page, "RadioGroupAB", "A/B", 514, 0, 147, 43, 2);
  for (const char* item : {"A", "B", "Monitor", "A=B"}) c.RadioGroupAB->AddItem(item);

  // InitMessageSlots finds this label by its name and binds it to slot 1; under another name the
  // slot would stay unbound.
  c.LabelConnection = MakeLabel(page, "LabelConnection", QString(), 673, 2, 310, 23, true);
  c.LabelConnection->SetColor(clRed);
  // Bound by name to slot 4. It starts at 25, exactly where the connection label ends (2 + 23).
  c.LabelCongruence = MakeLabel(page, "LabelCongruence", QString(), 673, 25, 310, 15, true);
  c.LabelCongruence->SetColor(clRed);
  c.LabelCom = MakeLabel(page, "LabelCom", QString(), 987, 12, 120, 16);

  // Over the curve area, seen only while no curve is shown.
  c.LabelUnknownAB = MakeLabel(page, "LabelUnknownAB", "A/B ?", 24, 62, 120, 20, true);
}
