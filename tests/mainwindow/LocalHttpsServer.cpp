/*
 * Serves canned replies on the loopback interface through Qt signals, so nothing is accepted or
 * answered unless the owning thread runs its event loop. Plain and TLS connections share the same
 * QSslSocket path, because such a socket acts as ordinary TCP until encryption is started. Each
 * socket carries its own request buffer and deletes itself after disconnecting.
 */
#include "LocalHttpsServer.h"

#include <QHostAddress>
#include <QSslSocket>

LocalHttpsServer::LocalHttpsServer(const char* certificatePem, const char* keyPem) {
  if (certificatePem && *certificatePem) {
    certificate_ = QSslCertificate(QByteArray(certificatePem), QSsl::Pem);
    key_ = QSslKey(QByteArray(keyPem), QSsl::Ec, QSsl::Pem);
  }
  // Port 0 lets the system pick a free port, which Port() then reports.
  listen(QHostAddress::LocalHost, 0);
}

void LocalHttpsServer::incomingConnection(qintptr descriptor) {
  ++connections;
  auto* socket = new QSslSocket(this);
  if (!socket->setSocketDescriptor(descriptor)) {
    socket->deleteLater();
    return;
  }
  auto* head = new QByteArray;
  // Tying the buffer to the socket's destruction also frees it when the server is deleted with
  // connections open.
  connect(socket, &QObject::destroyed, [head] { delete head; });
  connect(socket, &QSslSocket::readyRead, socket, [this, socket, head] {
    if (head->contains("\r\n\r\n")) return;  // one request per connection
    *head += socket->readAll();
    // A request may arrive in pieces, so wait for the blank line.
    if (!head->contains("\r\n\r\n")) return;
    requests.append(head->left(head->indexOf("\r\n\r\n")));
    if (silent) return;
    socket->write(response);
    // Qt sends the pending bytes before it closes.
    socket->disconnectFromHost();
  });
  connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
  if (!certificate_.isNull()) {
    socket->setLocalCertificate(certificate_);
    socket->setPrivateKey(key_);
    socket->setProtocol(QSsl::TlsV1_2OrLater);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    socket->startServerEncryption();
  }
}

QByteArray HttpResponse(int status, const QByteArray& body, bool withLength,
                        const QByteArray& extraHeaders) {
  QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n";
  out += "Content-Type: text/xml\r\nConnection: close\r\n";
  if (withLength) out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
  out += extraHeaders;
  out += "\r\n";
  out += body;
  return out;
}
