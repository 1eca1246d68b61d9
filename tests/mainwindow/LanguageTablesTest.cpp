/*
 * Checks the language tables through a real TMainForm: messages, captions, radio items, menu
 * texts, hints and the tick on the language menu. The path is the same nearly throughout: a test
 * sets the global LngIndex, calls ApplyLanguage() and reads form_->Msg or the controls.
 * LanguageWindow supplies the form and a private settings folder, and LanguageControls adds named
 * controls, since the tables reach controls by object name. The last tests build their own form to
 * look at the real layout, the start-up word and a window without named controls. LngIndex and
 * TMainForm::Arguments outlive a form, so what a test leaves in them must be put back.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <cstdlib>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "foundation/LangText.h"
#include "mainwindow/LngTables.h"
#include "mainwindow/TMainForm.h"
#include "support/TempDir.h"

namespace {

std::string S(const QString& text) {
  return text.toStdString();
}

// The start of a text, as long as the expected prefix.
std::string Head(const std::string& text, const std::string& prefix) {
  // A text shorter than the prefix comes back whole, so the comparison fails with both texts shown
  // and nothing is thrown.
  return text.substr(0, prefix.size());
}

// A main window with a private settings folder; LngIndex is put back to English afterwards.
class LanguageWindow : public ::testing::Test {
 protected:
  // The variable has to be set before the form is made, so that the form already sees the private
  // folder. Stopping Timer1 keeps its ticks out of the checks.
  LanguageWindow() {
    setenv("XDG_CONFIG_HOME", config_.Str().c_str(), 1);
    form_ = std::make_unique<TMainForm>();
    form_->Timer1->stop();
  }
  // The form goes first, while LngIndex still has the language it was showing and the settings
  // folder still exists. Without the reset the last language would carry over into the next test.
  ~LanguageWindow() override {
    form_.reset();
    LngIndex = 0;
  }

  // LngIndex must be set first, because ApplyLanguage() takes no argument and works from that
  // global.
  void Apply(int language) {
    LngIndex = language;
    form_->ApplyLanguage();
  }

  // Makes the one object of this name: whatever the window already holds under it is renamed,
  // so that the test sees only its own control.
  template <class T, class Parent>
  T* Make(const char* name, Parent* parent) {
    while (QObject* old = form_->findChild<QObject*>(name)) old->setObjectName(QString());
    // The parent owns the control, so tests never delete it. The former holder of the name only
    // loses the name and stays alive, so pointers the form may have to it remain valid.
    auto* control = new T(parent);
    control->setObjectName(name);
    return control;
  }
  // Being a child of the menu does not list an action in it; addAction() does that.
  QAction* MakeAction(const char* name, QMenu* menu) {
    QAction* action = Make<QAction>(name, menu);
    menu->addAction(action);
    return action;
  }
  QMenu* MakeMenu(const char* name) {
    QMenu* menu = Make<QMenu>(name, form_->menuBar());
    form_->menuBar()->addMenu(menu);
    return menu;
  }
  // The buttons have no name and no text. They are found as direct children of the group, and
  // their texts come from the tables.
  QGroupBox* MakeRadioGroup(const char* name, int items) {
    QGroupBox* group = Make<QGroupBox>(name, form_.get());
    for (int i = 0; i < items; ++i) new QRadioButton(group);
    return group;
  }
  // The index follows creation order and is not checked, so it must be below the number of items
  // given to MakeRadioGroup.
  static std::string Item(QGroupBox* group, int index) {
    return S(group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)[index]->text());
  }

  // Declared before form_, so the folder is made before the window and removed after it.
  TempDir config_;
  std::unique_ptr<TMainForm> form_;
};

// One expected message: after Apply(language), Msg[slot] must equal text exactly, spaces included.
struct MsgCase {
  int language;
  int slot;
  const char* text;
};

// Kept in the same namespace as MsgCase, where gtest looks for it; a failure then names the
// language and slot.
void PrintTo(const MsgCase& c, std::ostream* os) {
  *os << "language " << c.language << " slot " << c.slot;
}

// The parameter comes in through WithParamInterface because the fixture already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class LanguageMessages : public LanguageWindow, public ::testing::WithParamInterface<MsgCase> {};

TEST_P(LanguageMessages, SlotHoldsItsText) {
  const MsgCase& c = GetParam();
  Apply(c.language);
  EXPECT_EQ(form_->Msg[c.slot], c.text) << "language " << c.language << " slot " << c.slot;
}

// Blanks at the edges belong to the texts, as in "Number of Programing= " and " läuft". An empty
// expected text means that the slot must exist and hold nothing.
INSTANTIATE_TEST_SUITE_P(
    Slots, LanguageMessages,
    ::testing::Values(
        MsgCase{0, 10, "Unmatched version of PC and Ignition programs!"},
        MsgCase{1, 11, "Programm der Zündung ist nicht kompatibel mit dem Programm am PC!"},
        MsgCase{2, 10, "Neshodné verze proramu v PC a zapalování!"},
        MsgCase{1, 14, "Datei *.ign ist nicht kompatiebel!"}, MsgCase{0, 20, "Open file error!"},
        MsgCase{1, 20, "Fehler beim öffnen der Datei!"},
        MsgCase{2, 22, "Chcete zkopírovat nastavení A do B ?"},
        MsgCase{0, 37, "Number of Programing= "}, MsgCase{1, 41, " läuft"},
        // German keeps some English texts, Czech others.
        MsgCase{1, 34, "Motor off"}, MsgCase{2, 34, "Blokování"}, MsgCase{1, 48, "COM &offline"},
        MsgCase{2, 49, "COM &automaticky"}, MsgCase{1, 53, "Attention"},
        MsgCase{2, 30, "Clutch master"}, MsgCase{2, 35, "Kill switch"}, MsgCase{1, 55, "[s:mm]"},
        MsgCase{2, 55, "[h:mm]"}, MsgCase{0, 54, "Hour meter"},
        MsgCase{2, 54, "Počítadlo provozních hodin"}, MsgCase{1, 32, "A"},
        // Slots that no entry fills.
        MsgCase{0, 0, ""}, MsgCase{1, 13, ""}, MsgCase{2, 51, ""}, MsgCase{2, 52, ""}));

TEST_F(LanguageWindow, LongMessagesAreJoinedWithLineFeeds) {
  Apply(0);
  EXPECT_EQ(form_->Msg[12],
            "Older version of *.ign file!\n\nSome parameters won't be changed or will be set to "
            "default value.\nThey are parameters which are not in older version or have another "
            "structure.");
  // Held in one variable because the English and the German window must show this same text.
  const std::string newInstallation =
      "This is a new installation of set software for Varnholt ignitions.\nYou have to read "
      "actual setting of ignition before first programming of unit (the Read button),\nor open "
      "valid .ign file (e.g. from attached CD) !";
  EXPECT_EQ(form_->Msg[50], newInstallation);
  Apply(1);
  EXPECT_EQ(form_->Msg[50], newInstallation);  // German shows the English box text
  const std::string olderGerman = "Älter Version von Datendatei *.ign!\n\n";
  // Only the opening is compared, down to the blank line, which shows that the line feeds are
  // there; the check of the last character covers the end.
  EXPECT_EQ(Head(form_->Msg[12], olderGerman), olderGerman);
  EXPECT_EQ(form_->Msg[12].back(), 'n');  // "... andere Struktur haben", no full stop
  Apply(2);
  const std::string czech50 =
      "Toto je nová instalace setovacího programu pro zapalování Varnholt.\n";
  EXPECT_EQ(Head(form_->Msg[50], czech50), czech50);
}

TEST_F(LanguageWindow, LanguageOutsideTheThreeReadsAsEnglish) {
  // The valid numbers are 0 to 2, so 7 tries the range above and -1 the range below. Both must
  // give the English "Yes" and "No" and not read past a table.
  Apply(7);
  EXPECT_EQ(form_->Msg[38], "Yes");
  Apply(-1);
  EXPECT_EQ(form_->Msg[39], "No");
}

// The window's controls as the layout makes them, a few of each kind.
class LanguageControls : public LanguageWindow {
 protected:
  // The base constructor has already built form_, so each Make call can take a name over from the
  // real layout. Texts are set by hand only where a test needs to see them kept or replaced.
  LanguageControls() {
    progHned = Make<QCheckBox>("CheckBoxProgHned", form_.get());
    slDelay = Make<QLabel>("LabelSLDelay", form_.get());
    baseAdv = Make<QLabel>("LabelBaseAdv", form_.get());
    rpm = Make<QGroupBox>("GroupBoxRpm", form_.get());
    input1 = MakeRadioGroup("RadioGroupInput1", 5);
    input2 = MakeRadioGroup("RadioGroupInput2", 5);
    // Three buttons, while the input groups have five.
    polarita = MakeRadioGroup("RadioGroupPolarita", 3);
    testIgn = Make<QPushButton>("ButtonTestIgn1", form_.get());
    testRpm = Make<QPushButton>("ButtonTestRpm", form_.get());
    testRpm->setText("Rpm");
    pwm = Make<QLabel>("LabelPWM", form_.get());
    pwm->setText("PWM [%]");
    buttonRead = Make<QPushButton>("ButtonRead", form_.get());
    speedNew = Make<QToolButton>("SpeedButtonNew", form_.get());
    // Tip and status line differ on purpose, so a test can see a table hint replace both of them.
    speedNew->setToolTip("New");
    speedNew->setStatusTip("Set default parametrs");
    verze1 = Make<QLabel>("LabelVerze1", form_.get());

    menuFile = MakeMenu("MenuFile");
    menuNew = MakeAction("MenuNew", menuFile);
    menuCom = MakeMenu("MenuCom");
    menuDevice = MakeMenu("MenuDevice");
    menuRead = MakeAction("MenuRead", menuDevice);
    menuReset = MakeAction("MenuReset", menuDevice);
    menuReset->setText("&Reset");
    menuTools = MakeMenu("MenuTools");
    menuZpet = MakeAction("MenuZpet", menuTools);
    menuLanguage = MakeMenu("MenuLanguage");
    // Index i is also the language number. The items are made checkable here, and English starts
    // with the tick, so a switch to another language has to take it away.
    for (int i = 0; i < 3; ++i) {
      language[i] = MakeAction(kLanguageItems[i], menuLanguage);
      language[i]->setCheckable(true);
    }
    language[0]->setChecked(true);
  }

  // Every text the tables may touch, keyed by object name and property.
  std::map<std::string, std::string> Texts() const {
    // The casts are not exclusive, so one object can pass several of them and a later write wins.
    // A QMenu is also a QWidget: its ".status" is first the widget's own and then that of its menu
    // action, where the hint really goes. Objects without a name are left out, since they would
    // all share one key.
    std::map<std::string, std::string> texts;
    for (QObject* object : form_->findChildren<QObject*>()) {
      const std::string name = S(object->objectName());
      if (name.empty()) continue;
      if (auto* w = qobject_cast<QWidget*>(object)) {
        texts[name + ".tip"] = S(w->toolTip());
        texts[name + ".status"] = S(w->statusTip());
      }
      if (auto* l = qobject_cast<QLabel*>(object)) texts[name] = S(l->text());
      if (auto* b = qobject_cast<QAbstractButton*>(object)) texts[name] = S(b->text());
      if (auto* g = qobject_cast<QGroupBox*>(object)) {
        texts[name] = S(g->title());
        // Items are keyed by position, so the second button of RadioGroupInput1 becomes
        // "RadioGroupInput1.item1".
        int i = 0;
        for (auto* r : g->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
          texts[name + ".item" + std::to_string(i++)] = S(r->text());
      }
      if (auto* m = qobject_cast<QMenu*>(object)) {
        texts[name] = S(m->title());
        texts[name + ".status"] = S(m->menuAction()->statusTip());
      }
      if (auto* a = qobject_cast<QAction*>(object)) {
        texts[name] = S(a->text());
        texts[name + ".status"] = S(a->statusTip());
        texts[name + ".checked"] = a->isChecked() ? "1" : "0";
      }
    }
    return texts;
  }

  // The order is that of the language numbers: 0 English, 1 German, 2 Czech. Both the array of
  // actions and the tick check rely on it.
  static constexpr const char* kLanguageItems[3] = {"MenuEnglish", "MenuGerman", "MenuCzech"};
  QCheckBox* progHned;
  QLabel *slDelay, *baseAdv, *pwm, *verze1;
  QGroupBox *rpm, *input1, *input2, *polarita;
  QPushButton *testIgn, *testRpm, *buttonRead;
  QToolButton* speedNew;
  QMenu *menuFile, *menuCom, *menuDevice, *menuTools, *menuLanguage;
  QAction *menuNew, *menuRead, *menuReset, *menuZpet;
  QAction* language[3];
};

// One row of expected texts for a language. Some fields serve twice: read is checked on the menu
// item and the button, and progHnedHint as tip and as status line.
struct ControlCase {
  int language;
  const char* progHned;
  const char* slDelay;
  const char* rpm;
  const char* input1;
  const char* input1Item1;
  const char* input2Item1;
  const char* testIgn;
  const char* read;
  const char* file;
  const char* zpet;
  const char* progHnedHint;
  const char* comHint;
};

void PrintTo(const ControlCase& c, std::ostream* os) {
  *os << "language " << c.language;
}

class LanguageControlsIn : public LanguageControls,
                           public ::testing::WithParamInterface<ControlCase> {};

// Each kind of control is sampled once or twice. For language 1, menuRead and buttonRead must both
// read "&Lesen", the hint of MenuCom is read from its menu action, and of the three language items
// only index 1 is ticked.
TEST_P(LanguageControlsIn, CaptionsItemsMenusAndHints) {
  const ControlCase& c = GetParam();
  Apply(c.language);
  EXPECT_EQ(S(progHned->text()), c.progHned);
  EXPECT_EQ(S(slDelay->text()), c.slDelay);
  EXPECT_EQ(S(rpm->title()), c.rpm);
  EXPECT_EQ(S(input1->title()), c.input1);
  EXPECT_EQ(Item(input1, 1), c.input1Item1);
  EXPECT_EQ(Item(input2, 1), c.input2Item1);
  EXPECT_EQ(S(testIgn->text()), c.testIgn);
  EXPECT_EQ(S(menuRead->text()), c.read);
  EXPECT_EQ(S(buttonRead->text()), c.read);  // the button follows its menu item
  EXPECT_EQ(S(menuFile->title()), c.file);
  EXPECT_EQ(S(menuZpet->text()), c.zpet);
  EXPECT_EQ(S(progHned->toolTip()), c.progHnedHint);
  EXPECT_EQ(S(progHned->statusTip()), c.progHnedHint);
  EXPECT_EQ(S(menuCom->menuAction()->statusTip()), c.comHint);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(language[i]->isChecked(), i == c.language) << kLanguageItems[i];
  // The language items keep their own language's hint.
  EXPECT_EQ(S(language[0]->statusTip()), "Set English menu");
  EXPECT_EQ(S(language[1]->statusTip()), "Deutsches Menü");
  EXPECT_EQ(S(language[2]->statusTip()), "Nastavit české menu");
}

// The texts are compared to the letter, so odd spellings and the blank at the end of the last
// Czech hint have to match the tables.
INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageControlsIn,
    ::testing::Values(
        ControlCase{0, "Programming after change", "Delay [ms]", "Tachometer output",
                    "Multifunction input 1 - green", "Kill switch", "Blocking", "Ignition", "&Read",
                    "&File", "Undo", "Programing at once after change", "Set number of com"},
        ControlCase{1, "Programmierung nach Änderung", "Verzöge.[ms]", "Drehzählerausgang",
                    "Multifunktionseingang 1 - grün", "Not Aus", "Blockierung", "Zündung", "&Lesen",
                    "&Datei", "Zurück", "Programmmieren sofort nach dem änderung",
                    "Com-Anschluß festlegen"},
        ControlCase{2, "Programování po změně", "Zpoždění[ms]", "Výstup pro otáčkoměr",
                    "Multifunkční vstup 1 - zelený", "Kill switch", "Blokování", "Zapalování",
                    "&Číst", "&Soubor", "Zpet", "Programování ihned po změně",
                    "Nastavení čísla serivého portu (Com) "}));

TEST_F(LanguageControls, AllFiveInputItemsInEachLanguage) {
  // Rows are languages and columns are buttons in creation order. Some Czech items equal the
  // English ones, so a single item does not prove that the language changed.
  const char* expected[3][5] = {
      {"Off", "Kill switch", "Clutch master", "Curve B", "Start Limiter"},
      {"Aus", "Not Aus", "Schaltautomat", "Kurve B", "Startbegrenzer"},
      {"Vypnut", "Kill switch", "Clutch master", "Křivka B", "Startovací omezovač"}};
  for (int lang = 0; lang < 3; ++lang) {
    Apply(lang);
    // The two numbers in the message stand side by side: "13" means language 1, item 3.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Item(input1, i), expected[lang][i]) << lang << i;
  }
}

TEST_F(LanguageControls, TableHintsReplaceTheLayoutHintWhole) {
  // Even English changes the layout's hints: speedNew starts with the tip "New", and the table
  // text has no separate tip, so it fills both tip and status line.
  Apply(0);
  // The button and the menu item of New carry different English hints.
  EXPECT_EQ(S(speedNew->toolTip()), "Set default parametrs");
  EXPECT_EQ(S(speedNew->statusTip()), "Set default parametrs");
  // The blank at the end and the spelling set this text apart from the button's, so the two cannot
  // share one entry in English. In German both show the same text.
  EXPECT_EQ(S(menuNew->statusTip()), "Set default parameters ");
  EXPECT_EQ(S(verze1->statusTip()), "Version of program in ignition");
  Apply(1);
  EXPECT_EQ(S(speedNew->statusTip()), "Neue Kenndatendatei erstellen");
  EXPECT_EQ(S(menuNew->statusTip()), "Neue Kenndatendatei erstellen");
}

TEST_F(LanguageControls, TextsThatNoTableNamesKeepTheLayoutText) {
  Apply(1);
  EXPECT_EQ(S(testRpm->text()), "Rpm");
  EXPECT_EQ(S(pwm->text()), "PWM [%]");
  EXPECT_EQ(S(menuReset->text()), "&Reset");
  // This title does change, which proves that the language was really applied and that the texts
  // above were kept, not merely never reached.
  EXPECT_EQ(S(polarita->title()), "Polarität des CPS:");
}

TEST_F(LanguageControls, SwitchingBackAndForthRestoresEveryText) {
  // The first snapshot is taken after Apply(0) and not from the bare layout, because the English
  // tables already alter some layout texts.
  Apply(0);
  const auto english = Texts();
  Apply(1);
  const auto german = Texts();
  EXPECT_NE(german, english);
  Apply(1);
  EXPECT_EQ(Texts(), german);  // the same language twice changes nothing
  Apply(2);
  EXPECT_NE(Texts(), german);
  Apply(0);
  EXPECT_EQ(Texts(), english);
  // German is now reached from Czech, while the first time it was reached from English. Equal
  // snapshots show that the result does not depend on the language before it.
  Apply(2);
  Apply(1);
  EXPECT_EQ(Texts(), german);
}

TEST_F(LanguageControls, MissingControlsAreSkipped) {
  // Take some controls away from the tables' view: they keep their text, the rest is set.
  baseAdv->setObjectName("x");
  // Under the name "x" no table entry reaches the label, so its text must survive the switch.
  baseAdv->setText("kept");
  menuFile->setObjectName(QString());
  menuFile->setTitle("kept");
  // The German item can no longer be found, so it gets no tick, yet the English one must still
  // lose its own. After this switch none of the two is checked.
  language[1]->setObjectName(QString());
  Apply(1);
  EXPECT_EQ(S(baseAdv->text()), "kept");
  EXPECT_EQ(S(menuFile->title()), "kept");
  EXPECT_FALSE(language[1]->isChecked());
  EXPECT_FALSE(language[0]->isChecked());
  EXPECT_EQ(S(slDelay->text()), "Verzöge.[ms]");
  // Messages live in the form and not in a control, so they change even when controls are missing.
  EXPECT_EQ(form_->Msg[39], "Nein");
}

// Whatever the window's layout holds under a table's names must be a kind whose text the tables
// can set: a name held by some other kind of object would silently stay in English.
TEST(LanguageLayoutContract, TableTargetsAreOfAKindWithThatText) {
  // A plain TEST has no fixture, so the folder, the variable and the timer are handled here in the
  // same order. The folder is declared first and so outlives the form.
  TempDir config;
  setenv("XDG_CONFIG_HOME", config.Str().c_str(), 1);
  TMainForm form;
  form.Timer1->stop();
  // The kinds accepted as having a caption. QAbstractButton covers push, tool, radio and check
  // buttons alike.
  auto isCaptioned = [](QObject* o) {
    return qobject_cast<QLabel*>(o) || qobject_cast<QAbstractButton*>(o) ||
           qobject_cast<QGroupBox*>(o) || qobject_cast<QAction*>(o) || qobject_cast<QMenu*>(o);
  };
  for (const LngCaptionEntry& entry : LngCaptionTable()) {
    // Entries without a name are skipped, and so are names that the layout does not hold; only an
    // object that exists but is of the wrong kind fails.
    if (!entry.name) continue;
    QObject* o = form.findChild<QObject*>(entry.name);
    if (!o) continue;
    // An item list needs a group box with exactly five radio buttons directly inside it. The cast
    // is asserted because the next check uses the pointer.
    if (entry.kind == LngCaptionKind::Items) {
      auto* group = qobject_cast<QGroupBox*>(o);
      ASSERT_TRUE(group) << entry.name;
      EXPECT_EQ(group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).size(), 5)
          << entry.name;
    } else {
      EXPECT_TRUE(isCaptioned(o)) << entry.name;
    }
  }
  for (const LngMenuEntry& entry : LngMenuTable()) {
    // A menu entry can name several objects, and a place in the list may be null, which is passed
    // over before the lookup.
    for (const char* name : entry.names) {
      QObject* o = name ? form.findChild<QObject*>(name) : nullptr;
      if (o) {
        EXPECT_TRUE(isCaptioned(o)) << name;
      }
    }
  }
  for (const LngHintEntry& entry : LngHintTable()) {
    for (const char* name : entry.names) {
      QObject* o = name ? form.findChild<QObject*>(name) : nullptr;
      if (o) {
        // Wider than the caption check: every QWidget has a tip and a status line, and QAction,
        // which is not a widget, has its own.
        EXPECT_TRUE(qobject_cast<QWidget*>(o) || qobject_cast<QAction*>(o)) << name;
      }
    }
  }
  for (const char* name : kLngMenuItems) {
    QObject* item = form.findChild<QObject*>(name);
    if (item) {
      // The language items have to be actions, because they carry the tick; a widget under such a
      // name would fail here.
      EXPECT_TRUE(qobject_cast<QAction*>(item)) << name;
    }
  }
}

TEST(LanguageStartUp, CommandLineWordStartsInItsLanguage) {
  TempDir config;
  setenv("XDG_CONFIG_HOME", config.Str().c_str(), 1);
  // Arguments is static and has to be filled before the form is made, since the language must
  // already be chosen when the constructor returns: no ApplyLanguage() call follows.
  TMainForm::Arguments = {"CESKY"};
  {
    // The inner block destroys the form before Arguments and LngIndex are put back, so the
    // clean-up does not change values under a living window.
    TMainForm form;
    form.Timer1->stop();
    EXPECT_EQ(LngIndex, 2);
    EXPECT_EQ(form.Msg[38], "Ano");
  }
  TMainForm::Arguments.clear();
  LngIndex = 0;
}

TEST(LanguageBareWindow, RunsWithNoControlsAtAll) {
  TempDir config;
  setenv("XDG_CONFIG_HOME", config.Str().c_str(), 1);
  TMainForm form;
  form.Timer1->stop();
  // Hide every control that the window holds from the tables.
  for (QObject* object : form.findChildren<QObject*>()) object->setObjectName(QString());
  // English comes last, so the check below expects the English text of slot 17. The loop itself
  // shows that each language can be applied with no control to write to.
  for (int lang : {2, 1, 0}) {
    LngIndex = lang;
    form.ApplyLanguage();
  }
  EXPECT_EQ(form.Msg[17], "Positive");
  LngIndex = 0;
}

}  // namespace
