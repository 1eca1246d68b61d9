#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <optional>
#include <string>

#include "platform/qt/Hint.h"
#include "platform/qt/TCGauge.h"
#include "platform/qt/TComboBox.h"
#include "platform/qt/TEdit.h"
#include "platform/qt/TRadioGroup.h"
#include "platform/qt/TUpDown.h"

TEST(UpDownText, ParsesDigitGroupsAndRefusesWords) {
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"0", 0},
      {"15000", 15000},
      {"15 000", 15000},
      {"1 000 000", 1000000},
      {"-1", -1},
      {"-60", -60},
      {" 42 ", 42},
      {"pickup", std::nullopt},
      {"A/B ?", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"1,5", std::nullopt},
      {"15  000", std::nullopt},
      {"15 ", 15},
      {"1.000", std::nullopt},
      {"12a", std::nullopt},
      {"99999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseUpDownText(c.text), c.value) << c.text;
}

TEST(UpDownText, FormatsDigitGroups) {
  const struct {
    int value;
    const char* text;
  } cases[] = {{0, "0"},          {999, "999"}, {1000, "1 000"},   {15000, "15 000"},
               {25000, "25 000"}, {-1, "-1"},   {-1000, "-1 000"}, {123456, "123 456"}};
  for (const auto& c : cases) EXPECT_EQ(FormatUpDownText(c.value), c.text) << c.value;
}

// The up-down takes its position from the edit's text when that is a number within reach, keeps
// the last one for any other text, and leaves such a text as it stands.
TEST(UpDown, ReadsItsPositionFromTheEdit) {
  TEdit edit;
  TUpDown upDown;
  upDown.SetAssociate(&edit);
  upDown.SetRange(-1, 6);
  upDown.SetPosition(3);
  EXPECT_EQ(edit.text(), "3");
  edit.setText("5");
  EXPECT_EQ(upDown.Position(), 5);
  edit.setText("pickup");
  EXPECT_EQ(upDown.Position(), 5);
  EXPECT_EQ(edit.text(), "pickup");
  edit.setText("-1");
  EXPECT_EQ(upDown.Position(), -1);
  // Out of range: the nearest end of the range, so a large entry cannot wrap its byte.
  edit.setText("40");
  EXPECT_EQ(upDown.Position(), 6);

  upDown.SetRange(900, 25000);
  edit.setText("15 000");
  EXPECT_EQ(upDown.Position(), 15000);
  upDown.SetPosition(30000);
  EXPECT_EQ(upDown.StoredPosition(), 25000);
  EXPECT_EQ(edit.text(), "25 000");
}

// Clicks on the arrows step from what the edit shows and report it; the program's own settings
// report nothing.
TEST(UpDown, OnlyTheUserClicks) {
  QWidget page;
  TEdit& edit = *new TEdit(&page);
  TUpDown& upDown = *new TUpDown(&page);
  upDown.SetAssociate(&edit);
  upDown.SetRange(900, 25000);
  upDown.SetIncrement(100);
  upDown.resize(16, 21);
  QSignalSpy clicks(&upDown, &TUpDown::Click);
  upDown.SetPosition(1500);
  upDown.SetRange(900, 20000);
  EXPECT_EQ(clicks.count(), 0);

  edit.setText("14 900");
  QTest::mousePress(&upDown, Qt::LeftButton, Qt::NoModifier, QPoint(8, 3));
  QTest::mouseRelease(&upDown, Qt::LeftButton, Qt::NoModifier, QPoint(8, 3));
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(clicks.at(0).at(0).toInt(), 1);
  EXPECT_EQ(upDown.StoredPosition(), 15000);
  EXPECT_EQ(edit.text(), "15 000");

  QTest::mousePress(&upDown, Qt::LeftButton, Qt::NoModifier, QPoint(8, 18));
  QTest::mouseRelease(&upDown, Qt::LeftButton, Qt::NoModifier, QPoint(8, 18));
  EXPECT_EQ(clicks.count(), 2);
  EXPECT_EQ(upDown.StoredPosition(), 14900);

  // The Up key in the edit steps too; at the end of the range the position stays.
  upDown.SetPosition(20000);
  QTest::keyClick(&edit, Qt::Key_Up);
  EXPECT_EQ(clicks.count(), 3);
  EXPECT_EQ(upDown.StoredPosition(), 20000);
  // Hidden, as in "pickup" mode or without a start limiter, it leaves the keys alone.
  upDown.setVisible(false);
  QTest::keyClick(&edit, Qt::Key_Down);
  EXPECT_EQ(clicks.count(), 3);
}

