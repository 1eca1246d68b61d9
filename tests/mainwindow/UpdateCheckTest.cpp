#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTest>
#include <atomic>
#include <cstdlib>
#include <thread>

#include "LocalHttpsServer.h"
#include "TestCertificates.h"
#include "mainwindow/TMainForm.h"
#include "mainwindow/UpdateCheck.h"
#include "support/TempDir.h"
#include "support/ThreadSleep.h"

namespace {
using S = PatchDownloadStatus;

QSslCertificate Cert(const char* pem) {
  return QSslCertificate(QByteArray(pem), QSsl::Pem);
}

std::string Base(const LocalHttpsServer& server, const char* scheme = "https") {
  return std::string(scheme) + "://127.0.0.1:" + std::to_string(server.Port());
}

// Runs one download on its own thread while this thread serves the local server.
PatchDownloadResult FetchOffThread(const PatchDownloadConfig& config,
                                   std::atomic<bool>* stop = nullptr) {
  std::atomic<bool> done{false};
  std::atomic<bool> giveUp{false};
  PatchDownloadResult result;
  std::thread worker([&] {
    result = FetchPatchInfo(config, [&] { return giveUp.load() || (stop && stop->load()); });
    done.store(true);
  });
  const bool finished = QTest::qWaitFor([&] { return done.load(); }, 20000);
  giveUp.store(true);
  worker.join();
  EXPECT_TRUE(finished) << "the download did not end by itself";
  return result;
}

class UpdateDownload : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend";
    config.updateBase = Base(server);
    config.trustedRoots = {Cert(kLoopbackCert)};
    config.idleTimeoutMs = 3000;
    config.totalTimeoutMs = 10000;
  }
  LocalHttpsServer server{kLoopbackCert, kLoopbackCertKey};
  PatchDownloadConfig config;
};

const QByteArray kDescription = "<?xml version=\"1.0\"?><patch number=\"7\"/>";
}  // namespace

