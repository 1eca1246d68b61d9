// Undo, Redo, programming after a change and the comparison of PC, file and unit, driven
// through the controls of a shown window.
#include <QAction>
#include <QCheckBox>
#include <QMenuBar>
#include <QPalette>
#include <QRadioButton>
#include <QTabWidget>
#include <filesystem>

#include "mainwindow/ShownMainForm.h"
#include "platform/core/SettingsFolder.h"
#include "platform/qt/Colors.h"
#include "platform/qt/TComboBox.h"
#include "platform/qt/TLabel.h"
#include "platform/qt/TRadioGroup.h"

namespace {

class UndoCommands : public ShownMainForm {
 protected:
  bool CanUndo() const { return form->SpeedButtonZpet->isEnabled(); }
  bool CanRedo() const { return form->SpeedButtonZnovu->isEnabled(); }
  // Both controls of a command agree, whatever the ring says.
  void ExpectControlsAgree() const {
    EXPECT_EQ(form->MenuZpet->isEnabled(), CanUndo());
    EXPECT_EQ(form->MenuZnovu->isEnabled(), CanRedo());
  }
  // Base advance one step up or down through its arrows: each click is one accepted change.
  void StepBaseAdvance(int direction) { ClickArrow(form->UpDownBaseAdv, direction); }
};

TEST_F(UndoCommands, TypedLimiterIsOneStepAndUndoesBack) {
  ASSERT_EQ(form->ShownCurve, 0);
  const uint8_t before = form->Params[6];
  EXPECT_FALSE(CanUndo());
  EXPECT_FALSE(CanRedo());
  ExpectControlsAgree();

  TypeInto(form->EditHardLimiter, "12000");
  EXPECT_EQ(form->Params[6], before);  // nothing is taken while the edit has the focus
  TabOut();
  EXPECT_FALSE(form->EditHardLimiter->hasFocus());
  EXPECT_EQ(form->Params[6], 120);
  EXPECT_EQ(form->EditHardLimiter->text(), "12 000");
  EXPECT_EQ(form->ParamChanged[6], 1);
  EXPECT_TRUE(CanUndo());
  ExpectControlsAgree();

  EXPECT_EQ(UndoAll(), 1);
  EXPECT_EQ(form->Params[6], before);
  EXPECT_EQ(form->EditHardLimiter->text(), QString::number(before * 100).insert(2, ' '));
  EXPECT_TRUE(form->CheckBoxProgHned->hasFocus());
  EXPECT_TRUE(CanRedo());
  ExpectControlsAgree();

  Click(form->SpeedButtonZnovu);
  EXPECT_EQ(form->Params[6], 120);
  EXPECT_FALSE(CanRedo());
  ExpectControlsAgree();
}

// Enter moves on and commits; the edit's own exit and the Enter commit make one step together.
TEST_F(UndoCommands, EnterCommitsOnce) {
  TypeInto(form->EditHardLimiter, "13000");
  QTest::keyClick(form->EditHardLimiter, Qt::Key_Return);
  EXPECT_FALSE(form->EditHardLimiter->hasFocus());
  EXPECT_EQ(form->Params[6], 130);
  EXPECT_EQ(UndoAll(), 1);
}

TEST_F(UndoCommands, RingHoldsTwoHundredSnapshots) {
  for (int i = 0; i < 250; ++i) StepBaseAdvance(i % 2 == 0 ? +1 : -1);
  EXPECT_EQ(UndoAll(), 199);
  EXPECT_FALSE(CanUndo());
  EXPECT_TRUE(CanRedo());
  ExpectControlsAgree();
  // The menu item is disabled too, so its shortcut does nothing more.
  const ParamImage oldest = form->Params;
  form->MenuZpet->trigger();
  EXPECT_EQ(form->Params, oldest);
}

TEST_F(UndoCommands, EditAfterUndoDropsTheRedoSteps) {
  StepBaseAdvance(+1);
  StepBaseAdvance(+1);
  Click(form->SpeedButtonZpet);
  ASSERT_TRUE(CanRedo());
  StepBaseAdvance(-1);
  EXPECT_FALSE(CanRedo());
  EXPECT_FALSE(form->MenuZnovu->isEnabled());
  EXPECT_EQ(UndoAll(), 2);
}

TEST_F(UndoCommands, ShortcutsUndoAndRedo) {
  const uint8_t before = form->Params[3];
  StepBaseAdvance(+1);
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(form->Params[3], before);
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(form->Params[3], before + 1);
}

// The page control holds no pages in this window; here it gets three, as the snapshots keep
// the page on which each change was made.
TEST_F(UndoCommands, UndoGoesToThePageOfTheUndoneChange) {
  for (int i = 0; i < 3; ++i) form->PageControl1->addTab(new QWidget, QString::number(i));
  form->PageControl1->setCurrentIndex(0);
  ASSERT_EQ(form->ActivePage, 0);
  StepBaseAdvance(+1);  // snapshot on page 0
  const uint8_t onPage0 = form->Params[3];
  form->PageControl1->setCurrentIndex(2);
  ASSERT_EQ(form->ActivePage, 2);
  StepBaseAdvance(+1);  // snapshot on page 2
  form->PageControl1->setCurrentIndex(1);

  Click(form->SpeedButtonZpet);
  EXPECT_EQ(form->PageControl1->currentIndex(), 2);
  EXPECT_EQ(form->ActivePage, 2);
  EXPECT_EQ(form->Params[3], onPage0);
  EXPECT_EQ(form->EditBaseAdv->text(), QString::number(onPage0));

  // Redo goes to the page of the snapshot it reaches.
  form->PageControl1->setCurrentIndex(1);
  Click(form->SpeedButtonZnovu);
  EXPECT_EQ(form->PageControl1->currentIndex(), 2);
  EXPECT_EQ(form->Params[3], onPage0 + 1);

  // On the snapshot's own page nothing switches.
  Click(form->SpeedButtonZpet);
  EXPECT_EQ(form->PageControl1->currentIndex(), 2);
}

// A commit that changes nothing takes no snapshot, saves nothing and requests nothing; every
// snapshot rewrites both settings files.
TEST_F(UndoCommands, OnlyAChangeIsStoredAndSaved) {
  const std::filesystem::path folder = SettingsFolderPath();
  std::filesystem::remove(folder / "application.ini");
  std::filesystem::remove(folder / "default.ini");
  ClickMark(form->CheckBoxProgHned);  // commits the page, which holds no change
  ASSERT_TRUE(form->CheckBoxProgHned->isChecked());
  form->EditBaseAdv->setFocus(Qt::MouseFocusReason);
  TabOut();
  EXPECT_FALSE(CanUndo());
  EXPECT_EQ(form->Request, 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "application.ini"));
  EXPECT_FALSE(std::filesystem::exists(folder / "default.ini"));

