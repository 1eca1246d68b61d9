#pragma once
// The program's curve control: two sheets for the advance curves A and B of the parameter page,
// each an engine-speed axis "RPM" of up to 15 points over one row, with the advance in degrees
// in its cells. The window sets its control up with SetUpAdvanceCurves; the tests set theirs up
// with the same call.
#include "tab/CAxe.h"

class TTabModel;

// Grid steps of the graphs (physical units), each list ending with its terminator.
extern const TGridStep RpmGridSteps[4];
extern const TGridStep AdvanceGridSteps[3];

// The control's size in the window's stored layout and its style: header tool buttons and the
// table.
constexpr int kAdvanceCurvesWidth = 1101;
constexpr int kAdvanceCurvesHeight = 403;
constexpr int kAdvanceCurvesStyle = 0x11;
// Columns and rows of each sheet.
constexpr int kAdvanceCurvePoints = 15;

// Sets a newly made control up as the window's curve control: 15 x 8 visible cells, the graph's
// reference arrays, sheets 0 (curve A) and 1 (curve B) with their axes, reference arrays and
// colours; then sheet 0 becomes current.
void SetUpAdvanceCurves(TTabModel& tab);
