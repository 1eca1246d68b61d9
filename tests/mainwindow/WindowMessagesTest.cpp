// The window's messages: the text channel and the loader's records through the real control
// socket, the loader decisions as a table, and files dropped on an offscreen window.
#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "mainwindow/TMainForm.h"
#include "mainwindow/WindowMessages.h"
#include "params/IgnFile.h"
#include "platform/core/ControlSocket.h"
#include "platform/core/ControlSocketClient.h"
#include "support/TempDir.h"

namespace {
class WindowMessages : public ::testing::Test {
 protected:
  WindowMessages() {
    setenv("XDG_CONFIG_HOME", config_.Str().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime_.Str().c_str(), 1);
    form_ = std::make_unique<TMainForm>();
    form_->Timer1->stop();
  }

  // Sends the records with the client library while the window's event loop serves them.
  std::vector<uint8_t> Send(const std::vector<ControlRecord>& records) {
    ControlExchange result;
    std::atomic<bool> finished{false};
    std::thread client([&] {
      result = SendControlRecords(ControlSocketPath(), records, 5000);
      finished.store(true);
    });
    const bool done = QTest::qWaitFor([&] { return finished.load(); }, 10000);
    client.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(result.error, "");
    return result.replies;
  }

  TempDir config_;
  TempDir runtime_;
  std::unique_ptr<TMainForm> form_;
};

TEST_F(WindowMessages, TextChannelSetsAndClearsTheMonitorFlag) {
  form_->StartControlChannel();
  ASSERT_EQ(form_->ControlChannelStatus, "");

  EXPECT_EQ(Send(TextChannelRecords("WMMON=ON")), std::vector<uint8_t>(9, 1));
  EXPECT_EQ(form_->WmMonitor, 1);
  EXPECT_EQ(form_->MonTextLine, "");
  Send(TextChannelRecords("wmmon=off"));  // compared case-sensitively: no change
  EXPECT_EQ(form_->WmMonitor, 1);
  Send(TextChannelRecords("WMMON=OFF"));
  EXPECT_EQ(form_->WmMonitor, 0);
  // Every sender writes into the one line: two connections complete "WMMON=ON" together.
  Send({{kWmMonText, 'W', 0}, {kWmMonText, 'M', 0}, {kWmMonText, 'M', 0}});
  EXPECT_EQ(form_->MonTextLine, "WMM");
  Send(TextChannelRecords("ON=ON"));
  EXPECT_EQ(form_->WmMonitor, 1);
  // A record of an unknown message is answered 0 and leaves the line alone.
  EXPECT_EQ(Send({{0x406, 'Q', 0}}), std::vector<uint8_t>{0});
  EXPECT_EQ(form_->MonTextLine, "");

  form_->StopControlChannel();
  EXPECT_FALSE(std::filesystem::exists(ControlSocketPath()));
}

TEST_F(WindowMessages, TextLineKeepsAtMost254Characters) {
  for (int i = 0; i < 254; ++i) EXPECT_TRUE(form_->WMUserText('x'));
  EXPECT_FALSE(form_->WMUserText('y'));  // dropped
  EXPECT_EQ(form_->MonTextLine, std::string(254, 'x'));
  // Only the low 16 bits carry the character, and of those the low 8 go into the line.
  EXPECT_TRUE(form_->WMUserText(0xABCD000A));
  EXPECT_EQ(form_->MonTextLine, "");
  form_->WMUserText(0x0141);
  EXPECT_EQ(form_->MonTextLine, "A");
}

TEST_F(WindowMessages, LoaderRecordsForOtherPortsAreIgnored) {
  form_->StartControlChannel();
  ASSERT_EQ(form_->ControlChannelStatus, "");
  // No unit is connected: releasing or resetting any port changes nothing.
  EXPECT_EQ(Send({{kWmBootloader, 3, kBlReleasePort}, {kWmBootloader, 3, kBlResetRequest}}),
            (std::vector<uint8_t>{0, 0}));
  EXPECT_EQ(form_->Request, 0);
  EXPECT_EQ(form_->BootloaderPort, -1);

  // The loader holds COM7: giving back COM8, or with another code, keeps it released.
  form_->BootloaderPort = 7;
  form_->Com.LinkEnabled = 0;
  EXPECT_EQ(Send({{kWmBootloader, 8, kBlPortReturned},
                  {kWmBootloader, 7, kBlReleasePort},
                  {0x404, 7, kBlPortReturned}}),
            (std::vector<uint8_t>{0, 0, 0}));
  EXPECT_EQ(form_->BootloaderPort, 7);
  EXPECT_EQ(Send({{kWmBootloader, 7, kBlPortReturned}}), std::vector<uint8_t>{1});
  EXPECT_EQ(form_->BootloaderPort, -1);
  // Once given back, the same message finds nothing to do.
  EXPECT_EQ(Send({{kWmBootloader, 7, kBlPortReturned}}), std::vector<uint8_t>{0});
}

TEST_F(WindowMessages, ChannelStaysOffWithoutAPrivateFolder) {
  unsetenv("XDG_RUNTIME_DIR");
  form_->StartControlChannel();
  EXPECT_NE(form_->ControlChannelStatus.find("XDG_RUNTIME_DIR"), std::string::npos);
  EXPECT_EQ(form_->ControlChannel, nullptr);
}

struct LoaderCase {
  const char* name;
  int connected, lent;
  uint32_t wParam, lParam;
  bool release, reset, reconnect;
};

TEST(BootloaderMessageActions, FollowTheConnectedAndTheLentPort) {
  const LoaderCase cases[] = {
      {"release the connected port", 3, -1, 3, kBlReleasePort, true, false, false},
      {"reset then release", 3, -1, 3, kBlResetRequest, false, true, false},
      {"release another port", 3, -1, 4, kBlReleasePort, false, false, false},
      {"reset another port", 3, -1, 4, kBlResetRequest, false, false, false},
      {"nothing connected", 0, -1, 0, kBlReleasePort, false, false, false},
      {"give back the lent port", 0, 3, 3, kBlPortReturned, false, false, true},
      {"give back another port", 0, 3, 4, kBlPortReturned, false, false, false},
      {"give back while nothing is lent", 3, -1, 3, kBlPortReturned, false, false, false},
      // 0xFFFFFFFF read as a signed number would be -1, the "nothing lent" value.
      {"port -1 while nothing is lent", 0, -1, 0xFFFFFFFF, kBlPortReturned, false, false, false},
      {"unknown code", 3, 3, 3, 0x7FFFFFA3, false, false, false},
      {"port above 255", 259, 259, 259, kBlReleasePort, false, false, false},
  };
  for (const LoaderCase& c : cases) {
    const BootloaderActions a = BootloaderMessageActions(c.connected, c.lent, c.wParam, c.lParam);
    EXPECT_EQ(a.release, c.release) << c.name;
    EXPECT_EQ(a.reset, c.reset) << c.name;
    EXPECT_EQ(a.reconnect, c.reconnect) << c.name;
  }
}

// Drops the URLs on the window as the desktop would.
bool Drop(TMainForm& form, const QList<QUrl>& urls) {
  QMimeData mime;
  mime.setUrls(urls);
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&form, &enter);
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&form, &drop);
  return enter.isAccepted();
}

