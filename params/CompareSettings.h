#pragma once
// Compares the edited image with the copy of the last file and of the unit. The curve
// selection (byte 22) is a view choice and is left out of both comparisons.
#include "params/ParamImage.h"
#include "platform/core/ColorRef.h"

// Bytes the comparisons leave out.
constexpr int kCompareIgnored[] = {pb::CurveSelect};

// Bytes apart from the ignored ones in which the two images differ.
int CountDifferences(const ParamImage& a, const ParamImage& b);

enum class UnitComparison {
  Hidden,     // no valid unit copy: the comparison slot is hidden
  Identical,  // unit and PC agree
  Different,  // unit and PC differ
};

struct ComparisonResult {
  int fileUnchanged = 0;  // 1 while the image equals the file copy
  UnitComparison unit = UnitComparison::Hidden;
};

ComparisonResult CompareSettings(const ParamImage& params, const ParamImage& fileParams,
                                 const ParamImage& unitParams, int unitParamsValid);

// The message of the comparison slot for a result, in the form the status-message slots take:
// a trilingual text (nullptr hides the slot), a duration in ms (negative: no expiry), the font
// and background colours (clNone: unchanged) and the priority.
struct SlotMessage {
  int slot;
  const char* text;
  int durationMs;
  TColor font;
  TColor background;
  int priority;
};
constexpr int kComparisonSlot = 4;
SlotMessage ComparisonMessage(UnitComparison unit);
