// The bytes of a short recording, built from the file format field by field (not with the
// program's own writer): a unit on COM3 with a valid image, curve A shown, page 0, one status
// reply after 350 ms.
#include <array>
#include <cstring>
#include <string>

#include "mainwindow/RecorderFixture.h"

namespace {

class Bytes {
 public:
  explicit Bytes(std::size_t size) : b_(size, '\0') {}
  void U8(std::size_t at, int v) { b_.at(at) = static_cast<char>(v & 0xFF); }
  void U16(std::size_t at, int v) {
    U8(at, v);
    U8(at + 1, v >> 8);
  }
  void U32(std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
      U8(at + static_cast<std::size_t>(i), static_cast<int>(v >> (8 * i)));
  }
  void Text(std::size_t at, const std::string& s) { b_.replace(at, s.size(), s); }
  void Raw(std::size_t at, const uint8_t* p, std::size_t n) {
    b_.replace(at, n, reinterpret_cast<const char*>(p), n);
  }
  const std::string& Str() const { return b_; }

 private:
  std::string b_;
};

}  // namespace

TEST_F(RecorderTest, GoldenBytesOfAShortRecording) {
  // The unit on COM3, its image confirmed and a little different from the PC's.
  form->Com.ConnectedPort = 3;
  form->UnitParams = form->Params;
  form->UnitParams[3] = static_cast<uint8_t>(form->Params[3] + 1);
  form->UnitParamsValid = 1;
  form->VersionText = "IGN 1.007";
  form->FwDateText = " 6.12.2022";
  form->FwTimeText = "09:05";
  form->ConnectionKind = 2;
  ASSERT_EQ(form->CurveSheetIndex(), 0);
  ASSERT_EQ(form->ActivePage, 0);
  const ParamImage pc = form->Params;
  const ParamImage unit = form->UnitParams;

  Record(File("golden.ignlog"));
  ASSERT_EQ(form->PlayerState, 1);

  // Status reply: 3 000 rpm, 12 000 mV, 7 programmings, 125 minutes, advance 25 of at most 30,
  // pick-up running, curve A, unit type 109. Reply byte n - 1 is record byte n.
  std::array<uint8_t, 50> reply{};
  reply[0] = 3000 & 0xFF;
  reply[1] = 3000 >> 8;
  reply[2] = 12000 & 0xFF;
  reply[3] = 12000 >> 8;
  reply[4] = 7;
  reply[22] = 125;
  reply[30] = 125;  // record byte 31: advance + 100
  reply[31] = 30;   // record byte 32: the largest advance
  reply[41] = 1;    // record byte 42: pick-up running
  reply[43] = 1;    // record byte 44: curve A
  reply[49] = 109;  // record byte 50: the unit type
  clock_.Advance(350);
  std::copy(reply.begin(), reply.end(), form->Com.RxData);
  form->ComStatusResult();
  Stop();
  ASSERT_EQ(form->PlayerState, 0);

  const std::size_t header = 12264;
  Bytes e(12622);
  e.U16(0, 12264);
  e.U32(4, static_cast<uint32_t>(kStartSeconds));
  // 8..23: the four version fields, 0.
  e.U16(24, 0);
  e.U16(26, 1920);
  e.U16(28, 0);
  e.U16(30, 1080);
  e.U16(60, 109);
  e.Text(62, "Pelmox   RSKEY=109   COMPILE=" + form->CompileDate);
  e.U32(248, 358);
  e.U16(252, 3);
  e.U16(254, 4);
  e.U16(256, 0);
  e.U16(258, 84);
  e.U16(260, 192);
  e.U16(262, 300);
  // 12,256..12,263: the high words, 0.

  std::size_t at = header;
  e.U16(at, 84);
  e.U8(at + 2, 1);
  e.U8(at + 8, 3);
  e.Text(at + 9, "IGN 1.007    6.12.2022   09:05");
  at += 84;
  e.U16(at, 108);
  e.U8(at + 2, 2);
  e.Raw(at + 8, pc.data(), pc.size());
  at += 108;
  e.U16(at, 108);
  e.U8(at + 2, 3);
  e.Raw(at + 8, unit.data(), unit.size());
  at += 108;
  e.U16(at, 58);
  e.U8(at + 2, 4);
  e.U32(at + 4, 350);
  // Record byte 0 is no reply byte; bytes 1..49 are reply bytes 0..48.
  e.Raw(at + 9, reply.data(), 49);

  const std::string written = ReadAll(File("golden.ignlog"));
  ASSERT_EQ(written.size(), 12622u);
  for (std::size_t i = 0; i < written.size(); ++i)
    ASSERT_EQ(static_cast<uint8_t>(written[i]), static_cast<uint8_t>(e.Str()[i])) << "byte " << i;
}
