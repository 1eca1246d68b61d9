/*
 * Counts the bytes in which two images differ outside the ignored list, reduces the counts to a
 * file flag and a unit state, and turns that state into the message of the comparison slot.
 */
#include "params/CompareSettings.h"

#include <algorithm>
#include <iterator>

int CountDifferences(const ParamImage& a, const ParamImage& b) {
  int n = 0;
  for (int i = 0; i < kParamImageSize; ++i) {
    if (std::find(std::begin(kCompareIgnored), std::end(kCompareIgnored), i) !=
        std::end(kCompareIgnored))
      continue;
    if (a[i] != b[i]) ++n;
  }
  return n;
}

ComparisonResult CompareSettings(const ParamImage& params, const ParamImage& fileParams,
                                 const ParamImage& unitParams, int unitParamsValid) {
  ComparisonResult r;
  r.fileUnchanged = CountDifferences(fileParams, params) == 0 ? 1 : 0;
  // The file result is already set and does not depend on the unit; unit keeps its default Hidden
  // and unitParams is not looked at.
  if (!unitParamsValid) return r;
  r.unit = CountDifferences(unitParams, params) == 0 ? UnitComparison::Identical
                                                     : UnitComparison::Different;
  return r;
}

SlotMessage ComparisonMessage(UnitComparison unit) {
  switch (unit) {
    case UnitComparison::Identical:
      return {kComparisonSlot,
              "###Unit and PC settings are identical##Einrichten des Einheit und der PC ist die "
              "gleichen##Nastavení v jednotce a PC je shodné",
              4000,
              clNone,
              clLime,
              10};
    case UnitComparison::Different:
      // Unlike the Identical message, which runs out after 4000 ms, this one has no expiry.
      return {kComparisonSlot,
              "###Unit and PC settings are different##Einrichten der Einheit und der PC sind "
              "anders##Nastavení v jednotce a PC se liší",
              -1,
              clNone,
              clYellow,
              10};
    case UnitComparison::Hidden:
      break;
  }
  // Hidden arrives here through its break, so every path returns a message for the slot.
  return {kComparisonSlot, nullptr, 0, clNone, clNone, 10};
}
