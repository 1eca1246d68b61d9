/*
 * Clamps single bytes and runs of a parameter image in place, then settles rules that tie bytes to
 * each other. CheckParams drives the two helpers, and its order matters: point counts are bounded
 * before they size a fill, ranges come before the cross-checks, and the copy from A to B comes
 * last so that it carries finished values.
 */
#include "params/Limits.h"

#include <algorithm>

void LimitParams(ParamImage& p, int direction, int first, int low, int high, int count, int step) {
  if (first < 0 || first >= kParamImageSize || count <= 0) return;
  // The shortened count also feeds the high bound below, so a cut run still reaches high at its
  // last byte.
  count = std::min(count, kParamImageSize - first);
  for (int i = 0; i < count; ++i) {
    int lo = low, hi = high;
    if (direction == 1) {
      // Leaves room for the steps on either side: with 3, 250, 15 points and step 1, point 0 gets
      // 3..236 and point 14 gets 17..250.
      lo = low + step * i;
      hi = high - step * (count - 1 - i);
    }
    int v = p[first + i];
    if (v < lo) v = lo;
    if (v > hi) v = hi;  // the high bound wins should the two cross
    p[first + i] = static_cast<uint8_t>(std::clamp(v, 0, 255));
  }
  if (direction != 1) return;
  // Each comparison sees the already corrected predecessor, so 50, 40, 45 with step 1 becomes 50,
  // 51, 52.
  for (int i = 1; i < count; ++i) {
    const int prev = p[first + i - 1];
    if (p[first + i] <= prev) p[first + i] = static_cast<uint8_t>(std::min(prev + step, 255));
  }
}

void FillUnusedPoints(ParamImage& p, int first, int length, int used) {
  // With used equal to length there is nothing to fill; with used at 0 there is no last point to
  // copy.
  if (used < 1 || used >= length || first < 0 || first + length > kParamImageSize) return;
  const uint8_t last = p[first + used - 1];
  for (int i = used; i < length; ++i) p[first + i] = last;
}

void CheckParams(ParamImage& p, int* languageIndex) {
  LimitParams(p, 0, pb::CurveSelect, 0, 3, 1, 0);
  // A count of 2 covers the A byte and the B byte right after it, here and in the paired calls
  // below.
  LimitParams(p, 0, pb::PointsA, 2, 15, 2, 0);
  FillUnusedPoints(p, pb::AdvanceA, pb::CurvePoints, p[pb::PointsA]);
  FillUnusedPoints(p, pb::AdvanceB, pb::CurvePoints, p[pb::PointsB]);
  LimitParams(p, 0, pb::BaseAdvance, 0, 40, 1, 0);
  LimitParams(p, 0, pb::StartLimiterA, 9, 250, 2, 0);
  LimitParams(p, 0, pb::LimiterA, 10, 250, 2, 0);
  LimitParams(p, 0, pb::SoftLimiterA, 9, 250, 2, 0);
  LimitParams(p, 0, pb::PilotLightA, 1, 250, 2, 0);
  LimitParams(p, 0, pb::ClutchTimeA, 0, 250, 2, 0);
  LimitParams(p, 0, pb::ClutchPauseA, 0, 100, 2, 0);
  LimitParams(p, 1, pb::RpmA, 3, 250, pb::CurvePoints, 1);
  LimitParams(p, 1, pb::RpmB, 3, 250, pb::CurvePoints, 1);
  LimitParams(p, 0, pb::AdvanceA, 0, 60, pb::CurvePoints, 0);
  LimitParams(p, 0, pb::AdvanceB, 0, 60, pb::CurvePoints, 0);
  LimitParams(p, 0, pb::IgnitionsPerRev, 0, 3, 1, 0);
  LimitParams(p, 0, pb::Input1, 0, 4, 2, 0);

  // 1..6 pulses per revolution, 0 as stored, 255 for "pickup"; anything else is a typo.
  if (p[pb::RpmPulses] >= 7 && p[pb::RpmPulses] <= 254) p[pb::RpmPulses] = 1;

  LimitParams(p, 0, pb::RpmCorrection, 40, 160, 1, 0);
  LimitParams(p, 0, pb::PilotReversed, 0, 1, 1, 0);
  LimitParams(p, 0, pb::PilotPwm, 1, 10, 1, 0);

  // A start limiter above its limiter would never act; the limiter is the user's real intent.
  p[pb::StartLimiterA] = std::min(p[pb::StartLimiterA], p[pb::LimiterA]);
  // Limiters are at least 10 and start limiters at least 9 by now, so taking the smaller one
  // cannot leave the range.
  p[pb::StartLimiterB] = std::min(p[pb::StartLimiterB], p[pb::LimiterB]);

  // "2T SEM": no point of either curve may advance beyond the base advance.
  if (p[pb::Bike] == 7) {
    // Curve B's advances directly follow curve A's, so one loop over bytes 60..89 covers both.
    for (int i = pb::AdvanceA; i < pb::AdvanceB + pb::CurvePoints; ++i)
      if (p[i] > p[pb::BaseAdvance]) p[i] = p[pb::BaseAdvance];
  }

  if (p[pb::MaxLobeLen] == 0 || p[pb::MaxLobeLen] >= 250) p[pb::MaxLobeLen] = 250;

  if (languageIndex && *languageIndex != 1 && *languageIndex != 2) *languageIndex = 0;

  // "A=B": every B setting follows its A partner (the start-limiter delays excepted).
  if (p[pb::CurveSelect] == 3) {
    // The A side is already limited, so the copies need no second check.
    p[pb::LimiterB] = p[pb::LimiterA];
    p[pb::SoftLimiterB] = p[pb::SoftLimiterA];
    p[pb::StartLimiterB] = p[pb::StartLimiterA];
    p[pb::PilotLightB] = p[pb::PilotLightA];
    p[pb::ClutchTimeB] = p[pb::ClutchTimeA];
    p[pb::ClutchPauseB] = p[pb::ClutchPauseA];
    for (int i = 0; i < pb::CurvePoints; ++i) {
      p[pb::RpmB + i] = p[pb::RpmA + i];
      p[pb::AdvanceB + i] = p[pb::AdvanceA + i];
    }
    p[pb::PointsB] = p[pb::PointsA];
  }
}