TEST(UpdateAddress, OnlySecureBasesMakeAnAddress) {
  struct Case {
    const char* base;
    const char* expected;  // nullptr: refused
  } cases[] = {
      {"https://update.pelmox.example", "https://update.pelmox.example/zdroj/patch.xml"},
      {"https://update.pelmox.example/", "https://update.pelmox.example/zdroj/patch.xml"},
      {"https://127.0.0.1:8443/mirror", "https://127.0.0.1:8443/mirror/zdroj/patch.xml"},
      {"http://update.pelmox.example", nullptr},
      {"ftp://update.pelmox.example", nullptr},
      {"file:///etc/passwd", nullptr},
      {"https://", nullptr},
      {"https://user:secret@update.pelmox.example", nullptr},
      {"https://update.pelmox.example/?x=1", nullptr},
      {"https://update.pelmox.example/#part", nullptr},
      {"update.pelmox.example", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const auto url = PatchInfoUrl(c.base);
    if (c.expected) {
      ASSERT_TRUE(url.has_value()) << c.base;
      EXPECT_EQ(url->toString().toStdString(), c.expected);
    } else {
      EXPECT_FALSE(url.has_value()) << c.base;
    }
  }
}

TEST(UpdateRequest, CarriesHeadersTimeOutsAndStrictTls) {
  PatchDownloadConfig config;
  config.trustedRoots = {Cert(kLoopbackCert)};
  const QNetworkRequest request = BuildPatchInfoRequest(*PatchInfoUrl(config.updateBase), config);
  EXPECT_EQ(request.url().path(), "/zdroj/patch.xml");
  EXPECT_EQ(request.rawHeader("Accept"),
            "text/xml,text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
  EXPECT_EQ(request.header(QNetworkRequest::UserAgentHeader).toByteArray(),
            "Mozilla/3.0 (compatible; Indy Library)");
  EXPECT_EQ(request.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(),
            QNetworkRequest::NoLessSafeRedirectPolicy);
  EXPECT_EQ(request.maximumRedirectsAllowed(), 5);
  EXPECT_EQ(request.transferTimeout(), 4000);
  const QSslConfiguration tls = request.sslConfiguration();
  EXPECT_EQ(tls.protocol(), QSsl::TlsV1_2OrLater);
  EXPECT_EQ(tls.peerVerifyMode(), QSslSocket::VerifyPeer);
  EXPECT_EQ(tls.caCertificates(), config.trustedRoots);  // replaces the system's roots
}

TEST(UpdateRequest, WithoutOwnRootsTrustsTheSystemRoots) {
  PatchDownloadConfig config;
  const QNetworkRequest request = BuildPatchInfoRequest(*PatchInfoUrl(config.updateBase), config);
  EXPECT_EQ(request.sslConfiguration().caCertificates(),
            QSslConfiguration::defaultConfiguration().caCertificates());
}

TEST(UpdateReplyCheck, JudgesEveryWayATransferEnds) {
  const QUrl secure("https://update.pelmox.example/zdroj/patch.xml");
  auto good = [&] {
    PatchReplyFacts f;
    f.httpStatus = 200;
    f.finalUrl = secure;
    f.tlsProtocol = QSsl::TlsV1_3;
    f.declaredLength = 10;
    f.receivedBytes = 10;
    return f;
  };
  struct Case {
    const char* name;
    void (*change)(PatchReplyFacts&);
    S expected;
  } cases[] = {
      {"complete", [](PatchReplyFacts&) {}, S::Ok},
      {"TLS 1.2", [](PatchReplyFacts& f) { f.tlsProtocol = QSsl::TlsV1_2; }, S::Ok},
      {"no TLS session", [](PatchReplyFacts& f) { f.tlsProtocol = QSsl::UnknownProtocol; },
       S::TlsError},
      {"ended on http", [](PatchReplyFacts& f) { f.finalUrl = QUrl("http://x.example/p"); },
       S::InsecureRedirect},
      {"redirect refused",
       [](PatchReplyFacts& f) { f.error = QNetworkReply::InsecureRedirectError; },
       S::InsecureRedirect},
      {"handshake", [](PatchReplyFacts& f) { f.error = QNetworkReply::SslHandshakeFailedError; },
       S::TlsError},
      {"ssl errors reported", [](PatchReplyFacts& f) { f.sslErrors = true; }, S::TlsError},
      {"404",
       [](PatchReplyFacts& f) {
         f.error = QNetworkReply::ContentNotFoundError;
         f.httpStatus = 404;
       },
       S::HttpError},
      {"304 without error", [](PatchReplyFacts& f) { f.httpStatus = 304; }, S::HttpError},
      {"refused", [](PatchReplyFacts& f) { f.error = QNetworkReply::ConnectionRefusedError; },
       S::NetworkError},
      {"idle time-out", [](PatchReplyFacts& f) { f.error = QNetworkReply::OperationCanceledError; },
       S::TimedOut},
      {"total time-out",
       [](PatchReplyFacts& f) {
         f.timedOut = true;
         f.error = QNetworkReply::OperationCanceledError;
       },
       S::TimedOut},
      {"stopped",
       [](PatchReplyFacts& f) {
         f.stopped = true;
         f.error = QNetworkReply::OperationCanceledError;
       },
       S::Stopped},
      {"cut at the cap",
       [](PatchReplyFacts& f) {
         f.overCap = true;
         f.error = QNetworkReply::OperationCanceledError;
       },
       S::TooLarge},
      {"announced too long", [](PatchReplyFacts& f) { f.declaredLength = 101; }, S::TooLarge},
      {"received too much", [](PatchReplyFacts& f) { f.receivedBytes = 101; }, S::TooLarge},
      {"exactly the cap",
       [](PatchReplyFacts& f) {
         f.declaredLength = 100;
         f.receivedBytes = 100;
       },
       S::Ok},
      {"empty body",
       [](PatchReplyFacts& f) {
         f.declaredLength = 0;
         f.receivedBytes = 0;
       },
       S::Empty},
  };
  for (const Case& c : cases) {
    PatchReplyFacts facts = good();
    c.change(facts);
    EXPECT_EQ(CheckPatchReply(facts, 100), c.expected) << c.name;
  }
}

TEST_F(UpdateDownload, TrustedServerDeliversTheDescription) {
  server.response = HttpResponse(200, kDescription);
  const PatchDownloadResult result = FetchOffThread(config);
  EXPECT_EQ(result.status, S::Ok);
  EXPECT_EQ(result.body, kDescription);
  ASSERT_EQ(server.requests.size(), 1);
  const QByteArray head = server.requests.front();
  EXPECT_TRUE(head.startsWith("GET /zdroj/patch.xml HTTP/1.1\r\n")) << head.toStdString();
  EXPECT_TRUE(head.contains("\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)"));
  EXPECT_TRUE(head.contains(
      "\r\nAccept: text/xml,text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"));
}

TEST_F(UpdateDownload, CertificateChecksRefuseTheServer) {
  LocalHttpsServer otherHost(kOtherHostCert, kOtherHostCertKey);
  otherHost.response = server.response = HttpResponse(200, kDescription);
  struct Case {
    const char* name;
    LocalHttpsServer* server;
    QList<QSslCertificate> roots;
  } cases[] = {
      {"untrusted certificate", &server, {Cert(kOtherHostCert)}},
      {"system roots only", &server, {}},
      {"trusted, but for another host", &otherHost, {Cert(kOtherHostCert)}},
  };
  for (const Case& c : cases) {
    config.updateBase = Base(*c.server);
    config.trustedRoots = c.roots;
    const PatchDownloadResult result = FetchOffThread(config);
    EXPECT_EQ(result.status, S::TlsError) << c.name;
    EXPECT_TRUE(result.body.isEmpty()) << c.name;
    EXPECT_TRUE(c.server->requests.isEmpty()) << c.name << ": a request went out";
  }
}

TEST_F(UpdateDownload, ErrorStatusAndEmptyBodyKeepNoBytes) {
  server.response = HttpResponse(404, "not here");
  EXPECT_EQ(FetchOffThread(config).status, S::HttpError);
  server.response = HttpResponse(200, "");
  const PatchDownloadResult empty = FetchOffThread(config);
  EXPECT_EQ(empty.status, S::Empty);
  EXPECT_TRUE(empty.body.isEmpty());
}

TEST_F(UpdateDownload, BodyOverTheCapIsRefused) {
  config.maxBytes = 100;
  const QByteArray big(1000, 'x');
  server.response = HttpResponse(200, big);  // announced
  EXPECT_EQ(FetchOffThread(config).status, S::TooLarge);
  server.response = HttpResponse(200, big, false);  // only seen while it arrives
  const PatchDownloadResult unannounced = FetchOffThread(config);
  EXPECT_EQ(unannounced.status, S::TooLarge);
  EXPECT_TRUE(unannounced.body.isEmpty());
  server.response = HttpResponse(200, QByteArray(100, 'y'), false);
  const PatchDownloadResult atCap = FetchOffThread(config);
  EXPECT_EQ(atCap.status, S::Ok);
  EXPECT_EQ(atCap.body.size(), 100);
}

TEST_F(UpdateDownload, RedirectToPlainHttpIsNotFollowed) {
  LocalHttpsServer plain(nullptr, nullptr);
  plain.response = HttpResponse(200, kDescription);
  server.response = HttpResponse(
      302, "", true, "Location: " + QByteArray::fromStdString(Base(plain, "http")) + "/x\r\n");
  const PatchDownloadResult result = FetchOffThread(config);
  EXPECT_EQ(result.status, S::InsecureRedirect);
  EXPECT_TRUE(result.body.isEmpty());
  QCoreApplication::processEvents();
  EXPECT_EQ(plain.connections, 0);
}

TEST_F(UpdateDownload, PlainHttpBaseIsRefusedWithoutConnecting) {
  LocalHttpsServer plain(nullptr, nullptr);
  plain.response = HttpResponse(200, kDescription);
  config.updateBase = Base(plain, "http");
  const PatchDownloadResult result = FetchPatchInfo(config, {});
  EXPECT_EQ(result.status, S::BadAddress);
  QCoreApplication::processEvents();
  EXPECT_EQ(plain.connections, 0);
}

TEST_F(UpdateDownload, SilentServerRunsIntoTheTimeOuts) {
  server.silent = true;
  config.idleTimeoutMs = 300;  // nothing moves: the idle time-out ends it
  config.totalTimeoutMs = 60000;
  EXPECT_EQ(FetchOffThread(config).status, S::TimedOut);
  config.idleTimeoutMs = 60000;  // only the total time-out is left
  config.totalTimeoutMs = 300;
  EXPECT_EQ(FetchOffThread(config).status, S::TimedOut);
}

TEST_F(UpdateDownload, StopRequestEndsAStalledTransfer) {
  server.silent = true;
  config.idleTimeoutMs = 60000;
  config.totalTimeoutMs = 60000;
  std::atomic<bool> stop{false};
  std::atomic<bool> done{false};
  PatchDownloadResult result;
  std::thread worker([&] {
    result = FetchPatchInfo(config, [&] { return stop.load(); });
    done.store(true);
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return !server.requests.isEmpty(); }, 10000));
  stop.store(true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 5000));
  stop.store(true);
  worker.join();
  EXPECT_EQ(result.status, S::Stopped);
}

