/*
 * Checks four small helpers through their results: message boxes against a scripted prompt
 * recorder, bounded string copying against marked buffers, and two colour functions against worked
 * values. The recorder is shared state, so the message box test clears it before queuing an
 * answer.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/CopyBounded.h"
#include "foundation/MarkColor.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ScaleColor.h"
#include "support/TestPrompts.h"

TEST(MessageBoxes, ErrorBoxAddsCaptionAndIcon) {
  TestPrompts().Clear();
  // One answer is queued for two boxes: the first takes Cancel, and the second gets Yes with the
  // queue empty.
  TestPrompts().boxAnswers = {Id::Cancel};
  EXPECT_EQ(ShowErrorBox("Spatny index stringview >n", Mb::OkCancel), Id::Cancel);
  EXPECT_EQ(ShowMessageBox(nullptr, "Title", Mb::YesNo), Id::Yes);
  ASSERT_EQ(TestPrompts().shown.size(), 2u);
  EXPECT_EQ(TestPrompts().shown[0].text, "Spatny index stringview >n");
  EXPECT_EQ(TestPrompts().shown[0].caption, "Error");
  EXPECT_EQ(TestPrompts().shown[0].type, Mb::OkCancel | Mb::IconError);
  EXPECT_EQ(TestPrompts().shown[1].text, "");
  EXPECT_EQ(TestPrompts().shown[1].caption, "Title");
}

TEST(CopyBounded, StopsOneBeforeTheLimit) {
  const char source[] = "0123456789";
  char out[16];
  std::memset(out, 'x', sizeof out);
  // Five bytes of room take four characters and the NUL at out[4], which the returned pointer
  // addresses, so out[5] keeps its fill.
  char* end = CopyBounded(out, out + 5, source, nullptr);
  EXPECT_EQ(end, out + 4);
  EXPECT_STREQ(out, "0123");
  EXPECT_EQ(out[5], 'x');
}

TEST(CopyBounded, SourceEndNullAndUnboundedCopies) {
  const char source[] = "alpha\tbeta";
  char out[16];
  char* end = CopyBounded(out, nullptr, source, source + 5);  // one cell of a line
  EXPECT_EQ(end, out + 5);
  EXPECT_STREQ(out, "alpha");
  end = CopyBounded(out, out + sizeof out, source, nullptr);
  EXPECT_EQ(end, out + 10);
  EXPECT_STREQ(out, "alpha\tbeta");
  // A limit before the destination is no limit.
  end = CopyBounded(out + 2, out, "ab", nullptr);
  EXPECT_EQ(end, out + 4);
  EXPECT_STREQ(out + 2, "ab");
  // With NULL nothing is copied.
  EXPECT_EQ(CopyBounded(nullptr, nullptr, source, nullptr), nullptr);
  out[0] = 'q';
  EXPECT_EQ(CopyBounded(out, out + 4, nullptr, nullptr), out);
  EXPECT_EQ(out[0], 'q');
}

TEST(CopyBounded, ZeroSizeDestinationWritesNothing) {
  char out[2] = {'q', 'r'};
  // A limit equal to the destination means no room, unlike one before it, which means no limit.
  EXPECT_EQ(CopyBounded(out, out, "abc", nullptr), out);
  EXPECT_EQ(out[0], 'q');
  // Room for the NUL only.
  EXPECT_EQ(CopyBounded(out, out + 1, "abc", nullptr), out);
  EXPECT_EQ(out[0], '\0');
  EXPECT_EQ(out[1], 'r');
}

// Red is the lowest byte, and factors come in the order red, green, blue. Products are truncated,
// not rounded: 224 x 0.98 = 219.52 gives 219.
TEST(ScaleColor, ScalesEachChannelAndTruncates) {
  // 0xE0F0F0: red 240, green 240, blue 224.
  EXPECT_EQ(ScaleColor(0xE0F0F0, 0.9, 0.9, 0.98), 216u + 256u * 216u + 65536u * 219u);
  EXPECT_EQ(ScaleColor(0x008000, 0.5, 0.5, 0.5), 0x004000u);
  EXPECT_EQ(ScaleColor(0x123456, 1.0, 1.0, 1.0), 0x123456u);
  // The high byte is not a channel; factors out of range stay inside each channel.
  EXPECT_EQ(ScaleColor(0x80FFFFFF, 2.0, 1.0, -1.0), 0x00FFFFu);
}

TEST(MarkColor, IsMagentaForEveryValue) {
  for (int value : {0, 1, 14, 128, 255}) EXPECT_EQ(MarkColor(value), 0xFF00FFu) << value;
}