TEST_F(WindowMessages, DropOpensTheFirstIgnFileAsItIsNamed) {
  const std::string dir = config_.Str() + "/My Sets";
  const QString qdir = QString::fromStdString(dir);
  std::filesystem::create_directories(dir);
  // B.IGN holds the window's image with another base advance.
  ParamImage image = form_->Params;
  image[3] = static_cast<uint8_t>(image[3] == 21 ? 22 : 21);
  std::ofstream(dir + "/B.IGN", std::ios::binary) << WriteIgnFile(image, IgnFileTexts{});
  EXPECT_TRUE(
      Drop(*form_, {QUrl::fromLocalFile(qdir + "/a.txt"), QUrl::fromLocalFile(qdir + "/B.IGN"),
                    QUrl::fromLocalFile(qdir + "/c.ign")}));
  EXPECT_EQ(form_->DroppedFilePath, dir + "/B.IGN");
  EXPECT_EQ(form_->Params[3], image[3]);  // opened under its own, upper-case name
  EXPECT_EQ(form_->CurrentFile, dir + "/B.IGN");
  EXPECT_EQ(form_->OpenDialogName(), dir + "/B.IGN");
  EXPECT_EQ(form_->SaveDialogName(), dir + "/B.IGN");
}

TEST_F(WindowMessages, DropWithoutALocalIgnFileOpensNothing) {
  EXPECT_FALSE(Drop(*form_, {QUrl("https://example.com/remote.ign")}));
  Drop(*form_, {QUrl::fromLocalFile("/tmp/notes.txt"), QUrl::fromLocalFile("/tmp/x.igna"),
                QUrl::fromLocalFile("/tmp/ign")});
  EXPECT_EQ(form_->DroppedFilePath, "");

  // A remote address before a local file is passed over.
  Drop(*form_, {QUrl("https://example.com/remote.ign"), QUrl::fromLocalFile("/tmp/x.Ign")});
  EXPECT_EQ(form_->DroppedFilePath, "/tmp/x.Ign");
}

TEST_F(WindowMessages, LongDroppedPathIsKeptWhole) {
  std::string name = "/tmp";
  while (name.size() < 600) name += "/a-long-folder-name";
  name += "/set.ign";
  form_->WMDropFiles({"ign", name});  // three characters: skipped
  EXPECT_EQ(form_->DroppedFilePath, name);
}

TEST(IgnExtension, IsComparedInAnyLetterCase) {
  for (const char* yes : {".ign", "a.IGN", "/x/B.iGn", "x.ign"})
    EXPECT_TRUE(HasIgnExtension(yes)) << yes;
  for (const char* no : {"ign", "", "a.ig", "a.ignx", "a_ign", "a.\xC3\xADgn"})
    EXPECT_FALSE(HasIgnExtension(no)) << no;
}
}  // namespace
