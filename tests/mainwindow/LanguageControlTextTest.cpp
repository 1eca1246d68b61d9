/*
 * Checks the functions that put captions, hints, item lists and check marks on Qt controls, using
 * bare widgets and actions without a main window. The tests build their controls locally, call a
 * Set function and read the result back through Qt's getters as UTF-8 strings. Item lists get the
 * closest look, because a list may grow or shrink while the choice, the item data, the layout
 * place and the button ids have to stay right. Controls made with new belong to a Qt parent, so
 * nothing is deleted by hand.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>
#include <ostream>

#include "platform/qt/ControlText.h"

namespace {

std::string S(const QString& text) {
  return text.toStdString();
}

// The list is a snapshot in creation order, so index 0 is the button made first. A caller that
// expects new buttons has to ask again.
QList<QRadioButton*> Buttons(QGroupBox& group) {
  return group.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

}  // namespace

struct HintCase {
  const char* hint;
  const char* tip;
  const char* status;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of HintCase. A
// failed case then shows its hint text.
void PrintTo(const HintCase& c, std::ostream* os) {
  *os << '"' << c.hint << '"';
}

class ControlHintSplit : public ::testing::TestWithParam<HintCase> {};

TEST_P(ControlHintSplit, WidgetAndActionGetBothParts) {
  const HintCase& c = GetParam();
  QToolButton button;
  QAction action(nullptr);
  SetControlHint(&button, c.hint);
  SetControlHint(&action, c.hint);
  EXPECT_EQ(S(button.toolTip()), c.tip);
  EXPECT_EQ(S(button.statusTip()), c.status);
  EXPECT_EQ(S(action.statusTip()), c.status);
  // QAction::toolTip() falls back on the action's own text when no tip is set, so an empty tip is
  // compared for the widget only.
  if (*c.tip) {
    EXPECT_EQ(S(action.toolTip()), c.tip);
  }
}

// The first bar splits tip from status line and later bars are plain text: "a|b|c" gives "a" and
// "b|c". Without a bar the whole text serves as both parts.
INSTANTIATE_TEST_SUITE_P(
    Hints, ControlHintSplit,
    ::testing::Values(HintCase{"New|Set default parametrs", "New", "Set default parametrs"},
                      HintCase{"Set English menu", "Set English menu", "Set English menu"},
                      HintCase{"|status line only", "", "status line only"},
                      HintCase{"a|b|c", "a", "b|c"},
                      HintCase{"Tisk parametrů", "Tisk parametrů", "Tisk parametrů"}));

TEST(ControlCaption, EachKindGetsItsText) {
  QLabel label;
  QPushButton button;
  QGroupBox box;
  QAction action(nullptr);
  QMenu menu;
  QTabWidget tabs;
  // Made without a parent, because addTab hands the page over to the tab widget.
  auto* page = new QWidget;
  tabs.addTab(new QWidget, "first");
  tabs.addTab(page, "second");

  SetControlCaption(&label, "Základní předstih [°]");
  SetControlCaption(&button, "&Číst");
  SetControlCaption(&box, "Drehzählerausgang");
  SetControlCaption(&action, "&Über Programm...");
  SetControlCaption(&menu, "&Datei");
  // A page has no caption of its own, so the text must land on its tab, index 1 here, and leave
  // tab 0 alone.
  SetControlCaption(page, "Seite");
  // Nothing is checked for this call afterwards; it must simply return without touching a control.
  SetControlCaption(nullptr, "ignored");

  EXPECT_EQ(S(label.text()), "Základní předstih [°]");
  EXPECT_EQ(S(button.text()), "&Číst");  // the mnemonic sign stays
  EXPECT_EQ(S(box.title()), "Drehzählerausgang");
  EXPECT_EQ(S(action.text()), "&Über Programm...");
  EXPECT_EQ(S(menu.title()), "&Datei");
  EXPECT_EQ(S(menu.menuAction()->text()), "&Datei");
  EXPECT_EQ(S(tabs.tabText(1)), "Seite");
  EXPECT_EQ(S(tabs.tabText(0)), "first");
}

TEST(ControlCaption, MenuHintGoesToItsMenuAction) {
  QMenu menu;
  SetControlHint(&menu, "Set number of com");
  EXPECT_EQ(S(menu.menuAction()->statusTip()), "Set number of com");
  EXPECT_EQ(S(menu.menuAction()->toolTip()), "Set number of com");
}

TEST(ControlItems, SplitLines) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitItemLines("Off\nKill switch\nClutch master"),
            (V{"Off", "Kill switch", "Clutch master"}));
  // A line feed at the end closes the last item and starts no empty one, while the empty line
  // inside "a\n\nb" counts as an item. V{...} with commas needs outer parentheses, or the macro
  // would split it into several arguments.
  EXPECT_EQ(SplitItemLines("a\n"), V{"a"});
  EXPECT_EQ(SplitItemLines("a\n\nb"), (V{"a", "", "b"}));
  EXPECT_EQ(SplitItemLines(""), V{});
}

TEST(ControlItems, RadioGroupRenamesItsButtonsAndKeepsTheChoice) {
  QGroupBox group;
  for (const char* text : {"Off", "Kill switch", "Clutch master", "Curve B", "Start Limiter"})
    new QRadioButton(text, &group);
  Buttons(group)[3]->setChecked(true);

  SetControlItems(&group, {"Aus", "Not Aus", "Schaltautomat", "Kurve B", "Startbegrenzer"});

  const QList<QRadioButton*> buttons = Buttons(group);
  ASSERT_EQ(buttons.size(), 5);
  EXPECT_EQ(S(buttons[0]->text()), "Aus");
  EXPECT_EQ(S(buttons[1]->text()), "Not Aus");
  EXPECT_EQ(S(buttons[4]->text()), "Startbegrenzer");
  EXPECT_TRUE(buttons[3]->isChecked());
}

TEST(ControlItems, RadioGroupGrowsIntoItsLayoutAndButtonGroup) {
  QGroupBox group;
  auto* layout = new QVBoxLayout(&group);
  // The button group numbers its buttons by position, so the button added for a third item has to
  // get id 2 as well as layout place 2.
  QButtonGroup ids;
  for (int i = 0; i < 2; ++i) {
    auto* button = new QRadioButton(&group);
    layout->addWidget(button);
    ids.addButton(button, i);
  }
  SetControlItems(&group, {"Positive", "Negative", "Selfsearch"});
  const QList<QRadioButton*> buttons = Buttons(group);
  ASSERT_EQ(buttons.size(), 3);
  EXPECT_EQ(S(buttons[2]->text()), "Selfsearch");
  EXPECT_EQ(layout->indexOf(buttons[2]), 2);
  EXPECT_EQ(ids.id(buttons[2]), 2);
  // The group is never shown, so isVisible() would be false for every button; isHidden() tells
  // about the button itself.
  EXPECT_FALSE(buttons[2]->isHidden());
}

TEST(ControlItems, RadioGroupShrinksByHidingAndMovesALostChoiceToTheLastItem) {
  QGroupBox group;
  for (int i = 0; i < 3; ++i) new QRadioButton(&group);
  Buttons(group)[2]->setChecked(true);

  SetControlItems(&group, {"Positive", "Negative"});
  QList<QRadioButton*> buttons = Buttons(group);
  // The spare button is hidden, not deleted, so three children remain. The choice was on index 2,
  // which is no longer offered, and moves to index 1.
  ASSERT_EQ(buttons.size(), 3);
  EXPECT_TRUE(buttons[2]->isHidden());
  EXPECT_TRUE(buttons[1]->isChecked());
  EXPECT_FALSE(buttons[2]->isChecked());

  SetControlItems(&group, {"Positive", "Negative", "Selfsearch"});
  // The list taken before the regrowth is still used here, so the hidden button itself has to come
  // back with the new text.
  EXPECT_FALSE(buttons[2]->isHidden());
  EXPECT_EQ(S(buttons[2]->text()), "Selfsearch");
}

TEST(ControlItems, ComboKeepsItemDataAndSelection) {
  QComboBox combo;
  combo.addItem("use: both polarity", 0);
  combo.addItem("use: + positive only", 1);
  combo.addItem("use: - negative only", 2);
  combo.setCurrentIndex(1);

  SetControlItems(&combo, {"a", "b", "c"});
  // With an equal number of items only the texts change: index 1 reads "b" but still carries the
  // data value 1 and stays selected.
  EXPECT_EQ(combo.count(), 3);
  EXPECT_EQ(S(combo.itemText(1)), "b");
  EXPECT_EQ(combo.itemData(1).toInt(), 1);
  EXPECT_EQ(combo.currentIndex(), 1);

  SetControlItems(&combo, {"x"});
  EXPECT_EQ(combo.count(), 1);
  SetControlItems(&combo, {"x", "y"});
  EXPECT_EQ(combo.count(), 2);
  EXPECT_EQ(S(combo.itemText(1)), "y");
}

TEST(ControlChecked, MenuItemBecomesCheckable) {
  QAction action(nullptr);
  // A new QAction is not checkable, and only a checkable one can be checked, so isChecked() turns
  // true only if the call switches that on too.
  SetControlChecked(&action, true);
  EXPECT_TRUE(action.isChecked());
  SetControlChecked(&action, false);
  EXPECT_FALSE(action.isChecked());
}
