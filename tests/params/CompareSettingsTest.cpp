/*
 * Checks which image bytes make settings count as different and what message follows from it. The
 * comparison tests take the default image as the PC's, change a copy, and pass images in as the
 * file's and the unit's; the last test covers the slot message for each outcome of the unit's
 * comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "params/CompareSettings.h"
#include "params/Defaults.h"

namespace {
ParamImage Image() {
  // Zeroed first, because the defaults leave some bytes unwritten and these are compared too.
  ParamImage p{};
  SetDefaultParams(p);
  return p;
}
}  // namespace

TEST(CompareSettings, CurveSelectionIsLeftOut) {
  ParamImage pc = Image();
  ParamImage other = pc;
  other[22] = 2;
  const ComparisonResult r = CompareSettings(pc, other, other, 1);
  EXPECT_EQ(r.fileUnchanged, 1);
  EXPECT_EQ(r.unit, UnitComparison::Identical);
}

TEST(CompareSettings, AnyOtherByteCounts) {
  // 21 and 23 stand on either side of the byte left out, so a skip one place off is caught.
  for (int i : {0, 18, 21, 23, 99}) {
    ParamImage pc = Image();
    ParamImage other = pc;
    other[i] ^= 1;
    const ComparisonResult r = CompareSettings(pc, other, other, 1);
    EXPECT_EQ(r.fileUnchanged, 0) << i;
    EXPECT_EQ(r.unit, UnitComparison::Different) << i;
    EXPECT_EQ(CountDifferences(pc, other), 1);
  }
}

TEST(CompareSettings, NoValidUnitCopyHidesTheSlot) {
  ParamImage pc = Image();
  ParamImage unit = pc;
  // A difference that would give Different if the flag 0 did not take precedence.
  unit[3] = 0;
  EXPECT_EQ(CompareSettings(pc, pc, unit, 0).unit, UnitComparison::Hidden);
  EXPECT_EQ(CompareSettings(pc, pc, pc, 0).unit, UnitComparison::Hidden);
  EXPECT_EQ(CompareSettings(pc, pc, pc, 0).fileUnchanged, 1);
}

TEST(CompareSettings, SlotMessages) {
  const SlotMessage same = ComparisonMessage(UnitComparison::Identical);
  EXPECT_EQ(same.slot, 4);
  EXPECT_EQ(std::string(same.text),
            "###Unit and PC settings are identical##Einrichten des Einheit und der PC ist die "
            "gleichen##Nastavení v jednotce a PC je shodné");
  EXPECT_EQ(same.durationMs, 4000);
  EXPECT_EQ(same.font, clNone);
  EXPECT_EQ(same.background, clLime);
  EXPECT_EQ(same.priority, 10);

  const SlotMessage diff = ComparisonMessage(UnitComparison::Different);
  EXPECT_EQ(std::string(diff.text),
            "###Unit and PC settings are different##Einrichten der Einheit und der PC sind "
            "anders##Nastavení v jednotce a PC se liší");
  EXPECT_LT(diff.durationMs, 0);  // stays until replaced
  EXPECT_EQ(diff.background, clYellow);
  EXPECT_EQ(diff.priority, 10);

  const SlotMessage hide = ComparisonMessage(UnitComparison::Hidden);
  // Hiding is told by a null text, so code that shows the message must test for it before use.
  EXPECT_EQ(hide.text, nullptr);
  EXPECT_EQ(hide.priority, 10);
}
