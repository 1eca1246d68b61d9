/*
 * Builds the main window anew for a test and compares its widgets, menus and actions with tables
 * of expected values. Controls are looked up by object name, so the tables tie the names to
 * position, caption, shortcut, hint and starting visibility. The periodic timer is stopped as soon
 * as the form exists, and tests that need a tick call its handler by hand, which keeps the enabled
 * states predictable. Most checks read the window without showing it; the scrolling and shortcut
 * tests show it, because they need laid-out scroll bars and an active window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "mainwindow/TMainForm.h"
#include "platform/qt/TCGauge.h"
#include "platform/qt/TEdit.h"
#include "platform/qt/TSpeedButton.h"
#include "platform/qt/TStatusBar.h"
#include "platform/qt/TUpDown.h"
#include "support/TempDir.h"

namespace {

// Gives a test its own form and its own configuration folder. The form is destroyed before the
// folder: TearDown resets it, and the member order would give the same result, since members are
// destroyed in reverse order of declaration.
class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before the form is constructed, so that a configuration lookup made by its
    // constructor already sees the temporary folder. The last argument 1 replaces a value that is
    // already set; the variable stays set for the process after the test.
    setenv("XDG_CONFIG_HOME", config_.Str().c_str(), 1);
    form_ = std::make_unique<TMainForm>();
    // With the timer stopped, events processed by a test cannot bring a tick that changes enabled
    // states behind its back. A tick happens where the test calls Timer1Timer itself.
    form_->Timer1->stop();
  }
  void TearDown() override { form_.reset(); }

  // Searches the whole tree below the form, not just direct children, and gives nullptr when no
  // widget has that object name. Callers check the result first when a missing control should be
  // reported rather than dereferenced.
  QWidget* Widget(const char* name) const { return form_->findChild<QWidget*>(name); }
  QAction* Action(const char* name) const { return form_->findChild<QAction*>(name); }

  // Declared before form_ so that the folder outlives the form even without TearDown.
  TempDir config_;
  std::unique_ptr<TMainForm> form_;
};

// One expected rectangle, found by object name. The position counts from the page's top left
// corner and not from the control's parent, which is why entries inside a group box are written as
// the box's corner plus an offset: SpeedButtonPlay1 is at 11 + 16 = 27 across and 851 + 21 = 872
// down.
struct Place {
  const char* name;
  int x, y, width, height;  // in the client page; -1 where the layout leaves it open
};

// The places that the layout fixes, in pixels of the client page.
const Place kPlaces[] = {
    {"GroupBoxToolBar", 4, 0, 437, 43},
    {"LabelAB", 468, 6, -1, -1},
    {"RadioGroupAB", 514, 0, 147, 43},
    {"LabelConnection", 673, 2, -1, -1},
    {"LabelCongruence", 673, 25, -1, -1},
    {"LabelCom", 987, 12, -1, -1},
    {"MainTab", 5, 48, 1101, 403},
    {"LabelUnknownAB", 24, 62, -1, -1},
    {"EditBaseAdv", 12, 450, -1, -1},
    {"RadioGroupPolarita", 8, 475, 321, 35},
    {"GroupBox2", 8, 509, 321, 151},
    {"CheckBoxNehlidaPalec", 208, 568, -1, -1},
    {"GroupBoxLimiters", 8, 660, 321, 90},
    {"GroupBoxClutch", 8, 750, 321, 66},
    {"RadioGroupInput1", 334, 450, 180, 130},
    {"RadioGroupInput2", 335, 586, 180, 130},
    {"GroupBoxRpm", 335, 715, 180, 101},
    {"GroupBox1", 521, 715, 219, 101},
    {"LabelNapeti", 529, 448, -1, -1},
    {"LabelMonInput1In", 529, 474, -1, -1},
    {"LabelMonInput2In", 530, 497, -1, -1},
    {"LabelKillSwitch", 530, 523, -1, -1},
    {"LabelBlocking", 530, 550, -1, -1},
    {"LabelMonCurve", 530, 575, -1, -1},
    {"LabelClutchMon", 530, 596, -1, -1},
    {"LabelMonStartLimiterOut", 530, 619, -1, -1},
    {"LabelMonHardLimiter", 530, 646, -1, -1},
    {"LabelMonLedRazeni", 529, 671, -1, -1},
    {"LabelMon_Advance", 746, 453, -1, -1},
    {"LabelRpm", 746, 475, -1, -1},
    {"CGaugeRpm", 753, 497, 303, 16},
    {"LabelSnimac", 753, 515, -1, -1},
    {"LabelPolaritaMer", 753, 537, -1, -1},
    {"LabelEeDataErr", 746, 563, -1, -1},
    {"LabelResult", 746, 591, -1, -1},
    {"CGaugeProgram", 748, 614, 301, 16},
    {"LabelPocetProgramovani", 748, 636, -1, -1},
    {"LabelVerze123", 748, 655, -1, -1},
    {"LabelHourMeter", 748, 688, -1, -1},
    {"LabelTest1", 12, 835, -1, -1},
    {"LabelTest2", 124, 835, -1, -1},
    {"LabelTest3", 247, 835, -1, -1},
    {"LabelTest4", 366, 835, -1, -1},
    {"LabelTest5", 483, 835, -1, -1},
    {"LabelTest6", 609, 835, -1, -1},
    {"LabelTest7", 726, 835, -1, -1},
    {"LabelTest8", 844, 835, -1, -1},
    {"GroupBoxTestIgn", 746, 715, 310, 80},
    {"ButtonTestIgn1", 746 + 15, -1, 76, 25},
    {"ButtonTestPilotLight", 746 + 100, -1, 76, 25},
    {"ButtonTestRpm", 746 + 191, -1, 76, 25},
    {"CheckBoxProgHned", 867, 800, 186, 16},
    {"GroupBoxPlayer", 11, 851, 990, 87},
    {"SpeedButtonPlay1", 11 + 16, 851 + 21, 24, 23},
    {"SpeedButtonPlay2", 11 + 42, 851 + 21, 24, 23},
    {"SpeedButtonPlay3", 11 + 70, 851 + 21, 24, 23},
    {"SpeedButtonPlay4", 11 + 98, 851 + 21, 24, 23},
    {"LabelPlayDevice", 11 + 127, 851 + 10, -1, -1},
    {"LabelPlayFile", 11 + 127, 851 + 27, -1, -1},
    {"LabelPlayPos", 11 + 730, 851 + 27, -1, -1},
    {"ScrollBarPlay", 11 + 14, 851 + 56, 954, 17},
    {"PageControl1", 1072, 48, 44, 26},
    {"SpeedButtonNew", -1, -1, 24, 23},
    {"SpeedButtonOpen", -1, -1, 24, 23},
    {"SpeedButtonSave", -1, -1, 24, 23},
    {"SpeedButtonPrint", -1, -1, 24, 23},
    {"SpeedButtonZpet", -1, -1, 23, 22},
    {"SpeedButtonZnovu", -1, -1, 23, 22},
    {"ButtonRead", -1, -1, 57, 23},
    {"ButtonVerify", -1, -1, 65, 23},
    {"ButtonProgram", -1, -1, 81, 23},
};

// Components of the layout whose place the layout leaves open; they must exist all the same.
const char* const kOtherControls[] = {"UpDownBaseAdv",
                                      "LabelBaseAdv",
                                      "ComboBoxBike",
                                      "ComboBoxSynchPos",
                                      "ComboBoxPocPalcu",
                                      "CheckBoxPredPalec",
                                      "EditSpecStartPerc",
                                      "UpDownSpecStartPerc",
                                      "LabelSpecStartPerc",
                                      "EditMaxLenLobe",
                                      "UpDownMaxLenLobe",
                                      "LabelMaxLenLobe",
                                      "CheckBoxFourStrokeIgn",
                                      "EditOmez1",
                                      "UpDownOmez1",
                                      "LabelOmez1",
                                      "EditSLDelay",
                                      "UpDownSLDelay",
                                      "LabelSLDelay",
                                      "BevelSL",
                                      "EditSoftLimiter",
                                      "UpDownSoftLimiter",
                                      "LabelSoftLimiter",
                                      "EditHardLimiter",
                                      "UpDownHardLimiter",
                                      "LabelHardLimiter",
                                      "EditClutch1",
                                      "UpDownClutch1",
                                      "LabelClutch1",
                                      "EditClutch2",
                                      "UpDownClutch2",
                                      "LabelClutch2",
                                      "EditRpmPulsu",
                                      "UpDownRpmPulsu",
                                      "LabelRpmPulsu",
                                      "EditRpmKorekce",
                                      "UpDownRpmKorekce",
                                      "LabelRpmKorekce",
                                      "EditLedRazeni",
                                      "UpDownLedRazeni",
                                      "LabelLedRazeni",
                                      "EditPWM",
                                      "UpDownPWM",
                                      "LabelPWM",
                                      "CheckBoxRevOutLedRazeni",
                                      "EditTestRpm",
                                      "UpDownTestRpm",
                                      "LabelVersion",
                                      "LabelVerze1",
                                      "LabelVerze2",
                                      "LabelVerze3",
                                      "StatusBar1"};

}  // namespace

// Walks the table of places and compares just the values that are given. ButtonTestIgn1, for
// example, has x 761, width 76 and height 25 but y -1, so its vertical position is not compared.
TEST_F(LayoutTest, EveryControlSitsInItsPlace) {
  QWidget* page = form_->ClientPage;
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->width(), 1111);
  for (const Place& place : kPlaces) {
    // Adds the control's name to failure messages from this pass of the loop; the bare numbers
    // would not tell which row failed.
    SCOPED_TRACE(place.name);
    QWidget* w = Widget(place.name);
    // A missing control ends the test here, because the next line dereferences the pointer.
    ASSERT_NE(w, nullptr);
    // Converts through all parents up to the page, so a control nested in a group box can be
    // compared with page coordinates. mapTo needs the page to be an ancestor of the widget.
    const QPoint at = w->mapTo(page, QPoint(0, 0));
    if (place.x >= 0) {
      EXPECT_EQ(at.x(), place.x);
    }
    if (place.y >= 0) {
      EXPECT_EQ(at.y(), place.y);
    }
    if (place.width >= 0) {
      EXPECT_EQ(w->width(), place.width);
    }
    if (place.height >= 0) {
      EXPECT_EQ(w->height(), place.height);
    }
  }
  // EXPECT rather than ASSERT, so that one run reports all the missing names together.
  for (const char* name : kOtherControls) EXPECT_NE(Widget(name), nullptr) << name;
}

// The tool bar runs left to right, each edit carries its up-down on its right side, and the
// test-rpm edit sits below the Rpm button.
TEST_F(LayoutTest, ToolBarOrderAndEditPairs) {
  const char* order[] = {"SpeedButtonNew",   "SpeedButtonOpen", "SpeedButtonSave",
                         "SpeedButtonPrint", "SpeedButtonZpet", "SpeedButtonZnovu",
                         "ButtonRead",       "ButtonVerify",    "ButtonProgram"};
  // The first free pixel column after the previous button. Starting at 0 also demands that the
  // first button does not begin left of its parent.
  int right = 0;
  for (const char* name : order) {
    QWidget* w = Widget(name);
    ASSERT_NE(w, nullptr) << name;
    // Gaps are allowed, overlaps are not. x() counts from the parent, so the comparison is
    // meaningful only while the buttons share one parent.
    EXPECT_GE(w->x(), right) << name;
    EXPECT_LE(w->geometry().bottom(), 43) << name;
    // QRect::right() is the last column inside the rectangle, x + width - 1, hence the + 1. A
    // button at x 10 with width 24 has right() 33, and the next one may start at 34.
    right = w->geometry().right() + 1;
  }
  // 437 is the width of GroupBoxToolBar in the table of places, so the last button has to end
  // inside the box.
  EXPECT_LE(right, 437);

  for (TUpDown* upDown : form_->ClientPage->findChildren<TUpDown*>()) {
    SCOPED_TRACE(upDown->objectName().toStdString());
    QWidget* edit = upDown->Associate();
    ASSERT_NE(edit, nullptr);
    // objectName() returns a copy, so replace() changes only that copy and the control keeps its
    // name. UpDownPWM must therefore be associated with EditPWM; a new pair has to follow the same
    // naming.
    EXPECT_EQ(edit->objectName(), upDown->objectName().replace("UpDown", "Edit"));
    // The two must touch without gap or overlap: an edit at x 10 with width 41 ends in column 50,
    // and its up-down starts at 51. Both positions are relative to the parent, so a pair belongs
    // in the same one.
    EXPECT_EQ(edit->geometry().right() + 1, upDown->x());
    EXPECT_EQ(edit->y(), upDown->y());
  }
  EXPECT_GT(form_->EditTestRpm->y(), form_->ButtonTestRpm->geometry().bottom());
  EXPECT_EQ(form_->EditTestRpm->x(), form_->ButtonTestRpm->x());
}

// Compares complete lists in the order the actions were added, so an extra, missing or moved entry
// fails as well as a changed name. The ampersand marks the mnemonic letter and is part of the
// expected caption.
TEST_F(LayoutTest, MenuBarCaptionsInOrder) {
  QStringList titles;
  for (QAction* action : form_->MainMenu1->actions()) titles << action->text();
  EXPECT_EQ(titles, QStringList({"&File", "&Com", "&Ignition", "Tools", "&Language", "&Help"}));
  // The captions above do not prove the object names, so the menus are also looked up by name.
  for (const char* name :
       {"MenuFile", "MenuCom", "MenuDevice", "MenuTools", "MenuLanguage", "MenuHelp"}) {
    EXPECT_NE(form_->findChild<QMenu*>(name), nullptr) << name;
  }
  EXPECT_TRUE(form_->MenuCom->actions().isEmpty());

  QStringList file;
  // Object names are used here instead of captions because they also identify the separators.
  for (QAction* action : form_->MenuFile->actions()) file << action->objectName();
  EXPECT_EQ(file, QStringList({"MenuNew",        "N3",           "MenuOpen",
                               "MenuOpenExeDir", "N1",           "MenuSave",
                               "MenuSaveExeDir", "N2",           "MenuHistory1",
                               "MenuHistory2",   "MenuHistory3", "MenuHistory4",
                               "MenuHistory5",   "MenuHistory6", "MenuHistory7",
                               "MenuHistory8",   "MenuHistory9", "MenuHistoryEnd",
                               "MenuPrint",      "N4",           "MenuExit"}));
  // Looked up from the form rather than the File menu, since N6 is not among the File entries
  // listed above.
  for (const char* separator : {"N1", "N2", "N3", "N4", "N6", "MenuHistoryEnd"}) {
    ASSERT_NE(Action(separator), nullptr) << separator;
    EXPECT_TRUE(Action(separator)->isSeparator()) << separator;
  }
  EXPECT_EQ(Action("MenuHistory3")->text(), "3 history");
}

// An empty QKeySequence in the table is an expectation too: such an item must have no shortcut at
// all.
TEST_F(LayoutTest, ItemsCarryTheirCaptionsAndShortcuts) {
  const struct {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
  } items[] = {
      {"MenuNew", "&New", QKeySequence(Qt::CTRL | Qt::Key_N)},
      {"MenuOpen", "&Open", QKeySequence(Qt::Key_F3)},
      {"MenuOpenExeDir", "Open from exe dir", QKeySequence(Qt::CTRL | Qt::Key_F3)},
      {"MenuSave", "&Save", QKeySequence(Qt::Key_F2)},
      {"MenuSaveExeDir", "Save to exe dir", QKeySequence(Qt::CTRL | Qt::Key_F2)},
      {"MenuPrint", "&Print", QKeySequence(Qt::CTRL | Qt::Key_P)},
      {"MenuExit", "E&xit", QKeySequence()},
      {"MenuRead", "&Read", QKeySequence(Qt::Key_F7)},
      {"MenuVerify", "&Verify", QKeySequence(Qt::Key_F8)},
      {"MenuProgram", "&Program", QKeySequence(Qt::Key_F9)},
      {"MenuReset", "&Reset", QKeySequence()},
      {"MenuUpdate", "&Update", QKeySequence()},
      {"MenuAdvanceMinus", "Advance -", QKeySequence(Qt::Key_F4)},
      {"MenuAdvancePlus", "Advance +", QKeySequence(Qt::Key_F5)},
      {"MenuZpet", "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
      {"MenuZnovu", "Redo", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z)},
      {"MenuMonitorPlayer", "Monitor player", QKeySequence(Qt::CTRL | Qt::Key_M)},
      {"MenuEnglish", "&English", QKeySequence()},
      {"MenuGerman", "&German - Deutsch", QKeySequence()},
      {"MenuCzech", "&Czech - česky", QKeySequence()},
      {"MenuContens", "&Contents...", QKeySequence(Qt::Key_F1)},
      {"MenuAbout", "&About...", QKeySequence()},
  };
  for (const auto& item : items) {
    SCOPED_TRACE(item.name);
    QAction* action = Action(item.name);
    ASSERT_NE(action, nullptr);
    // The captions are decoded as UTF-8 because the Czech one contains a letter outside ASCII.
    EXPECT_EQ(action->text(), QString::fromUtf8(item.caption));
    EXPECT_EQ(action->shortcut(), item.shortcut);
  }
  // Keeps Ctrl+Y from becoming the Redo key even if someone changes the table row to match.
  EXPECT_NE(Action("MenuZnovu")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
  EXPECT_TRUE(Action("MenuMonitorPlayer")->isChecked());
  EXPECT_TRUE(Action("MenuEnglish")->isChecked());
  EXPECT_FALSE(Action("MenuGerman")->isChecked());
}

// Checks which controls start hidden and which do not, then the number, widths and texts of the
// status panels.
TEST_F(LayoutTest, HiddenAfterStartUpAndStatusPanels) {
  for (const char* name :
       {"PageControl1", "LabelResult", "LabelTest1", "LabelTest2", "LabelTest3", "LabelTest4",
        "LabelTest5", "LabelTest6", "LabelTest7", "LabelTest8", "LabelVersion", "LabelVerze1",
        "LabelVerze2", "LabelVerze3", "LabelEeDataErr", "CGaugeProgram", "GroupBoxPlayer"}) {
    ASSERT_NE(Widget(name), nullptr) << name;
    // isHidden() tells whether the control itself was hidden. The form is not shown in this test,
    // so isVisible() would be false for its controls whatever their own setting.
    EXPECT_TRUE(Widget(name)->isHidden()) << name;
  }
  for (const char* name : {"BevelSL", "LabelSLDelay", "UpDownSLDelay", "EditSLDelay",
                           "LabelHourMeter", "LabelMaxLenLobe", "EditMaxLenLobe",
                           "UpDownMaxLenLobe", "CheckBoxProgHned", "GroupBoxToolBar"}) {
    EXPECT_FALSE(Widget(name)->isHidden()) << name;
  }
  EXPECT_EQ(form_->CGaugeProgram->MaxValue(), 100);

  TStatusBar* bar = form_->StatusBar1;
  // The count is asserted first, because the loop and the text checks below index the panels up to
  // 4.
  ASSERT_EQ(bar->PanelCount(), 5);
  const int widths[5] = {400, 30, 280, 30, 300};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(bar->PanelWidth(i), widths[i]) << i;
  EXPECT_EQ(bar->height(), 18);
  EXPECT_EQ(bar->PanelText(0), "");
  EXPECT_EQ(bar->PanelText(1), "EXE");
  EXPECT_EQ(bar->PanelText(3), "HEX");
  form_->SetStatusPanel(4, "not connected");
  form_->SetStatusPanel(7, "nowhere");  // no such panel: ignored
  EXPECT_EQ(bar->PanelText(4), "not connected");
  // Qt's status tip of a hovered control neither covers nor hides a panel.
  QStatusTipEvent tip("Open file with parametrs");
  // sendEvent delivers at once and does not take ownership, so the event can live on the stack and
  // the result can be checked on the next line. An unhandled status tip travels up from the button
  // to its window.
  QApplication::sendEvent(form_->SpeedButtonOpen, &tip);
  EXPECT_FALSE(bar->isHidden());
  EXPECT_EQ(bar->PanelText(1), "EXE");
  EXPECT_EQ(bar->PanelText(4), "not connected");
  // The status bar is no part of the scrolled page.
  EXPECT_FALSE(form_->ClientPage->isAncestorOf(bar));
}

// Without a connected unit the unit commands are disabled on every tick, even right after
// someone enabled them, and a disabled item's button cannot run it either.
TEST_F(LayoutTest, UnitCommandsOnlyWhileConnected) {
  // Enabled on purpose before the tick, so that the checks below show the tick disabling them and
  // not merely their starting state.
  form_->MenuRead->setEnabled(true);
  form_->ButtonProgram->setEnabled(true);
  form_->Timer1Timer();
  for (const char* name : {"MenuRead", "MenuVerify", "MenuProgram", "MenuReset"}) {
    EXPECT_FALSE(Action(name)->isEnabled()) << name;
  }
  for (const char* name : {"ButtonRead", "ButtonVerify", "ButtonProgram"}) {
    EXPECT_FALSE(Widget(name)->isEnabled()) << name;
  }
  int triggered = 0;
  // The lambda refers to a local counter, so the action must not be triggered after the test body
  // has returned.
  QObject::connect(form_->MenuRead, &QAction::triggered, [&] { ++triggered; });
  // trigger() on a disabled action emits nothing, so the counter stays at 0.
  form_->MenuRead->trigger();
  EXPECT_EQ(triggered, 0);
  // A tool button runs its menu item's command once that is enabled.
  form_->MenuRead->setEnabled(true);
  // The tick disabled the button as well as the menu item, and click() does nothing on a disabled
  // button, so both have to be enabled again.
  form_->ButtonRead->setEnabled(true);
  form_->ButtonRead->click();
  EXPECT_EQ(triggered, 1);
}

// The table holds the hints after splitting: the part before the bar is the tool tip, the part
// after it the status tip. Texts are compared exactly, including spelling and double spaces, and a
// control without a hint must give two empty strings.
TEST_F(LayoutTest, HintsSplitIntoToolTipAndStatusTip) {
  const struct {
    const char* name;
    const char* tip;
    const char* status;
  } hints[] = {
      {"SpeedButtonNew", "New", "Set default parametrs"},
      {"SpeedButtonOpen", "Open", "Open file with parametrs"},
      {"SpeedButtonSave", "Save", "Save parametrs to file"},
      {"SpeedButtonPrint", "Print", "Print parametrs"},
      {"ButtonRead", "Read", "Reading parametrs from ignition"},
      {"ButtonVerify", "Verify", "Compare set parametrs  with parametrs of ignition"},
      {"ButtonProgram", "Programing", "Programing  set parametrs to ignition"},
      {"SpeedButtonPlay1", "Record", "Start to record all events and monitor"},
      {"SpeedButtonPlay4", "Stop", "Stop Play or Record"},
      {"LabelVerze2", "Date", "Date of program in ignition"},
      {"SpeedButtonZpet", "", ""},
  };
  for (const auto& hint : hints) {
    SCOPED_TRACE(hint.name);
    EXPECT_EQ(Widget(hint.name)->toolTip(), hint.tip);
    EXPECT_EQ(Widget(hint.name)->statusTip(), hint.status);
  }
}

// The window scrolls its page when it is made smaller than the layout.
TEST_F(LayoutTest, PageScrollsInASmallWindow) {
  form_->resize(600, 400);
  form_->show();
  // Lets the pending show, resize and layout events run, which set the scroll bar ranges read
  // below.
  QApplication::processEvents();
  // The page's own height is passed in, so only the width is compared: it must stay 1111 although
  // the window is 600 wide.
  EXPECT_EQ(form_->ClientPage->size(), QSize(1111, form_->ClientPage->height()));
  // A maximum above 0 means that part of the page lies outside the view; here at least 1111 - 600
  // = 511 columns do.
  EXPECT_TRUE(form_->ClientScroll->horizontalScrollBar()->maximum() > 0);
  EXPECT_TRUE(form_->ClientScroll->verticalScrollBar()->maximum() > 0);
  form_->close();
}

// The keys reach their menu items in the shown window: F7 runs Read only while it is enabled,
// Ctrl+Alt+Z runs Redo.
TEST_F(LayoutTest, ShortcutKeysRunTheirItems) {
  form_->show();
  QApplication::setActiveWindow(form_.get());
  QApplication::processEvents();
  // Shortcuts are matched against the active window. Where the platform does not activate the
  // form, the key checks would fail for a reason unrelated to the menus, so the test is skipped.
  if (QApplication::activeWindow() != form_.get()) GTEST_SKIP() << "no active window";
  int reads = 0;
  int redos = 0;
  QObject::connect(form_->MenuRead, &QAction::triggered, [&] { ++reads; });
  QObject::connect(form_->MenuZnovu, &QAction::triggered, [&] { ++redos; });
  form_->Timer1Timer();  // no unit: Read is disabled
  QTest::keyClick(form_.get(), Qt::Key_F7);
  EXPECT_EQ(reads, 0);
  // No tick can undo this before the next key press, since the timer is stopped.
  form_->MenuRead->setEnabled(true);
  QTest::keyClick(form_.get(), Qt::Key_F7);
  EXPECT_EQ(reads, 1);
  // Both modifiers are needed: Ctrl+Z alone is the shortcut of Undo.
  QTest::keyClick(form_.get(), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(redos, 1);
  form_->close();
}
