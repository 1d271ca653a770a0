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
}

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
      connect(s, &QLocalSocket::readyRead, this, [this, s] {
        if (s->canReadLine() && s->readLine() == kActivate) emit activationRequested();
      });
    }
  });
}

bool SingleInstance::activateRunning() {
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
  socket.write(kActivate);
  const bool sent = socket.waitForBytesWritten(1000);
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(500);
  return sent;
}

}  // namespace tavrenol
