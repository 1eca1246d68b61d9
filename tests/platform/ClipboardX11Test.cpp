// The clipboard as other programs see it, on a real X server with xclip as the other program:
// both texts of a sheet come from one put, with their exact bytes, and what another program puts
// reaches the list of formats and the readers. The test command runs these under Xvfb; in the
// offscreen runs they are skipped.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <string>

#include "platform/qt/Clipboard.h"

namespace {

// Long enough for a loaded machine; the waits end as soon as their event comes.
constexpr int kWaitMs = 30000;

class ClipboardX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
  }

  // What xclip reads from the clipboard as `target`. The event loop runs meanwhile, so that
  // this program can answer as the clipboard's owner.
  static std::string Read(const char* target) {
    QProcess xclip;
    QSignalSpy finished(&xclip, &QProcess::finished);
    xclip.start("xclip", {"-selection", "clipboard", "-o", "-t", target});
    EXPECT_TRUE(finished.wait(kWaitMs)) << target;
    return xclip.readAllStandardOutput().toStdString();
  }

  // xclip takes the clipboard with `bytes` as `target` and keeps serving it from the
  // background; returns once this program has seen the change.
  static void Put(const char* target, const QByteArray& bytes) {
    QSignalSpy changed(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    QProcess xclip;
    xclip.setStandardOutputFile(QProcess::nullDevice());
    xclip.setStandardErrorFile(QProcess::nullDevice());
    xclip.start("xclip", {"-selection", "clipboard", "-i", "-t", target});
    xclip.write(bytes);
    xclip.closeWriteChannel();
    ASSERT_TRUE(xclip.waitForFinished(kWaitMs));
    ASSERT_TRUE(changed.count() > 0 || changed.wait(kWaitMs)) << target;
  }

  const int sheet = RegisterClipboardFormat("CF_VARNHOLT_SHEET");
};

TEST_F(ClipboardX11, AnotherProgramReadsBothTextsOfOnePut) {
  ClipboardSetSheet("1 000\t2 000\nPředstih 1,5", sheet, "Label:\tAdvance A\nSizeX:\t2");
  const std::string targets = Read("TARGETS");
  EXPECT_NE(targets.find("application/x-cf-varnholt-sheet"), std::string::npos) << targets;
  EXPECT_NE(targets.find("UTF8_STRING"), std::string::npos) << targets;
  EXPECT_EQ(Read("UTF8_STRING"), "1 000\t2 000\nPředstih 1,5");
  EXPECT_EQ(Read("text/plain"), "1 000\t2 000\nPředstih 1,5");
  EXPECT_EQ(Read("application/x-cf-varnholt-sheet"), "Label:\tAdvance A\nSizeX:\t2");
}

TEST_F(ClipboardX11, WhatAnotherProgramPutsIsSeenAndRead) {
  Put("application/x-cf-varnholt-sheet", "Label:\tOutside\nSizeX:\t10");
  EXPECT_EQ(ClipboardFormats(sheet), kClipboardPrivate);
  char text[64] = "";
  char sheetText[64] = "";
  EXPECT_EQ(ClipboardGetText(text, sheet, sheetText, sizeof sheetText), kClipboardPrivate);
  EXPECT_STREQ(sheetText, "Label:\tOutside\nSizeX:\t10");

  Put("UTF8_STRING", "12\t13\t14\n");
  EXPECT_EQ(ClipboardFormats(sheet), kClipboardText);
  EXPECT_EQ(ClipboardGetText(text, sheet, sheetText, sizeof text), kClipboardText);
  EXPECT_STREQ(text, "12\t13\t14\n");
  // The clipboard comes back to this program, and xclip ends.
  ClipboardSetText("done");
}

}  // namespace
