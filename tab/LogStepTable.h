#pragma once
// The scale of the 1 % steps: entry i = 100 x 1.01^i, computed by repeated multiplication in
// double precision from 100.0. Every construction of a curve control fills it again.

constexpr int kLogSteps = 1200;
extern float LogStepTable[kLogSteps];

void FillLogStepTable();
