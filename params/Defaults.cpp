#include "params/Defaults.h"

const std::array<BikePreset, kBikePresetCount> kBikePresets = {{
    {0, "Standard"},
    {4, "Honda CBF250"},
    {6, "Husaberg 4T SEM"},
    {1,
     "###Kawasaki KLR 600 older model##Kawasaki KLR 600 alter model##Kawasaki KLR 600 "
     "starší model"},
    {3, "KTM 4T SEM"},
    {9, "Suzuki DR650SE"},
    {5, "Suzuki Freewind"},
    {2, "###Yamaha XT 600 older model##Yamaha XT 600 alter model##Yamaha XT 600 starší model"},
    {7, "2T SEM"},
    {8, "###Start of lobe##Beginn das Leitstück##Začátek palce"},
}};

int BikePresetItem(int code) {
  for (int i = 0; i < kBikePresetCount; ++i)
    if (kBikePresets[i].code == code) return i;
  return -1;
}

namespace {
// The pickup polarity that goes with a preset. Presets without a polarity of their own (1, 2,
// 6, 7 and unknown codes) get "Positive". It is written into the image here and not by
// selecting the radio item: a program-side selection fires no click, so the byte would keep
// its old value, and the click path would also store an undo snapshot halfway through.
void SetPresetPolarity(ParamImage& p) {
  switch (p[pb::Bike]) {
    case 0:
    case 4:
    case 5:
    case 9:
      p[pb::Polarity] = 2;  // self-search
      break;
    case 3:
    case 8:
      p[pb::Polarity] = 1;  // negative
      break;
    default:
      p[pb::Polarity] = 0;  // positive
      break;
  }
}
}  // namespace

void SetDefaultParams(ParamImage& p) {
  const int preset = p[pb::Bike];
  p[pb::PointsA] = p[pb::PointsB] = 15;
  p[pb::BaseAdvance] = preset == 8 ? 22 : 10;
  p[pb::StartLimiterA] = p[pb::StartLimiterB] = 100;
  p[pb::LimiterA] = p[pb::LimiterB] = 150;
  p[pb::SoftLimiterA] = p[pb::SoftLimiterB] = 85;
  p[pb::StartDelayA] = p[pb::StartDelayB] = 0;
  p[pb::IgnitionsPerRev] = 1;
  p[pb::PilotLightA] = p[pb::PilotLightB] = 120;
  p[pb::CurveSelect] = 0;
  p[pb::SparkBeforeLobe] = 0;
  p[pb::SpecialStartPerc] = 0;
  p[pb::PilotPwm] = 10;
  p[pb::ClutchTimeA] = p[pb::ClutchTimeB] = 20;
  p[pb::ClutchPauseA] = p[pb::ClutchPauseB] = 5;

  SetPresetPolarity(p);

  // Engine speeds 1,000 .. 15,000 rpm on both curves.
  for (int i = 0; i < pb::CurvePoints; ++i) {
    p[pb::RpmA + i] = p[pb::RpmB + i] = static_cast<uint8_t>(10 * (i + 1));
    p[pb::AdvanceA + i] = 10;
    p[pb::AdvanceB + i] = 4;
  }

  p[pb::PilotReversed] = 0;
  p[pb::RpmPulses] = 1;
  p[pb::RpmCorrection] = 100;
  p[pb::FourStroke] = 0;
  p[pb::NoLobeCheck] = 0;
  p[pb::MaxLobeLen] = 250;
  p[pb::SyncPolarity] = 0;
  p[pb::Input1] = 1;
  p[pb::Input2] = 3;
  p[pb::TestRpm] = 50;
}

void SetBikeDefaults(ParamImage& p) {
  p[pb::IgnitionsPerRev] = 1;
  SetPresetPolarity(p);
}
