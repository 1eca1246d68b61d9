// Files the player refuses: each shows its box, plays nothing and leaves no buffer behind.
#include "mainwindow/RecorderFixture.h"

namespace {

void Put16(std::string& b, std::size_t at, int v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

}  // namespace

class PlayerFilesTest : public RecorderTest {
 protected:
  // Plays the bytes and expects them refused with the one box given.
  void ExpectRefused(const std::string& name, const std::string& bytes, const std::string& box) {
    TestPrompts().Clear();
    const ParamImage before = form->Params;
    WriteAll(File(name), bytes);
    Play(File(name));
    EXPECT_EQ(Boxes(), std::vector<std::string>{box}) << name;
    EXPECT_EQ(form->PlayerState, 0) << name;
    EXPECT_TRUE(form->LogHeader.empty() && form->LogData.empty()) << name;
    EXPECT_EQ(form->Params, before) << name;
    EXPECT_TRUE(Button(2)->isEnabled()) << name;
    EXPECT_TRUE(form->LabelPlayPos->isHidden()) << name;
  }

  // Two initial events and a monitor event: header 12,262 bytes, events at 0, 84 and 192.
  std::string Good() const {
    IgnLogBuilder log;
    log.Device(0, 3, "unit").Pc(0, ParamImage{}).Monitor(100, 1000).SetInitial(2);
    return log.Bytes();
  }
};

TEST_F(PlayerFilesTest, AnotherUnitTypeIsNamedInTheBox) {
  IgnLogBuilder log(1700000000, 108);
  log.Device(0, 3, "unit").Pc(0, ParamImage{}).SetInitial(2);
  ExpectRefused("key.ignlog", log.Bytes(), "Error: RS keys are not equal (108!=109)");
}

TEST_F(PlayerFilesTest, DamagedFilesAreRefused) {
  const std::size_t h = 12262;
  struct Case {
    const char* name;
    std::function<void(std::string&)> damage;
  };
  const Case cases[] = {
      {"header length 2", [](std::string& b) { Put16(b, 0, 2); }},
      {"header length 30,000", [](std::string& b) { Put16(b, 0, 30000); }},
      {"7,000 events", [](std::string& b) { Put16(b, 254, 7000); }},
      {"no initial events", [](std::string& b) { Put16(b, 252, 0); }},
      {"an offset past the data", [](std::string& b) { Put16(b, 260, 250); }},
      {"an event shorter than its type", [](std::string& b) { Put16(b, h + 84, 100); }},
      {"cut short", [](std::string& b) { b.resize(b.size() - 10); }},
  };
  ASSERT_EQ(
      ParseIgnLog(std::span(reinterpret_cast<const uint8_t*>(Good().data()), Good().size())).status,
      IgnLogReadStatus::Read);
  for (const Case& c : cases) {
    std::string bytes = Good();
    c.damage(bytes);
    ExpectRefused(c.name, bytes, "Error: Open file error!");
  }

  // A file that cannot be opened shows nothing.
  TestPrompts().Clear();
  Play(File("missing.ignlog"));
  EXPECT_EQ(form->PlayerState, 0);
  EXPECT_TRUE(Boxes().empty());

  // The player still takes a good file after all that.
  WriteAll(File("good.ignlog"), Good());
  Play(File("good.ignlog"));
  EXPECT_EQ(form->PlayerState, 2);
}