  StepBaseAdvance(+1);
  EXPECT_TRUE(CanUndo());
  EXPECT_TRUE(std::filesystem::exists(folder / "application.ini"));
  EXPECT_TRUE(std::filesystem::exists(folder / "default.ini"));
}

// With "Programming after change" ticked each change, Undo and Redo ask for programming of the
// changed bytes, which are the flagged ones.
TEST_F(UndoCommands, ProgrammingAfterChange) {
  StepBaseAdvance(+1);
  EXPECT_EQ(form->Request, 0);  // not ticked

  ClickMark(form->CheckBoxProgHned);
  ASSERT_TRUE(form->CheckBoxProgHned->isChecked());
  EXPECT_EQ(form->Request, 0);  // ticking it changes no byte
  form->ProgramAll = 1;
  TypeInto(form->EditHardLimiter, "12000");
  TabOut();
  EXPECT_EQ(form->Request, 98);
  EXPECT_EQ(form->ProgramAll, 0);

  // As after programming: nothing pending, no byte flagged.
  const auto programmed = [&] {
    form->Request = 0;
    form->ProgramAll = 1;
    form->ParamChanged.fill(0);
  };
  const auto flagged = [&] {
    std::vector<int> bytes;
    for (int i = 0; i < kParamImageSize; ++i)
      if (form->ParamChanged[static_cast<size_t>(i)]) bytes.push_back(i);
    return bytes;
  };
  programmed();
  Click(form->SpeedButtonZpet);
  EXPECT_EQ(form->Request, 98);
  EXPECT_EQ(form->ProgramAll, 0);
  EXPECT_EQ(flagged(), std::vector<int>{6});
  programmed();
  Click(form->SpeedButtonZnovu);
  EXPECT_EQ(form->Request, 98);
  EXPECT_EQ(flagged(), std::vector<int>{6});

  // The radio groups request it too.
  programmed();
  ClickMark(form->RadioGroupInput1->Button(form->RadioGroupInput1->ItemIndex() == 0 ? 1 : 0));
  EXPECT_EQ(form->Request, 98);
  EXPECT_EQ(flagged(), std::vector<int>{16});

  // Unticked again: changes wait for the Program command.
  ClickMark(form->CheckBoxProgHned);
  ASSERT_FALSE(form->CheckBoxProgHned->isChecked());
  programmed();
  StepBaseAdvance(+1);
  EXPECT_EQ(form->Request, 0);
  EXPECT_EQ(form->ProgramAll, 1);
}

TEST_F(UndoCommands, CaptionFollowsTheFileCopy) {
  form->CurrentFile = "/tmp/road.ign";
  form->FileParams = form->Params;
  form->CompareSettings();
  EXPECT_EQ(form->FileUnchanged, 1);
  EXPECT_TRUE(form->windowTitle().contains("road.ign"));

  StepBaseAdvance(+1);
  EXPECT_EQ(form->FileUnchanged, 0);
  EXPECT_FALSE(form->windowTitle().contains("road.ign"));
  Click(form->SpeedButtonZpet);
  EXPECT_EQ(form->FileUnchanged, 1);
  EXPECT_TRUE(form->windowTitle().contains("road.ign"));

  // The curve selection is a view choice: it is a snapshot, but no change of the file.
  ClickMark(form->RadioGroupAB->Button(1));
  ASSERT_EQ(form->Params[22], 1);
  EXPECT_TRUE(CanUndo());
  EXPECT_EQ(form->FileUnchanged, 1);
  EXPECT_TRUE(form->windowTitle().contains("road.ign"));
}

