/*
 * Exercises the window's message slots from binding a label to showing, ranking, expiring and
 * freeing a message, and also the caption. Most tests share a fixture that binds plain labels to
 * slots 1, 2 and 4, sends messages through ShowSlotMessage and reads the result back from the
 * widgets. Time moves only when a test calls Timer1Timer, so expiry is counted in ticks and does
 * not depend on the speed of the machine.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPalette>
#include <cstdlib>
#include <memory>

#include "foundation/LangText.h"
#include "mainwindow/TMainForm.h"
#include "platform/qt/Colors.h"
#include "platform/qt/TLabel.h"
#include "support/TempDir.h"

namespace {

// A started window whose slots are bound to plain labels placed on it; the test ticks by hand.
class MessageSlotsWindowTest : public ::testing::Test {
 protected:
  // The settings folder is redirected before the window is built, because start-up reads and
  // writes settings there. LngIndex is global, so its value is kept for TearDown to restore. Slot
  // 3 stays unbound on purpose, as one test needs a slot without a label.
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", config_.Str().c_str(), 1);
    savedIndex_ = LngIndex;
    LngIndex = 0;
    form = std::make_unique<TMainForm>();
    form->Timer1->stop();
    connection = new QLabel(form.get());
    result = new QLabel(form.get());
    gauge = new QWidget(form.get());
    congruence = new QLabel(form.get());
    form->BindSlotLabel(1, connection);
    form->BindSlotLabel(2, result, gauge);
    form->BindSlotLabel(4, congruence);
  }
  // The labels and the gauge are children of the window and are deleted with it, so the raw
  // pointers must not be deleted here or used afterwards.
  void TearDown() override {
    form->close();
    form.reset();
    LngIndex = savedIndex_;
  }

  TempDir config_;
  int savedIndex_ = 0;
  std::unique_ptr<TMainForm> form;
  QLabel* connection = nullptr;
  QLabel* result = nullptr;
  QWidget* gauge = nullptr;
  QLabel* congruence = nullptr;
};

// One string holds the English, German and Czech texts in LngIndex order: index 0 gives "Verify:
// OK" and index 2 gives "Verifikace: OK".
const char kVerifyOk[] = "###Verify: OK##Vergleichen: OK##Verifikace: OK";

}  // namespace

TEST_F(MessageSlotsWindowTest, ResultMessageShowsWithTheGaugeAndExpiresOnTicks) {
  EXPECT_TRUE(result->isHidden());
  EXPECT_TRUE(gauge->isHidden());
  LngIndex = 2;
  const int shownAt = form->TickCount;
  form->ShowSlotMessage(2, kVerifyOk, 2000, clNone, clRed, 10);
  EXPECT_FALSE(result->isHidden());
  EXPECT_FALSE(gauge->isHidden());
  EXPECT_EQ(result->text(), QString::fromUtf8("Verifikace: OK"));
  EXPECT_TRUE(result->autoFillBackground());
  EXPECT_EQ(result->palette().color(QPalette::Window), ToQColor(clRed));
  // A tick stands for 50 ms, so 2000 ms is 40 ticks. The message is still visible at exactly
  // shownAt + 40.
  for (int i = 0; i < 40; ++i) form->Timer1Timer();
  EXPECT_EQ(form->TickCount, shownAt + 40);
  EXPECT_FALSE(result->isHidden());
  form->Timer1Timer();  // the first tick past shownAt + 40
  EXPECT_TRUE(result->isHidden());
  EXPECT_TRUE(gauge->isHidden());
}

// The last argument ranks the message. The one held with 100 withstands a clearing call (null
// text) with 10, yet a message with -5 replaces it. After that the slot holds the low rank, so the
// same clearing call with 10 succeeds.
TEST_F(MessageSlotsWindowTest, ConnectedMessageHoldsAgainstLesserOnes) {
  form->ShowSlotMessage(1, "###IGN connected##IGN verbunden##IGN připojen", -1, clBlack, clWhite,
                        100);
  EXPECT_EQ(connection->palette().color(QPalette::WindowText), ToQColor(clBlack));
  form->ShowSlotMessage(1, nullptr, 0, clNone, clNone, 10);
  EXPECT_FALSE(connection->isHidden());
  EXPECT_EQ(connection->text(), "IGN connected");
  form->ShowSlotMessage(
      1, "###No connection with PC...##Keine Verbindung zum PC...##Není spojení s PC...", -1,
      clBlack, clRed, -5);
  EXPECT_EQ(connection->text(), "No connection with PC...");
  for (int i = 0; i < 200; ++i) form->Timer1Timer();
  EXPECT_FALSE(connection->isHidden());  // no expiry
  form->ShowSlotMessage(1, nullptr, 0, clNone, clNone, 10);
  EXPECT_TRUE(connection->isHidden());
  // Slot 3 has no label.
  form->ShowSlotMessage(3, kVerifyOk, 2000, clNone, clBtnFace, 10);
  EXPECT_EQ(form->Slots.SlotText[3], nullptr);
}

// The check runs after close() but before the window is destroyed, so the texts must be freed by
// closing itself. TearDown then closes the window a second time, which has to stay harmless.
TEST_F(MessageSlotsWindowTest, CloseFreesTheTextCopies) {
  form->ShowSlotMessage(4, kVerifyOk, 4000, clNone, clLime, 10);
  ASSERT_NE(form->Slots.SlotText[4], nullptr);
  form->close();
  EXPECT_EQ(form->Slots.SlotText[4], nullptr);
}

TEST_F(MessageSlotsWindowTest, LabelsMadeWithTheWindowAreFoundAtStartUp) {
  // A window whose controls include the three labels binds them in InitMessageSlots.
  auto* label = new QLabel(form.get());
  label->setObjectName("LabelCongruence");
  auto* connectionLabel = new QLabel(form.get());
  connectionLabel->setObjectName("LabelConnection");
  // A new QLabel counts as hidden until it is shown. Without this call the check after
  // InitMessageSlots would pass even if the slot's label were left untouched.
  label->show();
  form->InitMessageSlots();
  EXPECT_TRUE(label->isHidden());
  form->ShowSlotMessage(4, kVerifyOk, 4000, clNone, clYellow, 10);
  EXPECT_FALSE(label->isHidden());
  EXPECT_EQ(label->text(), "Verify: OK");
  EXPECT_TRUE(congruence->isHidden());  // the plain label is no longer bound
}

TEST_F(MessageSlotsWindowTest, CaptionShowsTheUnchangedFile) {
  form->UpdateCaption();
  EXPECT_EQ(form->windowTitle(), "  Pelmox (v109)       ");
  form->CurrentFile = "/home/user/Straße.ign";
  form->FileUnchanged = 1;
  form->UpdateCaption();
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8("  Pelmox (v109)       /home/user/Straße.ign"));
  // CurrentFile still holds the path, so the flag alone removes it from the caption.
  form->FileUnchanged = 0;
  form->UpdateCaption();
  EXPECT_EQ(form->windowTitle(), "  Pelmox (v109)       ");
}

// The window's own slot labels paint the message's background behind its text.
TEST(MessageSlotsOnTheWindow, TheWindowsLabelsTakeTheMessageColours) {
  TempDir config;
  setenv("XDG_CONFIG_HOME", config.Str().c_str(), 1);
  TMainForm form;
  form.Timer1->stop();
  form.ShowSlotMessage(1, "###No connection with PC...##Keine Verbindung zum PC...##x", -1, clBlack,
                       clRed, -5);
  EXPECT_EQ(form.LabelConnection->Color(), clRed);
  // Rank 100 takes over from the -5 message, so the background turns from red to white.
  form.ShowSlotMessage(1, "###Pelmox v109 connected##Pelmox v109 verbunden##y", -1, clBlack,
                       clWhite, 100);
  EXPECT_EQ(form.LabelConnection->Color(), clWhite);
  EXPECT_EQ(form.LabelConnection->text(), "Pelmox v109 connected");
  form.close();
}
