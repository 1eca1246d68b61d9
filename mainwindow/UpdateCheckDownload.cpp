// The download of the update description: address and reply checks, the request, and one
// transfer run on the calling thread.
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QSslConfiguration>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "mainwindow/UpdateCheck.h"

bool IsSecureTransferUrl(const QUrl& url) {
  return url.isValid() && url.scheme() == "https" && !url.host().isEmpty() &&
         url.userInfo().isEmpty();
}

std::optional<QUrl> PatchInfoUrl(const std::string& updateBase) {
  const QUrl base(QString::fromStdString(updateBase), QUrl::StrictMode);
  if (!IsSecureTransferUrl(base) || base.hasQuery() || base.hasFragment()) return std::nullopt;
  QString path = base.path();
  while (path.endsWith('/')) path.chop(1);
  QUrl url = base;
  url.setPath(path + kPatchInfoPath);
  if (!IsSecureTransferUrl(url)) return std::nullopt;
  return url;
}

QNetworkRequest BuildPatchInfoRequest(const QUrl& url, const PatchDownloadConfig& config) {
  QNetworkRequest request(url);
  request.setRawHeader("Accept", kPatchAccept);
  request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kPatchUserAgent));
  // Redirects are followed, but never from https to plain http.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(config.maxRedirects);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setTransferTimeout(config.idleTimeoutMs);

  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setProtocol(QSsl::TlsV1_2OrLater);
  tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
  if (!config.trustedRoots.isEmpty()) tls.setCaCertificates(config.trustedRoots);
  request.setSslConfiguration(tls);
  return request;
}

PatchDownloadStatus CheckPatchReply(const PatchReplyFacts& facts, qint64 maxBytes) {
  using S = PatchDownloadStatus;
  // Our own reasons for ending a transfer come first: the errors they cause are their effect.
  if (facts.stopped) return S::Stopped;
  if (facts.overCap || facts.receivedBytes > maxBytes || facts.declaredLength > maxBytes)
    return S::TooLarge;
  if (facts.timedOut) return S::TimedOut;
  switch (facts.error) {
    case QNetworkReply::NoError:
      break;
    case QNetworkReply::InsecureRedirectError:
      return S::InsecureRedirect;
    case QNetworkReply::SslHandshakeFailedError:
      return S::TlsError;
    // The idle time-out of the request ends the transfer as a cancel.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
      return S::TimedOut;
    default:
      if (facts.sslErrors) return S::TlsError;
      return facts.httpStatus >= 400 ? S::HttpError : S::NetworkError;
  }
  if (facts.sslErrors) return S::TlsError;
  // Whatever Qt did on the way, the answer must have come over https with TLS 1.2 or later.
  if (!IsSecureTransferUrl(facts.finalUrl)) return S::InsecureRedirect;
  if (facts.tlsProtocol != QSsl::TlsV1_2 && facts.tlsProtocol != QSsl::TlsV1_3) return S::TlsError;
  if (facts.httpStatus < 200 || facts.httpStatus > 299) return S::HttpError;
  if (facts.receivedBytes == 0) return S::Empty;
  return S::Ok;
}

PatchDownloadResult FetchPatchInfo(const PatchDownloadConfig& config,
                                   const std::function<bool()>& stopRequested) {
  PatchDownloadResult result;
  const std::optional<QUrl> url = PatchInfoUrl(config.updateBase);
  if (!url) {
    result.status = PatchDownloadStatus::BadAddress;
    return result;
  }
  if (stopRequested && stopRequested()) {
    result.status = PatchDownloadStatus::Stopped;
    return result;
  }

  // Everything below lives on this thread and is gone when the function returns; the reply is
  // declared after the manager so that it is destroyed first.
  QNetworkAccessManager manager;
  manager.setAutoDeleteReplies(false);
  QEventLoop loop;
  PatchReplyFacts facts;
  QByteArray body;
  std::unique_ptr<QNetworkReply> reply(manager.get(BuildPatchInfoRequest(*url, config)));
  QNetworkReply* r = reply.get();

  // Read at most one byte beyond the cap: that byte is enough to know the body is too large.
  // The cap itself is kept in a range where that byte cannot overflow.
  const qint64 cap = std::clamp<qint64>(config.maxBytes, 0, qint64(1) << 30);
  auto take = [&] {
    if (facts.overCap) return;
    body += r->read(cap + 1 - body.size());
    if (body.size() > cap) {
      facts.overCap = true;
      r->abort();
    }
  };
  QObject::connect(r, &QNetworkReply::metaDataChanged, [&] {
    const QVariant length = r->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > cap && !facts.overCap) {
      facts.declaredLength = length.toLongLong();
      facts.overCap = true;
      r->abort();
    }
  });
  QObject::connect(r, &QNetworkReply::readyRead, take);
  QObject::connect(r, &QNetworkReply::sslErrors, [&] { facts.sslErrors = true; });
  // The session's protocol is known once the handshake is done; after the connection has
  // closed the reply may no longer tell it.
  QObject::connect(r, &QNetworkReply::encrypted,
                   [&] { facts.tlsProtocol = r->sslConfiguration().sessionProtocol(); });
  QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);

  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (stopRequested && stopRequested() && !r->isFinished()) {
      facts.stopped = true;
      r->abort();
    }
  });
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, [&] {
    if (r->isFinished()) return;
    facts.timedOut = true;
    r->abort();
  });
  poll.start();
  deadline.start(config.totalTimeoutMs);
  if (!r->isFinished()) loop.exec();
  poll.stop();
  deadline.stop();

  if (r->isOpen()) take();
  facts.error = r->error();
  facts.httpStatus = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  facts.finalUrl = r->url();
  if (facts.tlsProtocol == QSsl::UnknownProtocol)
    facts.tlsProtocol = r->sslConfiguration().sessionProtocol();
  if (facts.declaredLength < 0) {
    const QVariant length = r->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid()) facts.declaredLength = length.toLongLong();
  }
  facts.receivedBytes = body.size();

  result.status = CheckPatchReply(facts, cap);
  if (result.status == PatchDownloadStatus::Ok) result.body = body;
  return result;
}
