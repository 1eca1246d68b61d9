#pragma once
// The unit's parameter set: one image of 100 bytes, one byte per setting.
#include <array>
#include <cstdint>

constexpr int kParamImageSize = 100;
using ParamImage = std::array<uint8_t, kParamImageSize>;

// Byte numbers of the image. Settings that exist for curve A and curve B have an A and a B
// number; engine speeds are in 100 rpm, advances in whole degrees.
namespace pb {
constexpr int Bike = 0;           // motorcycle preset code 0..9
constexpr int PointsA = 1;        // used points of curve A
constexpr int PointsB = 2;        // used points of curve B
constexpr int BaseAdvance = 3;    // degrees
constexpr int StartLimiterA = 4;  // 100 rpm
constexpr int StartLimiterB = 5;
constexpr int LimiterA = 6;  // hard limiter, 100 rpm
constexpr int LimiterB = 7;
constexpr int Polarity = 8;         // 0 positive, 1 negative, 2 self-search
constexpr int IgnitionsPerRev = 9;  // 1..3; 0 = one per two revolutions
constexpr int PilotLightA = 10;     // 100 rpm
constexpr int PilotLightB = 11;
constexpr int ClutchTimeA = 12;  // 5 ms
constexpr int ClutchTimeB = 13;
constexpr int ClutchPauseA = 14;  // 100 ms
constexpr int ClutchPauseB = 15;
constexpr int Input1 = 16;         // green wire
constexpr int Input2 = 17;         // black wire
constexpr int Reserved18 = 18;     // carried unchanged
constexpr int RpmPulses = 19;      // tachometer pulses per revolution; 255 = "pickup"
constexpr int RpmCorrection = 20;  // percent + 100
constexpr int PilotReversed = 21;  // pilot-light output polarity reversed
constexpr int CurveSelect = 22;    // 0 A, 1 B, 2 Monitor, 3 A=B
constexpr int PilotPwm = 23;       // 10 %
constexpr int SoftLimiterA = 24;   // 100 rpm
constexpr int SoftLimiterB = 25;
constexpr int SparkBeforeLobe = 26;
constexpr int SpecialStartPerc = 27;
constexpr int FourStroke = 28;
constexpr int SyncPolarity = 29;  // 0 both, 1 positive only, 2 negative only
constexpr int RpmA = 30;          // 15 engine-speed points of curve A, 100 rpm
constexpr int RpmB = 45;          // 15 engine-speed points of curve B
constexpr int AdvanceA = 60;      // 15 advance points of curve A, degrees
constexpr int AdvanceB = 75;      // 15 advance points of curve B
constexpr int CurvePoints = 15;
constexpr int TestRpm = 90;  // engine speed of the test outputs, 100 rpm
constexpr int NoLobeCheck = 91;
constexpr int MaxLobeLen = 92;   // ms
constexpr int StartDelayA = 93;  // 100 ms
constexpr int StartDelayB = 94;
constexpr int FirstReservedTail = 95;  // 95..99 carried unchanged
}  // namespace pb
