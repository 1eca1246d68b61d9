// The protocol and device tables and the two identification parsers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "comm/CComSearch.h"
#include "comm/DeviceTable.h"
#include "comm/FrameBuild.h"
#include "comm/FrameBytes.h"
#include "comm/ProtocolTable.h"

namespace {

TEST(ProtocolTableRows, PreferredProtocolFillsTheFreeRows) {
  RestoreProtocolTable();
  SetPreferredProtocol(kProtocolIgn50, 57600, 125);
  const ProtocolRow expected[kProtocolTableRows] = {
      {3050, 57600, 125}, {1, 57600, 75},      {2, 57600, 125},    {3050, 57600, 125},
      {3050, 57600, 125}, {3050, 57600, 125},  {3100, 57600, 175}, {3050, 57600, 125},
      {3150, 57600, 175}, {3050, 57600, 125},  {1, 115200, 75},    {2, 115200, 325},
      {3050, 57600, 125}, {3300, 115200, 175}, {0, 0, 0},
  };
  for (int i = 0; i < kProtocolTableRows; ++i) {
    EXPECT_EQ(ProtocolTable[i].Protocol, expected[i].Protocol) << i;
    EXPECT_EQ(ProtocolTable[i].Baud, expected[i].Baud) << i;
    EXPECT_EQ(ProtocolTable[i].Timeout, expected[i].Timeout) << i;
  }
  RestoreProtocolTable();
  EXPECT_EQ(ProtocolTable[0].Protocol, -1);
  EXPECT_EQ(ProtocolTable[0].Timeout, 175);
}

TEST(DeviceTableRows, OnlyThisProductIsNamed) {
  ASSERT_NE(FindDevice(109), nullptr);
  EXPECT_STREQ(FindDevice(109)->Name, "Pelmox");
  EXPECT_EQ(FindDevice(64), nullptr);
  EXPECT_EQ(FindDevice(0), nullptr);
}

TEST(IgnIdentify, TypeFrameSizeAndName) {
  struct Case {
    int protocol, dataLength, type, size;
    const char* name;
  } const cases[] = {
      {kProtocolIgn50, 50, 109, 52, "Pelmox v109"},
      {kProtocolIgn50, 50, 64, 52, "Varnholt 64"},
      {kProtocolIgn100, 100, 109, 102, "Pelmox v109"},
      {kProtocolIgn150, 150, 7, 152, "Varnholt 7"},
  };
  for (const Case& c : cases) {
    uint8_t frame[302] = {};
    BuildIgnFrame(c.protocol, frame, 0xB0, 0, nullptr, c.type);
    int type = 0, size = 0;
    char name[32];
    EXPECT_EQ(ParseIgnIdentify(c.protocol, frame, &type, &size, name, sizeof name), 1);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(size, c.size);
    EXPECT_STREQ(name, c.name);
  }
  // IGN300: the type is the big-endian value of bytes 2 and 3.
  uint8_t frame[302] = {0xB0, 0x00, 0x00, 0x6D};
  int type = 0, size = 0;
  char name[32];
  EXPECT_EQ(ParseIgnIdentify(kProtocolIgn300, frame, &type, &size, name, sizeof name), 1);
  EXPECT_EQ(type, 109);
  EXPECT_EQ(size, 302);
  // Not an identification reply.
  frame[0] = 0xC1;
  EXPECT_EQ(ParseIgnIdentify(kProtocolIgn50, frame, &type, &size, name, sizeof name), 0);
  // Not an IGN protocol.
  frame[0] = 0xB0;
  EXPECT_EQ(ParseIgnIdentify(kProtocolWcom, frame, &type, &size, name, sizeof name), 0);
  EXPECT_EQ(type, -1);
  EXPECT_EQ(size, 52);
  EXPECT_STREQ(name, "Varnholt (unknown)");
  // The name is bounded by the caller's field.
  char small[6];
  frame[50] = 109;
  ParseIgnIdentify(kProtocolIgn50, frame, &type, &size, small, sizeof small);
  EXPECT_STREQ(small, "Pelmo");
}

// A W identification reply: name, NUL, then as far as the data reaches frame size, hardware
// version and type, little-endian.
Bytes WIdentify(const std::string& name, std::initializer_list<int> values, bool nul = true) {
  Bytes data(name.begin(), name.end());
  if (nul) data.push_back(0);
  for (int v : values) {
    data.push_back(static_cast<uint8_t>(v));
    data.push_back(static_cast<uint8_t>(v >> 8));
  }
  Bytes frame(16 + data.size());
  BuildWcomFrame(frame.data(), 0xFEEE | kWcomFlagReply, 0, static_cast<int>(data.size()),
                 data.data());
  return frame;
}

TEST(WIdentify, NameFrameSizeHardwareAndType) {
  CCOMSLOT slot;
  EXPECT_EQ(ParseWcomIdentify(WIdentify("Pelmox", {64, 3, 109}).data(), &slot), 1);
  EXPECT_EQ(slot.FrameSize, 64);
  EXPECT_EQ(slot.Hw, 3);
  EXPECT_EQ(slot.Type, 109);
  EXPECT_EQ(slot.Overhead, 16);
  EXPECT_STREQ(slot.Name, "Pelmox v109 (hw:3)");

  // Only a name: frame size 48, hardware -1, type -1 (not accepted by the search).
  EXPECT_EQ(ParseWcomIdentify(WIdentify("Unit", {}).data(), &slot), 1);
  EXPECT_EQ(slot.FrameSize, 48);
  EXPECT_EQ(slot.Hw, -1);
  EXPECT_EQ(slot.Type, -1);
  EXPECT_STREQ(slot.Name, "Unit v-1 (hw:ffffffff)");

  // A name without NUL runs to the end of the data.
  EXPECT_EQ(ParseWcomIdentify(WIdentify("Lonely", {}, false).data(), &slot), 1);
  EXPECT_STREQ(slot.Name, "Lonely v-1 (hw:ffffffff)");

  // A long name is cut to 31 characters; bytes that are no printable ASCII become '?'.
  EXPECT_EQ(ParseWcomIdentify(WIdentify(std::string(60, 'x') + "\x01", {48, 1, 109}).data(), &slot),
            1);
  EXPECT_EQ(std::strlen(slot.Name), 31u);
  EXPECT_EQ(std::string(slot.Name), std::string(31, 'x'));
  EXPECT_EQ(ParseWcomIdentify(WIdentify("A#\xE9", {48, 1, 109}).data(), &slot), 1);
  EXPECT_STREQ(slot.Name, "A?? v109 (hw:1)");
}

TEST(WIdentify, FrameSizeOutsideTheLimitsIsRefused) {
  CCOMSLOT slot;
  const struct {
    int size, accepted;
  } cases[] = {{16, 0}, {17, 1}, {528, 1}, {529, 0}, {0, 0}, {65535, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(ParseWcomIdentify(WIdentify("Pelmox", {c.size, 1, 109}).data(), &slot), c.accepted)
        << c.size;
}

}  // namespace
