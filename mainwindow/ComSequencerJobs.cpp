// The job that each sequencer state posts, and the progress gauge while a read or write runs.
#include <algorithm>
#include <cstring>

#include "comm/FrameProtocol.h"
#include "mainwindow/ComSequencerTexts.h"
#include "mainwindow/TMainForm.h"
#include "platform/qt/TCGauge.h"

namespace {

// The quarter reads of the check's repeat chain: quarter q covers 25 q .. 25 (q + 1), both ends
// rounded up to a multiple of 50, so quarters 0 and 2 are the image's halves and 1 and 3 empty.
int RoundUp50(int v) {
  return (v + 49) / 50 * 50;
}

// The gauge scale of the check's reads (lo, hi out of 300); false for the other states.
bool CheckGaugeSpan(int state, int* lo, int* hi) {
  if (state == kComCheckRead1 || state == kComCheckRead2) {
    *lo = state == kComCheckRead1 ? 100 : 200;
    *hi = *lo + 100;
    return true;
  }
  if (state >= kComQuarterRead1 && state < kComQuarterRead1 + 4) {
    *lo = 100 + 25 * (state - kComQuarterRead1);
    *hi = *lo + 25;
    return true;
  }
  if (state >= kComQuarterRead2 && state < kComQuarterRead2 + 4) {
    *lo = 200 + 25 * (state - kComQuarterRead2);
    *hi = *lo + 25;
    return true;
  }
  return false;
}

}  // namespace

void TMainForm::SendStatusRequest() {
  std::memset(Com.TxData, 0, MONITOR_DATA::kReplySize);
  Com.TxData[20] = static_cast<uint8_t>(TestBits & 0xFF);
  Com.TxData[49] = kUnitVariant;
  // The bits are taken only by a request that is on its way; a refused post keeps them.
  if (Com.PostJob(JOB_STATUS, 0, MONITOR_DATA::kReplySize, JOB_FLAG_MARK | JOB_FLAG_ONE_TRY))
    TestBits = 0;
}

void TMainForm::ComPostRead(int start, int length, int flags) {
  ComStart = start;
  ComEnd = start + length;
  Com.PostJob(JOB_READ, start, length, flags);
}

void TMainForm::ComPostJob() {
  constexpr int kReadFlags = JOB_FLAG_MARK | JOB_FLAG_CLEAR_TX;
  const int state = ComState;
  switch (state) {
    case kComPoll:
    case kComCheckPoll:
    case kComQuarterPoll1:
    case kComQuarterPoll1 + 1:
    case kComQuarterPoll1 + 2:
    case kComQuarterPoll1 + 3:
    case kComQuarterPoll2:
    case kComQuarterPoll2 + 1:
    case kComQuarterPoll2 + 2:
    case kComQuarterPoll2 + 3:
      SendStatusRequest();
      return;

    case kComCheckInfo1:
    case kComProgramInfo1:
      ++ComTry;
      [[fallthrough]];
    case kComCheckInfo2:
    case kComProgramInfo2:
      ComStart = 0;
      ComEnd = kUnitInfoSize;
      Com.PostJob(JOB_INFO, 0, kUnitInfoSize, kReadFlags);
      ComShowResult(comtext::Checking);
      ComGauge(clAqua, 0, true);
      return;

    case kComCheckRead1:
    case kComCheckRead2:
      ComPostRead(0, kParamImageSize, kReadFlags);
      ComShowResult(comtext::Checking);
      return;

    case kComQuarterRead1:
      ++ComTry;
      [[fallthrough]];
    case kComQuarterRead1 + 1:
    case kComQuarterRead1 + 2:
    case kComQuarterRead1 + 3:
    case kComQuarterRead2:
    case kComQuarterRead2 + 1:
    case kComQuarterRead2 + 2:
    case kComQuarterRead2 + 3: {
      const int q = state & 3;
      const int start = RoundUp50(25 * q);
      const int end = RoundUp50(25 * (q + 1));
      ComPostRead(start, end - start, kReadFlags);
      ComShowResult(comtext::Checking);
      return;
    }

    case kComRead1:
      ++ComTry;
      ProgramDone = 0;
      CurrentFile.clear();
      UpdateCaption();
      ComPostRead(0, kParamImageSize, kReadFlags);
      ComShowResult(comtext::Read);
      ComGauge(clAqua, 0, true);
      return;

    case kComRead2:
      ComPostRead(0, kParamImageSize, kReadFlags);
      ComShowResult(comtext::Verify);
      ComGauge(clAqua, 0, true);
      return;

    case kComVerify:
      ++ComTry;
      ComPostRead(0, kParamImageSize, kReadFlags);
      ComShowResult(comtext::Verify);
      ComGauge(clAqua, 0, true);
      return;

    case kComProgramWrite:
      ++ComTry;
      // A whole programming makes the PC image the unit's; a programming of changed bytes
      // changes only the blocks it writes, which the read-back takes over.
      if (ProgramAll) UnitParams = Params;
      UnitParamsValid = 0;
      CompareSettings();
      std::copy(Params.begin(), Params.end(), Com.TxData);
      ComStart = 0;
      ComEnd = kParamImageSize;
      if (ProgramAll) {
        Com.PostJob(JOB_WRITE, 0, kParamImageSize, JOB_FLAG_MARK);
      } else {
        std::copy(ParamChanged.begin(), ParamChanged.end(), Com.Mask);
        Com.PostJob(JOB_WRITE, 0, kParamImageSize, 0);
      }
      ComShowResult(comtext::Program);
      ComGauge(clAqua, 0, true);
      return;

    case kComProgramReadBack:
      if (ProgramAll) {
        ComPostRead(0, kParamImageSize, kReadFlags);
      } else {
        std::copy(ParamChanged.begin(), ParamChanged.end(), Com.Mask);
        ComPostRead(0, kParamImageSize, JOB_FLAG_CLEAR_TX);
      }
      ComShowResult(comtext::Verify);
      return;

    case kComReset:
    case kComResetToLoader:
      std::memset(Com.TxData, 0, MONITOR_DATA::kReplySize);
      Com.TxData[kResetCodeOffset] = kResetCode[0];
      Com.TxData[kResetCodeOffset + 1] = kResetCode[1];
      Com.RawCommand[0] = kWcomCmdReset;
      Com.RawCommand[1] = kResetAddress;
      Com.RawCommand[2] = 0;
      Com.PostJob(JOB_RAW, 0, 1, JOB_FLAG_MARK);
      return;

    default:
      return;
  }
}

// The gauge while a read or write job runs: its position in the range, spread over the scale
// of 300 in the reads of the connection check.
void TMainForm::ComGaugeFromPosition() {
  const int span = ComEnd - ComStart;
  int p = span;
  if (span > 0) p = std::clamp((Com.Position.load() - ComStart) * 100 / span, 0, 100);
  int lo = 0;
  int hi = 0;
  if (CheckGaugeSpan(ComState, &lo, &hi)) p = (lo * 100 + (hi - lo) * p) / 300;
  ComGauge(clNone, p, false);
}
