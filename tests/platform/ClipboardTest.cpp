// The clipboard functions on the system's clipboard (the offscreen platform's, in this process):
// private format ids, both texts put in one operation, exact UTF-8 bytes, bounded reads, the
// list of formats following every change, and pictures cut out of a bitmap.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <cstring>
#include <string>

#include "platform/qt/Clipboard.h"
#include "platform/qt/TBitmap.h"

namespace {

// All tests share the one clipboard of the process, so each starts by clearing it.
class ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override { board->clear(); }

  QClipboard* board = QGuiApplication::clipboard();
  const int sheet = RegisterClipboardFormat("CF_VARNHOLT_SHEET");
};

TEST_F(ClipboardTest, PrivateFormatsAreMimeTypes) {
  // A plain name is lowercased, its underscores become hyphens and "application/x-" goes in front.
  // A name that is already a MIME type, like "text/csv" below, is kept. Registering either form
  // gives the same id, and 0 means no format.
  EXPECT_EQ(ClipboardFormatMimeType(sheet), "application/x-cf-varnholt-sheet");
  EXPECT_EQ(RegisterClipboardFormat("application/x-cf-varnholt-sheet"), sheet);
  EXPECT_EQ(RegisterClipboardFormat("CF_VARNHOLT_SHEET"), sheet);
  const int other = RegisterClipboardFormat("text/csv");
  EXPECT_NE(other, sheet);
  EXPECT_EQ(ClipboardFormatMimeType(other), "text/csv");
  EXPECT_EQ(RegisterClipboardFormat(""), 0);
  EXPECT_EQ(RegisterClipboardFormat(nullptr), 0);
  EXPECT_EQ(ClipboardFormatMimeType(0), "");
  EXPECT_EQ(ClipboardFormatMimeType(sheet + 1000), "");
}

TEST_F(ClipboardTest, TheSheetGoesOutWithItsTextInOneOperation) {
  QSignalSpy changed(board, &QClipboard::dataChanged);
  ClipboardSetSheet("1 000\t2 000\n10\t10", sheet, "Label:\tAdvance A\nSizeX:\t2");
  // Each set replaces the whole clipboard, so two separate operations would signal twice and leave
  // only the second text.
  EXPECT_EQ(changed.count(), 1);
  const QMimeData* data = board->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->data("text/plain"), QByteArray("1 000\t2 000\n10\t10"));
  EXPECT_EQ(data->data("application/x-cf-varnholt-sheet"),
            QByteArray("Label:\tAdvance A\nSizeX:\t2"));
  EXPECT_EQ(ClipboardFormats(sheet), kClipboardText | kClipboardPrivate);
  // An id that was never handed out puts the plain text alone.
  ClipboardSetSheet("plain", 12345, "sheet");
  EXPECT_EQ(board->mimeData()->formats(), QStringList{"text/plain"});
}

TEST_F(ClipboardTest, TextsAreUtf8BytesBothWays) {
  ClipboardSetText("Předstih 1,5 °");
  EXPECT_EQ(board->mimeData()->data("text/plain"), QByteArray("Předstih 1,5 °"));
  EXPECT_EQ(board->text(), QString::fromUtf8("Předstih 1,5 °"));
  board->setText(QString::fromUtf8("Vorzündung"));
  char text[32] = "old";
  // A null buffer skips the private text, so only the flag for plain text comes back.
  EXPECT_EQ(ClipboardGetText(text, sheet, nullptr, sizeof text), kClipboardText);
  EXPECT_STREQ(text, "Vorzündung");
}

TEST_F(ClipboardTest, ReadsAreBoundedAndSkipWhatIsNotThere) {
  ClipboardSetSheet("0123456789", sheet, "abcdefghij");
  char text[8];
  char sheetText[8];
  // The size includes the closing zero: 5 leaves room for four characters. It applies to each
  // buffer separately.
  EXPECT_EQ(ClipboardGetText(text, sheet, sheetText, 5), kClipboardText | kClipboardPrivate);
  EXPECT_STREQ(text, "0123");
  EXPECT_STREQ(sheetText, "abcd");
  EXPECT_EQ(ClipboardGetText(nullptr, sheet, sheetText, sizeof sheetText), kClipboardPrivate);
  // Format id 0 skips the private text even though a buffer is given.
  EXPECT_EQ(ClipboardGetText(text, 0, sheetText, sizeof text), kClipboardText);
  ClipboardSetText("only text");
  // Marks the buffer, to show that a format missing from the clipboard leaves it untouched.
  std::strcpy(sheetText, "kept");
  EXPECT_EQ(ClipboardGetText(text, sheet, sheetText, sizeof text), kClipboardText);
  EXPECT_STREQ(text, "only te");
  EXPECT_STREQ(sheetText, "kept");
  board->clear();
  EXPECT_EQ(ClipboardGetText(text, sheet, sheetText, sizeof text), 0);
}

TEST_F(ClipboardTest, TheFormatsFollowChangesFromElsewhere) {
  EXPECT_EQ(ClipboardFormats(sheet), 0);
  board->setText("from another program");
  EXPECT_EQ(ClipboardFormats(sheet), kClipboardText);
  auto data = new QMimeData;
  data->setData("application/x-cf-varnholt-sheet", "SizeX:\t1");
  // The clipboard takes ownership of the object, so it is not deleted here. It holds no plain
  // text, hence the private flag alone.
  board->setMimeData(data);
  EXPECT_EQ(ClipboardFormats(sheet), kClipboardPrivate);
  board->setImage(QImage(4, 4, QImage::Format_RGB32));
  EXPECT_EQ(ClipboardFormats(sheet), 0);
  board->clear();
  EXPECT_EQ(ClipboardFormats(sheet), 0);
}

TEST_F(ClipboardTest, APictureIsTheRectangleOfTheBitmap) {
  TBitmap source(10, 10);
  TCanvas& canvas = source.Canvas();
  canvas.Pen.Color = 0x0000FF;
  canvas.Brush.Color = 0x0000FF;
  canvas.Rectangle(2, 3, 4, 5);
  // The arguments are left, top, right and bottom with the last two exclusive: 6 - 2 = 4 wide and
  // 8 - 3 = 5 high. The red block starts at the cut's corner, so it lands at (0,0); (3,4) is (5,7)
  // of the source, still white.
  ClipboardSetBitmap(&source, 2, 3, 6, 8);
  const QImage image = board->image();
  ASSERT_EQ(image.size(), QSize(4, 5));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(3, 4), QColor(Qt::white));
  EXPECT_EQ(ClipboardFormats(sheet), 0);
  // An empty rectangle puts nothing.
  ClipboardSetText("kept");
  // Left equals right, so the width is zero. Neither this call nor the one without a bitmap may
  // clear the text put before.
  ClipboardSetBitmap(&source, 5, 5, 5, 9);
  ClipboardSetBitmap(nullptr, 0, 0, 4, 4);
  EXPECT_EQ(board->text(), "kept");
}

}  // namespace
