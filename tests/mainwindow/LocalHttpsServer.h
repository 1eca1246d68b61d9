#pragma once
// A tiny HTTP server on 127.0.0.1 for the update-check tests, with TLS (from the certificates
// in TestCertificates.h) or without. It lives on the test's main thread; the client runs on
// another thread while the test pumps this thread's events. Each connection reads one request
// and answers it with the canned response (or not at all, when silent).
#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

class LocalHttpsServer : public QTcpServer {
 public:
  // certificatePem empty: plain HTTP.
  LocalHttpsServer(const char* certificatePem, const char* keyPem);
  quint16 Port() const { return serverPort(); }

  QByteArray response;  // written whole after the request; nothing when silent
  bool silent = false;  // accept, read, never answer

  int connections = 0;         // TCP connections accepted
  QList<QByteArray> requests;  // each request's head, up to the blank line

 protected:
  void incomingConnection(qintptr descriptor) override;

 private:
  QSslCertificate certificate_;
  QSslKey key_;
};

// The canned response: status line, Content-Length (unless omitted) and the body.
QByteArray HttpResponse(int status, const QByteArray& body, bool withLength = true,
                        const QByteArray& extraHeaders = {});
