#include "ui/SingleInstance.h"

#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace tavrenol {
namespace {
constexpr char kActivate[] = "activate\n";
// Followed by a UTF-8 path and a newline; paths with a newline are not
// passed on.
constexpr char kOpen[] = "open ";
// A path longer than any the system accepts ends the conversation.
constexpr qint64 kMaxLine = 64 * 1024;
}  // namespace

QString SingleInstance::DefaultKey() {
  const QString override = qEnvironmentVariable("TAVRENOL_INSTANCE_KEY");
  if (!override.isEmpty()) return override;
  QString user = qEnvironmentVariable("USER");
  if (user.isEmpty()) user = QString::number(::getuid());
  return "Tavrenol-" + user;
}

SingleInstance::SingleInstance(QString key, QObject* parent) : QObject(parent), key_(std::move(key)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim() {
  // The lock file decides who is first, atomically and with stale locks of
  // crashed copies taken over; the socket only carries the request.
  lock_ = std::make_unique<QLockFile>(QDir::temp().filePath(key_ + ".lock"));
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(0)) {
    listen();
    return true;
  }
  if (lock_->error() == QLockFile::LockFailedError) return false;
  // The lock cannot be made at all (no temporary folder, say): run anyway.
  lock_.reset();
  listen();
  return true;
}

void SingleInstance::listen() {
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left behind by a copy that crashed would block listening.
  QLocalServer::removeServer(key_);
  if (!server_->listen(key_)) return;
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* s = server_->nextPendingConnection()) {
      connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      s->setReadBufferSize(kMaxLine);
      connect(s, &QLocalSocket::readyRead, this, [this, s] {
        while (s->canReadLine()) {
          const QByteArray line = s->readLine(kMaxLine);
          if (line == kActivate) {
            emit activationRequested();
          } else if (line.startsWith(kOpen) && line.endsWith('\n')) {
            const QString path = QString::fromUtf8(line.mid(int(sizeof kOpen) - 1).chopped(1));
            if (QDir::isAbsolutePath(path)) emit openRequested(path);
          }
        }
        if (s->bytesAvailable() >= kMaxLine) s->abort();
      });
    }
  });
}

bool SingleInstance::activateRunning(const QString& path) {
  // The first copy may be starting up still: give it a moment to listen.
  QElapsedTimer waited;
  waited.start();
  QLocalSocket socket;
  for (;;) {
    socket.connectToServer(key_);
    if (socket.waitForConnected(500)) break;
    if (waited.elapsed() > 2000) return false;
    QThread::msleep(50);
  }
  QByteArray request(kActivate);
  // Relative to this copy's folder, which the running copy does not share.
  const QString absolute = path.isEmpty() ? QString() : QDir::current().absoluteFilePath(path);
  if (!absolute.isEmpty() && !absolute.contains('\n')) request += kOpen + absolute.toUtf8() + '\n';
  socket.write(request);
  const bool sent = socket.waitForBytesWritten(1000);
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(500);
  return sent;
}

}  // namespace tavrenol