// ---- The window's update thread ----

namespace {
class UpdateThread : public ::testing::Test {
 protected:
  void SetUp() override { setenv("XDG_CONFIG_HOME", config_.Str().c_str(), 1); }
  TempDir config_;
};
}  // namespace

TEST_F(UpdateThread, RunsFromStartUpToShutDownWithoutDownloading) {
  TMainForm form;
  form.Timer1->stop();
  EXPECT_TRUE(form.UpdateThreadRunning());
  for (int i = 0; i < 20; ++i) form.Timer1Timer();
  // Until it is asked to download or to stop, the thread sleeps without a time-out.
  if (CanSeeSleepingThreads()) {
    pid_t thread = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (thread = ThreadNamed("update")) != 0; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return SleepsWithoutTimeout(thread); }, 5000));
  }
  EXPECT_EQ(form.UpdateState.load(), 0);
  EXPECT_EQ(form.LastPatchStatus, S::None);
  EXPECT_TRUE(form.PatchInfo.isEmpty());
  form.close();
  EXPECT_FALSE(form.UpdateThreadRunning());
  EXPECT_EQ(form.UpdateQuit.load(), 1);
}

TEST_F(UpdateThread, DownloadsFromTheUpdateServerWhenAsked) {
  if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend";
  LocalHttpsServer server(kLoopbackCert, kLoopbackCertKey);
  server.response = HttpResponse(200, kDescription);
  TMainForm form;
  form.Timer1->stop();
  form.Web.UpdateBase = Base(server);
  form.UpdateDownload.trustedRoots = {Cert(kLoopbackCert)};
  form.StartUpdateThread();  // restarts with the new settings
  EXPECT_TRUE(form.UpdateThreadRunning());
  form.RequestPatchInfo();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.UpdateState.load() == 2; }, 20000));
  EXPECT_EQ(form.LastPatchStatus, S::Ok);
  EXPECT_EQ(form.PatchInfo, kDescription);
  EXPECT_EQ(server.requests.size(), 1);

  // A second request works too and makes a fresh download.
  form.RequestPatchInfo();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.UpdateState.load() == 2; }, 20000));
  EXPECT_EQ(form.PatchInfo, kDescription);
  EXPECT_EQ(server.requests.size(), 2);
  form.close();
  EXPECT_FALSE(form.UpdateThreadRunning());
}

