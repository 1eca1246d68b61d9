// The grid-step lists of an axis and the entry chosen for the span a graph shows.
#include "tab/CAxe.h"

namespace {

constexpr int kMaxGridSteps = 5;

}  // namespace

void CAxe::SetGridSteps(const TGridStep* list) {
  GridStepCount = 0;
  if (!list) return;
  for (const TGridStep* entry = list; entry->GridStep != 0; ++entry) AddGridStep(*entry);
}

void CAxe::AddGridStep(const TGridStep& entry) {
  if (GridStepCount < kMaxGridSteps) ++GridStepCount;
  GridSteps[GridStepCount - 1] = entry;
}

void CAxe::ChooseGridStep(int span) {
  if (!InterpByValue || GridStepCount == 0) {
    // The threshold stays as it was.
    CurGridStep.RangeStep = CurGridStep.GridStep = CurGridStep.Spare = CurGridStep.LabelStep = 1.0;
    return;
  }
  for (int i = 0; i < GridStepCount; ++i) {
    if (GridSteps[i].Threshold >= span) {
      CurGridStep = GridSteps[i];
      return;
    }
  }
  CurGridStep = GridSteps[GridStepCount - 1];
}
