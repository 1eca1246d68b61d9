// The update thread left alone while real time passes: it never connects to the update server
// unless a download is asked for.
#include <gtest/gtest.h>

#include <QSslSocket>
#include <QTest>
#include <cstdlib>
#include <string>

#include "LocalHttpsServer.h"
#include "TestCertificates.h"
#include "mainwindow/TMainForm.h"
#include "support/TempDir.h"

TEST(UpdateThreadIdle, DownloadsNothingUnaskedWhileTimePasses) {
  if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend";
  TempDir config;
  setenv("XDG_CONFIG_HOME", config.Str().c_str(), 1);
  LocalHttpsServer server(kLoopbackCert, kLoopbackCertKey);
  server.response = HttpResponse(200, "<?xml version=\"1.0\"?><patch number=\"3\"/>");
  TMainForm form;
  form.Timer1->stop();  // no port is probed; only the thread and the real time run
  form.Web.UpdateBase = "https://127.0.0.1:" + std::to_string(server.Port());
  form.UpdateDownload.trustedRoots = {QSslCertificate(QByteArray(kLoopbackCert), QSsl::Pem)};
  form.StartUpdateThread();
  // Absence cannot be waited for by a condition: this is a fixed stretch of real time, a dozen
  // of the thread's 50 ms waits, with this thread's events served meanwhile.
  QTest::qWait(600);
  EXPECT_EQ(server.connections, 0);
  EXPECT_EQ(form.UpdateState.load(), 0);
  EXPECT_TRUE(form.PatchInfo.isEmpty());

  // The same server is reached at once when asked, so the silence above was the thread's.
  form.RequestPatchInfo();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.UpdateState.load() == 2; }, 20000));
  EXPECT_EQ(server.connections, 1);
  form.close();
}
