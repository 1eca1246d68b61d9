#pragma once
// Fetching the update description "/zdroj/patch.xml" from the update server. The pieces are
// plain functions so that the request, the address checks and the reply checks can be tested
// without a network; FetchPatchInfo puts them together and runs one download on the calling
// thread, with a network manager and an event loop of its own. The window's update-thread
// members (TMainForm.h) use the thread and atomic types included here.
#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "mainwindow/WebAddresses.h"

inline constexpr const char* kPatchInfoPath = "/zdroj/patch.xml";
inline constexpr const char* kPatchAccept =
    "text/xml,text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
inline constexpr const char* kPatchUserAgent = "Mozilla/3.0 (compatible; Indy Library)";

struct PatchDownloadConfig {
  // https://host[:port][/prefix]; the description is fetched from <base>/zdroj/patch.xml.
  std::string updateBase = WebAddresses{}.UpdateBase;
  // The certificates to trust in place of the system's roots; empty means the system's roots.
  QList<QSslCertificate> trustedRoots;
  // The description is a small text; a larger body is refused rather than held in memory.
  qint64 maxBytes = 1 << 20;
  // A transfer that moves no byte for this long (the connection included) is given up.
  int idleTimeoutMs = 4000;
  // And one that has not finished after this long, however slowly it trickles.
  int totalTimeoutMs = 30000;
  int maxRedirects = 5;
};

enum class PatchDownloadStatus {
  None,              // no download has been made
  Ok,                // the body is complete and within the cap
  Empty,             // the server answered with an empty body: nothing is kept
  BadAddress,        // the update address is not an https address with a host
  InsecureRedirect,  // a redirect would have left https
  TlsError,          // handshake failed: certificate, host name or protocol version
  HttpError,         // the server answered with an error status
  NetworkError,      // no connection, connection lost, any other transport failure
  TooLarge,          // the body (or its announced length) exceeds the cap
  TimedOut,          // idle or total time-out
  Stopped,           // the program is shutting down
};

// What a finished reply looked like; FetchPatchInfo fills it in, CheckPatchReply judges it.
struct PatchReplyFacts {
  QNetworkReply::NetworkError error = QNetworkReply::NoError;
  int httpStatus = 0;
  QUrl finalUrl;                                          // after any redirects
  QSsl::SslProtocol tlsProtocol = QSsl::UnknownProtocol;  // of the session that was used
  qint64 declaredLength = -1;                             // Content-Length, -1 when not sent
  qint64 receivedBytes = 0;
  bool sslErrors = false;  // the TLS layer reported a verification error
  bool overCap = false;    // the transfer was cut off at the cap
  bool timedOut = false;   // the total time-out fired
  bool stopped = false;    // the stop request ended the transfer
};

// True for a valid https address with a host and no user name or password in it.
bool IsSecureTransferUrl(const QUrl& url);

// <base>/zdroj/patch.xml, or nothing when the base is not a secure address (or carries a query
// or fragment, which would end up in the middle of the address).
std::optional<QUrl> PatchInfoUrl(const std::string& updateBase);

// The GET request: the Accept and User-Agent headers, redirects only to equally safe addresses,
// TLS 1.2 or later with the peer's certificate and host name verified, the idle time-out.
QNetworkRequest BuildPatchInfoRequest(const QUrl& url, const PatchDownloadConfig& config);

PatchDownloadStatus CheckPatchReply(const PatchReplyFacts& facts, qint64 maxBytes);

struct PatchDownloadResult {
  PatchDownloadStatus status = PatchDownloadStatus::None;
  QByteArray body;  // only when status is Ok
};

// Runs one download on the calling thread; stopRequested is polled every 50 ms and ends the
// transfer when it returns true. Needs a QCoreApplication to exist; any thread may call it.
PatchDownloadResult FetchPatchInfo(const PatchDownloadConfig& config,
                                   const std::function<bool()>& stopRequested);

class TMainForm;
// The update thread's body: 1 at once without a window, else the window's update loop.
int UpdateThreadProc(TMainForm* form, const PatchDownloadConfig& config, std::stop_token stop);
