#include "ui/SingleInstance.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include "session/ProgramPaths.h"

namespace tavrenol {
namespace {
constexpr char kActivate[] = "activate\n";
// Followed by a UTF-8 path and a newline; paths with a newline are not
// passed on.
constexpr char kOpen[] = "open ";
// A path longer than any the system accepts ends the conversation.
constexpr qint64 kMaxLine = 64 * 1024;

// Whether the process at the other end of a connected local socket runs as
// this user: for the listener, as it was when it began to listen.
bool PeerIsThisUser(qintptr descriptor) {
  struct ucred peer {};
  socklen_t size = sizeof peer;
  return descriptor >= 0 &&
         ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
         size == sizeof peer && peer.uid == ::geteuid();
}

bool OwnedByThisUser(const QString& file) {
  struct stat st {};
  return ::lstat(QFile::encodeName(file).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
         st.st_uid == ::geteuid();
}

QString OneName(QString key) {
  for (QChar& c : key) {
    const char16_t u = c.unicode();
    const bool kept = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                      u == '-' || u == '_' || u == '.';
    if (!kept) c = '_';
  }
  // Neither empty nor "." or "..", nor a hidden file.
  if (key.isEmpty() || key.startsWith('.')) key.prepend('_');
  return key;
}
}  // namespace

QString SingleInstance::DefaultKey() {
  const QString override = qEnvironmentVariable("TAVRENOL_INSTANCE_KEY");
  if (!override.isEmpty()) return OneName(override);
  QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
  return OneName(display.isEmpty() ? QString("tavrenol") : "tavrenol-" + display);
}

QString SingleInstance::DefaultFolder() {
  return QFile::decodeName(RuntimeFolder().c_str());
}

SingleInstance::SingleInstance(QString key, QString folder, QObject* parent)
    : QObject(parent), key_(OneName(std::move(key))), folder_(std::move(folder)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockPath() const {
  return folder_.isEmpty() ? QString() : QDir(folder_).filePath(key_ + ".lock");
}

QString SingleInstance::socketPath() const {
  return folder_.isEmpty() ? QString() : QDir(folder_).filePath(key_);
}

bool SingleInstance::claim() {
  if (folder_.isEmpty()) {
    qWarning("Tavrenol: no private runtime folder for the single-instance lock; this copy runs unguarded");
    return true;
  }
  // The lock file decides who is first, atomically and with stale locks of
  // crashed copies taken over; the socket only carries the request.
  lock_ = std::make_unique<QLockFile>(lockPath());
  lock_->setStaleLockTime(0);
  bool locked = lock_->tryLock(0);
  if (!locked && lock_->error() == QLockFile::LockFailedError) {
    // Whatever process it names, a lock this user did not make marks no
    // copy of this user's.
    if (OwnedByThisUser(lockPath())) return false;
    QFile::remove(lockPath());
    locked = lock_->tryLock(0);
  }
  if (!locked) {
    qWarning("Tavrenol: cannot take the single-instance lock %s; this copy runs unguarded",
             qPrintable(lockPath()));
    lock_.reset();
  }
  listen();
  return true;
}

void SingleInstance::listen() {
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left behind by a copy that crashed would block listening.
  QLocalServer::removeServer(socketPath());
  if (!server_->listen(socketPath())) {
    qWarning("Tavrenol: cannot listen at %s (%s); later copies will not find this one",
             qPrintable(socketPath()), qPrintable(server_->errorString()));
    return;
  }
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* s = server_->nextPendingConnection()) {
      // Only a copy of this user's may ask anything.
      if (!PeerIsThisUser(s->socketDescriptor())) {
        s->abort();
        s->deleteLater();
        continue;
      }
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
  if (folder_.isEmpty()) return false;
  // The first copy may be starting up still: give it a moment to listen.
  QElapsedTimer waited;
  waited.start();
  QLocalSocket socket;
  for (;;) {
    socket.connectToServer(socketPath());
    if (socket.waitForConnected(500)) break;
    if (waited.elapsed() > 2000) return false;
    QThread::msleep(50);
  }
  // The name of the file is the person's business: never tell it to a
  // listener of another user's.
  if (!PeerIsThisUser(socket.socketDescriptor())) {
    qWarning("Tavrenol: the socket %s is not this user's; nothing was sent to it", qPrintable(socketPath()));
    socket.abort();
    return false;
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
