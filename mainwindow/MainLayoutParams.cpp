/*
 * Creates the controls in which the ignition parameters are edited, with their captions, ranges
 * and steps. A numeric parameter is one row of edit, up-down and label; a helper builds it from a
 * single name, and the three pointers are then copied into the controls struct. Rows begin at
 * their minimum, and the combo boxes and the polarity group get no entries here, so real values
 * and choices have to be filled in afterwards. The group boxes at the left are stacked edge to
 * edge, which ties their heights and positions together.
 */
#include <QCheckBox>
#include <QGroupBox>

#include "mainwindow/MainLayoutParts.h"
#include "platform/qt/TBevel.h"
#include "platform/qt/TComboBox.h"
#include "platform/qt/TEdit.h"
#include "platform/qt/TLabel.h"
#include "platform/qt/TRadioGroup.h"
#include "platform/qt/TUpDown.h"

namespace {

TComboBox* MakeComboBox(QWidget* parent, const char* name, int x, int y, int width) {
  auto* combo = new TComboBox(parent);
  combo->setObjectName(name);
  combo->setGeometry(x, y, width, 21);
  // Set explicitly, as the box would otherwise inherit the window's 11 pixel font.
  combo->setFont(LayoutFont(12));
  combo->setMaxVisibleItems(30);
  combo->setFocusPolicy(Qt::ClickFocus);  // no tab stop
  return combo;
}

// An edit with its up-down and the label after them, on one row.
struct Row {
  // The row only carries the pointers out of MakeRow; the controls belong to their parent widget.
  TEdit* edit;
  TUpDown* upDown;
  TLabel* label;
};

// The name is used three times: "Clutch1" gives EditClutch1, UpDownClutch1 and LabelClutch1. The
// label starts 20 pixels after the edit, 16 for the arrows and 4 of space; for SLDelay that is 194
// + 44 + 20 = 258, and with its width of 58 it ends at 316, inside the group's 321.
Row MakeRow(QWidget* parent, const char* name, const QString& caption, int x, int y, int min,
            int max, int step, int labelWidth, int editWidth = 50) {
  TUpDown* upDown = MakeUpDown(parent, name, x, y, min, max, step, editWidth);
  const QByteArray labelName = QByteArray("Label") + name;
  TLabel* label =
      MakeLabel(parent, labelName.constData(), caption, x + editWidth + 20, y + 4, labelWidth);
  return Row{static_cast<TEdit*>(upDown->Associate()), upDown, label};
}

}  // namespace

