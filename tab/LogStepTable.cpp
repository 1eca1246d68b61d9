/*
 * Fills a global table that holds zeros until FillLogStepTable has run.
 */
#include "tab/LogStepTable.h"

float LogStepTable[kLogSteps] = {};

void FillLogStepTable() {
  double value = 100.0;
  for (float& entry : LogStepTable) {
    entry = static_cast<float>(value);
    value *= 1.01;
  }
}