TEST_F(UpdateThread, FailedDownloadCountsAsDoneAndKeepsNothing) {
  LocalHttpsServer plain(nullptr, nullptr);
  TMainForm form;
  form.Timer1->stop();
  form.Web.UpdateBase = Base(plain, "http");
  form.StartUpdateThread();
  form.RequestPatchInfo();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.UpdateState.load() == 2; }, 10000));
  EXPECT_EQ(form.LastPatchStatus, S::BadAddress);
  EXPECT_TRUE(form.PatchInfo.isEmpty());
  EXPECT_EQ(plain.connections, 0);
}

TEST_F(UpdateThread, ShutDownDuringADownloadStopsAndJoins) {
  if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend";
  LocalHttpsServer server(kLoopbackCert, kLoopbackCertKey);
  server.silent = true;
  TMainForm form;
  form.Timer1->stop();
  form.Web.UpdateBase = Base(server);
  form.UpdateDownload.trustedRoots = {Cert(kLoopbackCert)};
  form.UpdateDownload.idleTimeoutMs = 60000;
  form.UpdateDownload.totalTimeoutMs = 60000;
  form.StartUpdateThread();
  form.RequestPatchInfo();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests.isEmpty(); }, 10000));
  QElapsedTimer clock;
  clock.start();
  form.close();
  EXPECT_LT(clock.elapsed(), 5000);  // far below the transfer's own time-outs
  EXPECT_FALSE(form.UpdateThreadRunning());
  EXPECT_EQ(form.LastPatchStatus, S::Stopped);
}