// The parameter controls left of and below the curve area: base advance, polarity, the preset
// group, limiters, clutch, the two multifunction inputs and the tachometer output.
void BuildParamArea(TMainFormControls& c, QWidget* page) {
  Row base = MakeRow(page, "BaseAdv", "Base advance [°]", 12, 450, 0, 40, 1, 240);
  c.EditBaseAdv = base.edit;
  c.UpDownBaseAdv = base.upDown;
  c.LabelBaseAdv = base.label;

  c.RadioGroupPolarita =
      MakeRadioGroup(page, "RadioGroupPolarita", "Polarity of CPS:", 8, 475, 321, 35, 3);

  // This group ends at 509 + 151 = 660, where GroupBoxLimiters starts; that one ends at 750, where
  // GroupBoxClutch starts. A change of one height means moving the groups below it.
  c.GroupBox2 = MakeGroupBox(page, "GroupBox2", QString(), 8, 509, 321, 151);
  QGroupBox* g2 = c.GroupBox2;
  c.ComboBoxBike = MakeComboBox(g2, "ComboBoxBike", 8, 10, 181);
  c.ComboBoxSynchPos = MakeComboBox(g2, "ComboBoxSynchPos", 193, 10, 120);
  c.ComboBoxPocPalcu = MakeComboBox(g2, "ComboBoxPocPalcu", 8, 35, 304);
  c.CheckBoxPredPalec =
      MakeCheckBox(g2, "CheckBoxPredPalec", "Spark posible before lobe", 8, 60, 190);
  Row start = MakeRow(g2, "SpecStartPerc", "Lower advance by start [%]", 8, 80, 0, 250, 1, 230);
  c.EditSpecStartPerc = start.edit;
  c.UpDownSpecStartPerc = start.upDown;
  c.LabelSpecStartPerc = start.label;
  // The minimum is 1, so unlike the start percentage above this value cannot be stepped down to 0.
  Row lobe = MakeRow(g2, "MaxLenLobe", "Max length of virtual lobe [ms]", 8, 103, 1, 250, 1, 230);
  c.EditMaxLenLobe = lobe.edit;
  c.UpDownMaxLenLobe = lobe.upDown;
  c.LabelMaxLenLobe = lobe.label;
  c.CheckBoxFourStrokeIgn = MakeCheckBox(g2, "CheckBoxFourStrokeIgn",
                                         "Ignition every other revolutions (4 cycle)", 8, 128, 305);
  // This box sits on the window, over the group box's right part, up to its right edge.
  c.CheckBoxNehlidaPalec =
      MakeCheckBox(page, "CheckBoxNehlidaPalec", "No polarity check", 208, 568, 120);
  // Overlapping siblings are drawn and clicked in stacking order, so this box must stay above
  // GroupBox2. It is not a child of that group: hiding, disabling or moving the group does not
  // carry it along.
  c.CheckBoxNehlidaPalec->raise();

  c.GroupBoxLimiters = MakeGroupBox(page, "GroupBoxLimiters", QString(), 8, 660, 321, 90);
  QGroupBox* lim = c.GroupBoxLimiters;
  Row omez = MakeRow(lim, "Omez1", "Start limiter [rpm]", 8, 9, 999, 25000, 100, 102);
  c.EditOmez1 = omez.edit;
  c.UpDownOmez1 = omez.upDown;
  c.LabelOmez1 = omez.label;
  // This row shares its line with the start limiter, whose label ends at 8 + 50 + 20 + 102 = 180,
  // before this edit at 194; hence the narrower edit and label.
  Row delay = MakeRow(lim, "SLDelay", "Delay [ms]", 194, 9, 0, 5000, 100, 58, 44);
  c.EditSLDelay = delay.edit;
  c.UpDownSLDelay = delay.upDown;
  c.LabelSLDelay = delay.label;
  c.BevelSL = new TBevel(lim);
  c.BevelSL->setObjectName("BevelSL");
  // The line lies between the rows: the upper one ends at y = 30, the bevel takes 33 to 37 and the
  // next row starts at 39.
  c.BevelSL->setGeometry(4, 33, 313, 4);
  Row soft = MakeRow(lim, "SoftLimiter", "Soft limiter [rpm]", 8, 39, 900, 25000, 100, 230);
  c.EditSoftLimiter = soft.edit;
  c.UpDownSoftLimiter = soft.upDown;
  c.LabelSoftLimiter = soft.label;
  Row hard = MakeRow(lim, "HardLimiter", "Limiter [rpm]", 8, 63, 900, 25000, 100, 230);
  c.EditHardLimiter = hard.edit;
  c.UpDownHardLimiter = hard.upDown;
  c.LabelHardLimiter = hard.label;

  c.GroupBoxClutch = MakeGroupBox(page, "GroupBoxClutch", QString(), 8, 750, 321, 66);
  QGroupBox* clutch = c.GroupBoxClutch;
  Row c1 = MakeRow(clutch, "Clutch1", "Clutch master time [ms]", 8, 11, 0, 1250, 5, 230);
  c.EditClutch1 = c1.edit;
  c.UpDownClutch1 = c1.upDown;
  c.LabelClutch1 = c1.label;
  Row c2 = MakeRow(clutch, "Clutch2", "Clutch master pause [ms]", 8, 37, 0, 10000, 100, 230);
  c.EditClutch2 = c2.edit;
  c.UpDownClutch2 = c2.upDown;
  c.LabelClutch2 = c2.label;

  c.RadioGroupInput1 = MakeRadioGroup(page, "RadioGroupInput1", "Multifunction input 1 - green",
                                      334, 450, 180, 130, 1);
  // Both inputs list their functions in the same order and differ only in the second entry, Kill
  // switch here and Blocking on input 2. Code that works with the position of an entry depends on
  // this order.
  for (const char* item : {"Off", "Kill switch", "Clutch master", "Curve B", "Start Limiter"}) {
    c.RadioGroupInput1->AddItem(item);
  }
  c.RadioGroupInput2 = MakeRadioGroup(page, "RadioGroupInput2", "Multifunction input 2 - black",
                                      335, 586, 180, 130, 1);
  for (const char* item : {"Off", "Blocking", "Clutch master", "Curve B", "Start Limiter"}) {
    c.RadioGroupInput2->AddItem(item);
  }

  // Its bottom edge, 715 + 101 = 816, lines up with those of the clutch and power output groups.
  c.GroupBoxRpm = MakeGroupBox(page, "GroupBoxRpm", "Tachometer output", 335, 715, 180, 101);
  QGroupBox* rpm = c.GroupBoxRpm;
  // The layout's minimum of 1 is lowered to -1 ("pickup") when the page is built.
  Row pulses = MakeRow(rpm, "RpmPulsu", "Pulses per revolution", 8, 22, 1, 6, 1, 112, 36);
  c.EditRpmPulsu = pulses.edit;
  c.UpDownRpmPulsu = pulses.upDown;
  c.LabelRpmPulsu = pulses.label;
  // The edit is 36 wide because the label then ends at 8 + 36 + 20 + 112 = 176, inside the group's
  // 180; the default of 50 would push it to 190. The row starts at its minimum of -60, not at 0,
  // until a value is set.
  Row correction = MakeRow(rpm, "RpmKorekce", "Correction [%]", 8, 54, -60, 60, 1, 112, 36);
  c.EditRpmKorekce = correction.edit;
  c.UpDownRpmKorekce = correction.upDown;
  c.LabelRpmKorekce = correction.label;
}