TEST_F(UndoCommands, ComparisonWithTheUnitInSlotFour) {
  TLabel* slot4 = form->LabelCongruence;
  form->UnitParams = form->Params;
  form->UnitParamsValid = 1;

  StepBaseAdvance(+1);
  EXPECT_FALSE(slot4->isHidden());
  EXPECT_EQ(slot4->text(), "Unit and PC settings are different");
  EXPECT_EQ(slot4->Color(), clYellow);

  Click(form->SpeedButtonZpet);
  EXPECT_FALSE(slot4->isHidden());
  EXPECT_EQ(slot4->text(), "Unit and PC settings are identical");
  EXPECT_EQ(slot4->Color(), clLime);

  // Only byte 22 differs: still identical.
  ClickMark(form->RadioGroupAB->Button(1));
  EXPECT_EQ(slot4->text(), "Unit and PC settings are identical");

  // The "identical" message expires after 4000 ms of program time; "different" stays.
  for (int i = 0; i < 81; ++i) form->Timer1Timer();
  EXPECT_TRUE(slot4->isHidden());
  StepBaseAdvance(+1);
  for (int i = 0; i < 200; ++i) form->Timer1Timer();
  EXPECT_FALSE(slot4->isHidden());

  // Without a valid unit copy every comparison hides the slot.
  form->UnitParamsValid = 0;
  StepBaseAdvance(-1);
  EXPECT_TRUE(slot4->isHidden());
  Click(form->SpeedButtonZpet);
  EXPECT_TRUE(slot4->isHidden());
}

// The menu's keys reach their items while an edit of the page has the focus, as they do from
// the window: the edit's own text undo never takes Ctrl+Z from the menu.
TEST_F(UndoCommands, UndoAndRedoKeysWorkFromAnEdit) {
  const uint8_t before = form->Params[3];
  const auto undoKey = [&](QWidget* focused) {
    ASSERT_TRUE(focused->hasFocus());
    QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier);
  };

  // A step committed elsewhere, then the focus in an edit.
  StepBaseAdvance(+1);
  form->EditHardLimiter->setFocus(Qt::TabFocusReason);
  undoKey(form->EditHardLimiter);
  EXPECT_EQ(int(form->Params[3]), int(before));
  EXPECT_TRUE(CanRedo());
  form->EditHardLimiter->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form->EditHardLimiter, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(int(form->Params[3]), before + 1);

  // After typing into the edit: the typed entry does not make the key the edit's.
  TypeInto(form->EditHardLimiter, "12000");
  undoKey(form->EditHardLimiter);
  EXPECT_EQ(int(form->Params[3]), int(before));
  EXPECT_NE(form->EditHardLimiter->text(), "12000");

  // After stepping with the edit's arrows (the Up key of the edit is its up-down's).
  form->EditBaseAdv->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form->EditBaseAdv, Qt::Key_Up);
  ASSERT_EQ(form->Params[3], before + 1);
  form->EditBaseAdv->setFocus(Qt::TabFocusReason);
  undoKey(form->EditBaseAdv);
  EXPECT_EQ(int(form->Params[3]), int(before));
}

// Every enabled menu item with a key takes it from any control of the page.
TEST_F(UndoCommands, EveryMenuKeyReachesItsItemFromThePage) {
  StepBaseAdvance(+1);  // Undo has something to do
  TestPrompts().boxAnswers = {Id::No};
  QList<QAction*> items;
  for (QAction* action : form->MainMenu1->findChildren<QAction*>())
    if (!action->shortcut().isEmpty() && action->isEnabled()) items.append(action);
  ASSERT_GE(items.size(), 10);
  const QList<QWidget*> holders = {form->EditBaseAdv, form->EditHardLimiter, form->ComboBoxBike,
                                   form->CheckBoxPredPalec};
  for (QWidget* holder : holders) {
    for (QAction* action : items) {
      if (!action->isEnabled()) continue;  // Undo after it has run, for instance
      SCOPED_TRACE(holder->objectName().toStdString() + " " +
                   action->shortcut().toString().toStdString());
      holder->setFocus(Qt::TabFocusReason);
      ASSERT_TRUE(holder->hasFocus());
      int triggered = 0;
      const auto connection =
          QObject::connect(action, &QAction::triggered, [&triggered] { ++triggered; });
      const QKeyCombination key = action->shortcut()[0];
      QTest::keyClick(holder, key.key(), key.keyboardModifiers());
      QObject::disconnect(connection);
      EXPECT_EQ(triggered, 1) << action->objectName().toStdString();
      TestPrompts().boxAnswers = {Id::No};
    }
  }
}

}  // namespace
