/*
 * Builds a recording in memory: each method for a kind of event encodes it and hands it to Add,
 * which grows the event bytes and the header together. Bytes joins the two into a file image, and
 * Write stores that image.
 */
#include "support/IgnLogFiles.h"

#include <array>

#include "support/FileBytes.h"

IgnLogBuilder::IgnLogBuilder(int32_t startTime, int key) : header_(kIgnLogHeaderMax, 0) {
  IgnLogHeaderInfo info;
  info.startTime = startTime;
  info.programLine = "Pelmox   RSKEY=109   COMPILE=2024_01_01";
  InitIgnLogHeader(header_, info);
  PutU16(header_, ignlog::kKey, static_cast<uint16_t>(key));
}

IgnLogBuilder& IgnLogBuilder::Add(const std::vector<uint8_t>& event) {
  // The start is taken before the insert and the end after it: an event of 20 bytes following one
  // of 12 is entered as 12 to 32.
  const uint32_t offset = static_cast<uint32_t>(data_.size());
  data_.insert(data_.end(), event.begin(), event.end());
  AddIgnLogEvent(header_, offset, static_cast<uint32_t>(data_.size()));
  return *this;
}

IgnLogBuilder& IgnLogBuilder::Device(uint32_t ms, int port, const std::string& line) {
  return Add(BuildDeviceEvent(ms, port, line));
}

IgnLogBuilder& IgnLogBuilder::Pc(uint32_t ms, const ParamImage& image) {
  return Add(BuildParamsEvent(ms, EV_PC_PARAMS, image));
}

IgnLogBuilder& IgnLogBuilder::Unit(uint32_t ms, const ParamImage& image) {
  return Add(BuildParamsEvent(ms, EV_UNIT_PARAMS, image));
}

IgnLogBuilder& IgnLogBuilder::Monitor(uint32_t ms, int rpm) {
  std::array<uint8_t, kIgnLogMonitorBytes> record{};
  // Low byte first, from byte 1: 1000 is stored as 0xE8, 0x03.
  record[1] = static_cast<uint8_t>(rpm & 0xFF);
  record[2] = static_cast<uint8_t>(rpm >> 8);
  record[42] = 1;
  return Add(BuildMonitorEvent(ms, record));
}

IgnLogBuilder& IgnLogBuilder::View(uint32_t ms, int page, int sheet) {
  const IgnLogTabView tabs[] = {{0, sheet}};
  return Add(BuildViewEvent(ms, page, tabs));
}

IgnLogBuilder& IgnLogBuilder::SetInitial(int count) {
  initial_ = count;
  return *this;
}

int IgnLogBuilder::Count() const {
  return IgnLogEventCount(header_);
}

std::string IgnLogBuilder::Bytes() const {
  // The initial count goes into a copy, so the builder stays unchanged and can take more events
  // afterwards.
  std::vector<uint8_t> header = header_;
  SetIgnLogInitialEvents(header, initial_);
  return IgnLogFileBytes(header, data_, data_.size());
}

void IgnLogBuilder::Write(const std::filesystem::path& path) const {
  WriteAll(path, Bytes());
}
