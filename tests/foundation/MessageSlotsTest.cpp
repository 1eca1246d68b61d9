#include <gtest/gtest.h>

#include <string>

#include "foundation/LangText.h"
#include "foundation/MessageSlots.h"
#include "foundation/WindowCaption.h"

namespace {

// A label as the slots see it.
struct FakeView : ISlotView {
  void SetShown(bool value) override { shown = value; }
  bool IsShown() const override { return shown; }
  void SetText(const char* value) override { text = value; }
  void SetFontColor(TColor color) override { font = color; }
  void SetBackgroundColor(TColor color) override { background = color; }
  bool shown = true;
  std::string text;
  TColor font = clNone;
  TColor background = clNone;
};

const char kNoConnection[] =
    "###No connection with PC...##Keine Verbindung zum PC...##Není spojení s PC...";
const char kConnected[] = "###IGN 109 connected##IGN 109 verbunden##IGN 109 připojen";
const char kVerifyOk[] = "###Verify: OK##Vergleichen: OK##Verifikace: OK";
const char kChecking[] = "###Checking:##Geräteprüfung:##Kontrola jednotky:";

class MessageSlotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedIndex_ = LngIndex;
    LngIndex = 0;
    slots.Bind(1, &connection);
    slots.Bind(2, &result);
    slots.Bind(4, &congruence);
    slots.Init();
  }
  void TearDown() override { LngIndex = savedIndex_; }

  MessageSlots slots;
  FakeView connection, result, congruence;
  int savedIndex_ = 0;
};

}  // namespace

TEST_F(MessageSlotsTest, StartsHiddenAndNeverExpiring) {
  for (FakeView* view : {&connection, &result, &congruence}) EXPECT_FALSE(view->shown);
  for (int expiry : slots.SlotExpiry) EXPECT_EQ(expiry, -1);
  EXPECT_EQ(slots.SlotLabel[0], nullptr);
  EXPECT_EQ(slots.SlotLabel[3], nullptr);
}

TEST_F(MessageSlotsTest, ShowsTheTextInTheLanguageWithItsColours) {
  LngIndex = 2;
  slots.Show(1, kNoConnection, -1, clBlack, clRed, -5, 3);
  EXPECT_TRUE(connection.shown);
  EXPECT_EQ(connection.text, "Není spojení s PC...");
  EXPECT_EQ(connection.font, clBlack);
  EXPECT_EQ(connection.background, clRed);
  EXPECT_EQ(slots.SlotExpiry[1], -1);
  EXPECT_EQ(slots.SlotPriority[1], -5);
  // clNone leaves a colour as it was.
  slots.Show(1, kConnected, -1, clNone, clWhite, 100, 4);
  EXPECT_EQ(connection.font, clBlack);
  EXPECT_EQ(connection.background, clWhite);
  EXPECT_EQ(connection.text, "IGN 109 připojen");
}

TEST_F(MessageSlotsTest, ThePrioritiesDecideWhatGetsThrough) {
  slots.Show(1, kConnected, -1, clBlack, clWhite, 100, 1);
  // A lesser message is dropped, and so is a lesser hide.
  slots.Show(1, kVerifyOk, 2000, clNone, clBtnFace, 10, 2);
  slots.Show(1, nullptr, 0, clNone, clNone, 10, 2);
  EXPECT_TRUE(connection.shown);
  EXPECT_EQ(connection.text, "IGN 109 connected");
  // A negative priority always gets through, and 10 >= -5 replaces it again.
  slots.Show(1, kNoConnection, -1, clBlack, clRed, -5, 3);
  EXPECT_EQ(connection.text, "No connection with PC...");
  slots.Show(1, kVerifyOk, 2000, clNone, clBtnFace, 10, 4);
  EXPECT_EQ(connection.text, "Verify: OK");
  // An equal priority replaces.
  slots.Show(1, kChecking, 2000, clNone, clBtnFace, 10, 5);
  EXPECT_EQ(connection.text, "Checking:");
  // A hide of the same priority hides; the slot then takes anything.
  slots.Show(1, nullptr, 0, clNone, clNone, 10, 6);
  EXPECT_FALSE(connection.shown);
  EXPECT_EQ(slots.SlotText[1], nullptr);
  slots.Show(1, kChecking, 2000, clNone, clBtnFace, 0, 7);
  EXPECT_TRUE(connection.shown);
}