TEST(RadioGroup, ItemsValuesAndNoItem) {
  TRadioGroup group;
  group.setObjectName("RadioGroupTest");
  group.resize(200, 90);
  group.AddItem("Positive", 0);
  group.AddItem("Negative", 1);
  group.AddItem("Selfsearch", 2);
  // The items are the box's radio buttons, in item order.
  const QList<QRadioButton*> buttons =
      group.findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_EQ(buttons.size(), 3);
  EXPECT_EQ(buttons[2]->text(), "Selfsearch");
  EXPECT_EQ(group.ItemIndex(), -1);
  EXPECT_EQ(group.IndexOfValue(2), 2);
  EXPECT_EQ(group.IndexOfValue(5), -1);
  EXPECT_EQ(group.ItemValue(-1), -1);

  QSignalSpy clicks(&group, &TRadioGroup::Click);
  group.SetItemIndex(1);
  EXPECT_TRUE(buttons[1]->isChecked());
  group.SetItemIndex(-1);
  EXPECT_EQ(group.ItemIndex(), -1);
  for (QRadioButton* b : buttons) EXPECT_FALSE(b->isChecked());
  group.SetItemIndex(7);
  EXPECT_EQ(group.ItemIndex(), -1);
  EXPECT_EQ(clicks.count(), 0);

  buttons[2]->click();
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(group.ItemIndex(), 2);
  buttons[2]->click();  // the selected item again: no change, no click
  EXPECT_EQ(clicks.count(), 1);

  EXPECT_EQ(group.ClearItems(), 2);
  EXPECT_EQ(group.findChildren<QRadioButton*>().size(), 0);
  group.AddItem("A");
  group.AddItem("B");
  EXPECT_EQ(group.ItemValue(1), 1);
}

// Two columns are filled column by column.
TEST(RadioGroup, ColumnsFillDownFirst) {
  TRadioGroup group;
  group.resize(147, 43);
  group.SetColumns(2);
  for (const char* item : {"A", "B", "Monitor", "A=B"}) group.AddItem(item);
  EXPECT_EQ(group.Button(0)->x(), group.Button(1)->x());
  EXPECT_LT(group.Button(0)->y(), group.Button(1)->y());
  EXPECT_GT(group.Button(2)->x(), group.Button(0)->x());
  EXPECT_EQ(group.Button(2)->y(), group.Button(0)->y());
}

TEST(ComboBox, ItemValuesAndUserChanges) {
  TComboBox combo;
  QSignalSpy changes(&combo, &TComboBox::Change);
  combo.AddItem("1 ignition per revolution", 1);
  combo.AddItem("2 ignitions per revolution", 2);
  combo.AddItem("1 ignition per 2 revolutions (camshaft)", 0);
  EXPECT_EQ(combo.currentIndex(), -1);
  EXPECT_EQ(combo.ItemValue(combo.currentIndex()), -1);
  EXPECT_EQ(combo.IndexOfValue(0), 2);
  combo.SetItemIndex(combo.IndexOfValue(2));
  EXPECT_EQ(combo.ItemValue(combo.currentIndex()), 2);
  EXPECT_EQ(combo.ClearItems(), 1);
  EXPECT_EQ(changes.count(), 0);

  combo.AddItem("a", 10);
  combo.AddItem("b", 20);
  combo.SetItemIndex(0);
  QTest::keyClick(&combo, Qt::Key_Down);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(combo.ItemValue(combo.currentIndex()), 20);
}

TEST(Gauge, KeepsProgressInRange) {
  TCGauge gauge;
  gauge.SetMaxValue(100);
  gauge.SetProgress(150);
  EXPECT_EQ(gauge.Progress(), 100);
  EXPECT_EQ(gauge.PercentDone(), 100);
  gauge.SetProgress(-5);
  EXPECT_EQ(gauge.Progress(), 0);
  gauge.SetProgress(37);
  EXPECT_EQ(gauge.PercentDone(), 37);
  // An empty range gives 0 % instead of a division by zero.
  gauge.SetMaxValue(0);
  EXPECT_EQ(gauge.PercentDone(), 0);
  gauge.grab();  // painting an empty range is safe too
}

TEST(Hint, ShortAndLongParts) {
  const struct {
    const char* hint;
    const char* shortPart;
    const char* longPart;
  } cases[] = {{"Open|Open file with parametrs", "Open", "Open file with parametrs"},
               {"Version of program in ignition", "Version of program in ignition",
                "Version of program in ignition"},
               {"|status only", "", "status only"},
               {"", "", ""}};
  for (const auto& c : cases) {
    const HintParts parts = SplitHint(c.hint);
    EXPECT_EQ(parts.shortPart, c.shortPart) << c.hint;
    EXPECT_EQ(parts.longPart, c.longPart) << c.hint;
  }
}