TEST_F(MessageSlotsTest, ExpiresOnTheFirstTickPastItsTime) {
  const int shownAt = 10;
  slots.Show(2, kVerifyOk, 2000, clNone, clBtnFace, 10, shownAt);
  EXPECT_EQ(slots.SlotExpiry[2], shownAt + 40);
  for (int tick = shownAt + 1; tick <= shownAt + 40; ++tick) {
    slots.Expire(tick);
    ASSERT_TRUE(result.shown) << tick;
  }
  slots.Expire(shownAt + 41);
  EXPECT_FALSE(result.shown);
  EXPECT_EQ(slots.SlotExpiry[2], 0);
  EXPECT_EQ(slots.SlotPriority[2], 10);  // kept, but no longer defends the slot
  // Any next message gets in, and the message without expiry stays.
  slots.Show(2, kChecking, -1, clNone, clBtnFace, 0, 60);
  EXPECT_TRUE(result.shown);
  slots.Expire(100000);
  EXPECT_TRUE(result.shown);
}

TEST_F(MessageSlotsTest, HiddenOrExpiredMessageDoesNotDefendItsPlace) {
  slots.Show(1, kConnected, 6000, clBlack, clWhite, 100, 0);
  slots.Expire(121);
  EXPECT_FALSE(connection.shown);
  slots.Show(1, kVerifyOk, 0, clNone, clNone, 10, 122);
  EXPECT_TRUE(connection.shown);
  EXPECT_EQ(connection.text, "Verify: OK");
  // Duration 0 keeps the expiry as it was (0: already expired, so it stays).
  EXPECT_EQ(slots.SlotExpiry[1], 0);
  // A label hidden by someone else also gives way.
  slots.Show(4, kConnected, 4000, clNone, clLime, 100, 0);
  congruence.shown = false;
  slots.Show(4, kVerifyOk, 4000, clNone, clYellow, 10, 1);
  EXPECT_EQ(congruence.text, "Verify: OK");
  EXPECT_EQ(congruence.background, clYellow);
}

TEST_F(MessageSlotsTest, SlotsWithoutLabelsIgnoreMessages) {
  for (int slot : {0, 3, 5, -1}) {
    slots.Show(slot, kVerifyOk, 2000, clNone, clBtnFace, 10, 1);
    if (slot >= 0 && slot < MessageSlots::kSlots) {
      EXPECT_EQ(slots.SlotText[slot], nullptr);
    }
  }
  EXPECT_FALSE(connection.shown);
  EXPECT_FALSE(result.shown);
  EXPECT_FALSE(congruence.shown);
}

TEST_F(MessageSlotsTest, TheCallersLiteralIsNeverSplit) {
  char text[] = "###Saving:##Speichern:##Ukládání:";
  LngIndex = 1;
  slots.Show(2, text, 2000, clNone, clBtnFace, 10, 1);
  EXPECT_EQ(result.text, "Speichern:");
  EXPECT_STREQ(text, "###Saving:##Speichern:##Ukládání:");
  EXPECT_EQ(slots.SlotText[2][1], 3);  // its own copy is split
  slots.Free();
  for (const auto& copy : slots.SlotText) EXPECT_EQ(copy, nullptr);
}

TEST(WindowCaption, PiecesInOrder) {
  const int saved = LngIndex;
  LngIndex = 0;
  EXPECT_EQ(BuildWindowCaption(false, "/home/u/a.ign", true), "  Pelmox (v109)       ");
  EXPECT_EQ(BuildWindowCaption(true, "/home/u/a.ign", true), "  Pelmox (v109)       /home/u/a.ign");
  EXPECT_EQ(BuildWindowCaption(true, "/home/u/a.ign", false),
            "  Pelmox (v109)       /home/u/a.ign   (Disconnected by bootloader)");
  EXPECT_EQ(BuildWindowCaption(false, "/home/u/a.ign", false),
            "  Pelmox (v109)       (Disconnected by bootloader)");
  LngIndex = 2;
  EXPECT_EQ(BuildWindowCaption(false, "", false),
            "  Pelmox (v109)       (Dočasně odpojeno bootloaderem)");
  LngIndex = 1;
  EXPECT_EQ(BuildWindowCaption(false, "", false),
            "  Pelmox (v109)       (Von Bootloader getrennt)");
  LngIndex = saved;
}

// A slot copies what it is given up to its NUL; a text that looks split, with a stored length
// beyond that copy, is shown whole and never read past its end.
TEST_F(MessageSlotsTest, ASplitLookingTextIsShownWhole) {
  LngIndex = 1;
  slots.Show(2, "#\x02\xff", 2000, clNone, clNone, 10, 1);
  EXPECT_EQ(result.text, "#\x02\xff");
}
