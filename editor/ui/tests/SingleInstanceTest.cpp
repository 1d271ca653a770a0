// The single-instance lock and socket: private to the user, and never a way
// for another local user to stop the editor or learn the person's files.
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "ui/SingleInstance.h"

namespace tavrenol {
namespace {

constexpr uid_t kNobody = 65534;

// Sets environment variables (nullopt: unsets them) for one scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(std::initializer_list<std::pair<const char*, std::optional<QByteArray>>> values) {
    for (const auto& [name, value] : values) {
      saved_.emplace_back(name,
                          qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
      Set(name, value);
    }
  }
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) Set(name, value);
  }

 private:
  static void Set(const char* name, const std::optional<QByteArray>& value) {
    if (value)
      qputenv(name, *value);
    else
      qunsetenv(name);
  }
  std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

bool PrivateToMe(const QString& folder) {
  struct stat st {};
  return ::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
         st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

sockaddr_un Address(const QString& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(path);
  std::memcpy(address.sun_path, name.constData(),
              std::min<std::size_t>(name.size(), sizeof address.sun_path - 1));
  return address;
}

// Runs body in a child process, as nobody when asOther; its status is
// body's. 3: the child could not become nobody.
pid_t Fork(bool asOther, const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (asOther && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
    ::_exit(body());
  }
  return child;
}

}  // namespace

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private slots:
  void theKeyIsOneNamePerDisplay_data() {
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("x");
    QTest::addColumn<QByteArray>("override");
    QTest::addColumn<QString>("key");
    QTest::newRow("wayland first") << QByteArray("wayland-0") << QByteArray(":0") << QByteArray()
                                   << "tavrenol-wayland-0";
    QTest::newRow("x") << QByteArray() << QByteArray(":1") << QByteArray() << "tavrenol-_1";
    QTest::newRow("a display given as a path") << QByteArray("/run/user/1000/wayland-1") << QByteArray()
                                               << QByteArray() << "tavrenol-_run_user_1000_wayland-1";
    QTest::newRow("no display") << QByteArray() << QByteArray() << QByteArray() << "tavrenol";
    QTest::newRow("for tests") << QByteArray("wayland-0") << QByteArray() << QByteArray("copy-2") << "copy-2";
    QTest::newRow("a key that climbs out")
        << QByteArray() << QByteArray() << QByteArray("../../etc/x") << "_.._.._etc_x";
  }
  void theKeyIsOneNamePerDisplay() {
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, x);
    QFETCH(QByteArray, override);
    QFETCH(QString, key);
    const auto value = [](const QByteArray& v) { return v.isEmpty() ? std::nullopt : std::optional(v); };
    const ScopedEnvironment env({{"WAYLAND_DISPLAY", value(wayland)},
                                 {"DISPLAY", value(x)},
                                 {"TAVRENOL_INSTANCE_KEY", value(override)}});
    QCOMPARE(SingleInstance::DefaultKey(), key);
  }

  // In XDG_RUNTIME_DIR when it is private, else in a private folder of the
  // user's in the temporary folder; never under a name in the shared one.
  void theLockAndSocketArePrivate_data() {
    QTest::addColumn<bool>("runtimeSet");
    QTest::addColumn<bool>("runtimePrivate");
    QTest::newRow("runtime folder") << true << true;
    QTest::newRow("no runtime folder") << false << false;
    QTest::newRow("a runtime folder open to others") << true << false;
  }
  void theLockAndSocketArePrivate() {
    QFETCH(bool, runtimeSet);
    QFETCH(bool, runtimePrivate);
    QTemporaryDir runtime;
    QTemporaryDir temp;
    QVERIFY(runtime.isValid() && temp.isValid());
    QCOMPARE(::chmod(QFile::encodeName(runtime.path()).constData(), runtimePrivate ? 0700 : 0705), 0);
    const ScopedEnvironment env(
        {{"XDG_RUNTIME_DIR", runtimeSet ? std::optional(QFile::encodeName(runtime.path())) : std::nullopt},
         {"TMPDIR", QFile::encodeName(temp.path())}});
    SingleInstance instance(QString("tavrenol-private-%1").arg(QCoreApplication::applicationPid()));
    QVERIFY(instance.claim());
    const QString folder =
        runtimePrivate ? runtime.path() : temp.filePath(QString("tavrenol-%1").arg(::geteuid()));
    for (const QString& file : {instance.lockPath(), instance.socketPath()}) {
      QVERIFY2(QFileInfo::exists(file), qPrintable(file));
      QCOMPARE(QFileInfo(file).absolutePath(), folder);
    }
    QVERIFY(PrivateToMe(folder));
  }

  // A listener of another user's on the very socket the editor uses (say,
  // in a folder that let it in) is told nothing; one of the user's own hears
  // the request, so the fixture would leak without the check.
  void aListenerOfAnotherUserIsNotHandedThePath_data() {
    QTest::addColumn<bool>("asOther");
    QTest::newRow("another user") << true;
    QTest::newRow("the same user") << false;
  }
  void aListenerOfAnotherUserIsNotHandedThePath() {
    QFETCH(bool, asOther);
    if (asOther && ::geteuid() != 0) QSKIP("only root can listen as another user");
    QTemporaryDir dir;
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const QString key = "tavrenol-listener";
    SingleInstance later(key, dir.path());
    const sockaddr_un address = Address(later.socketPath());
    int ready[2];
    int heard[2];
    QVERIFY(::pipe(ready) == 0 && ::pipe(heard) == 0);
    const pid_t child = Fork(asOther, [&] {
      const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
      if (server < 0 || ::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
          ::listen(server, 1) != 0)
        return 4;
      ::write(ready[1], "r", 1);
      pollfd waiting{server, POLLIN, 0};
      if (::poll(&waiting, 1, 10000) != 1) return 5;
      const int client = ::accept(server, nullptr, nullptr);
      char received[256];
      ssize_t total = 0;
      for (ssize_t n; (n = ::read(client, received + total, sizeof received - 1 - total)) > 0;) total += n;
      ::write(heard[1], received, static_cast<std::size_t>(total));
      return 0;
    });
    QVERIFY(child > 0);
    ::close(ready[1]);
    ::close(heard[1]);
    char r = 0;
    QCOMPARE(::read(ready[0], &r, 1), ssize_t(1));

    QCOMPARE(later.activateRunning("/home/person/plan.bin"), !asOther);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QByteArray received(256, '\0');
    const ssize_t n = ::read(heard[0], received.data(), received.size());
    received.resize(std::max<ssize_t>(n, 0));
    QCOMPARE(received, asOther ? QByteArray() : QByteArray("activate\nopen /home/person/plan.bin\n"));
    ::close(ready[0]);
    ::close(heard[0]);
  }

  // A client of another user (which a folder or socket opened by mistake
  // would let connect) is cut off unheard; the user's own is heard.
  void aClientOfAnotherUserIsNotHeard() {
    if (::geteuid() != 0) QSKIP("only root can connect as another user");
    QTemporaryDir dir;
    SingleInstance first("tavrenol-clients", dir.path());
    QVERIFY(first.claim());
    QSignalSpy activated(&first, &SingleInstance::activationRequested);
    QSignalSpy opened(&first, &SingleInstance::openRequested);
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
    QCOMPARE(::chmod(QFile::encodeName(first.socketPath()).constData(), 0777), 0);
    const sockaddr_un address = Address(first.socketPath());
    // 0: the editor hung up without a word; 1: it kept listening.
    const pid_t child = Fork(true, [&] {
      const int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
      if (client < 0 || ::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return 4;
      const char request[] = "activate\nopen /home/other/bait.bin\n";
      if (::write(client, request, sizeof request - 1) != ssize_t(sizeof request - 1)) return 5;
      pollfd waiting{client, POLLIN, 0};
      if (::poll(&waiting, 1, 5000) != 1) return 1;
      char c;
      return ::read(client, &c, 1) <= 0 ? 0 : 1;
    });
    QVERIFY(child > 0);
    int status = 0;
    // Events run meanwhile, so that the editor's side answers.
    pid_t ended = 0;
    QTRY_VERIFY_WITH_TIMEOUT(ended == child || (ended = ::waitpid(child, &status, WNOHANG)) == child, 10000);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(activated.count(), 0);
    QCOMPARE(opened.count(), 0);

    QLocalSocket own;
    own.connectToServer(first.socketPath());
    QVERIFY(own.waitForConnected(2000));
    own.write("activate\nopen /home/person/plan.bin\n");
    QVERIFY(own.waitForBytesWritten(2000));
    QTRY_COMPARE(activated.count(), 1);
    QTRY_COMPARE(opened.count(), 1);
    QCOMPARE(opened.first().first().toString(), QString("/home/person/plan.bin"));
  }

  // A lock that names a running copy marks one only when it is the user's:
  // one that another user made is taken over.
  void aLockOfAnotherUserIsNotARunningCopy() {
    if (::geteuid() != 0) QSKIP("only root can give a lock to another user");
    QTemporaryDir dir;
    const QString key = "tavrenol-lock";
    SingleInstance first(key, dir.path());
    QVERIFY(first.claim());
    SingleInstance mine(key, dir.path());
    QVERIFY(!mine.claim());
    QCOMPARE(::chown(QFile::encodeName(first.lockPath()).constData(), kNobody, kNobody), 0);
    SingleInstance next(key, dir.path());
    QVERIFY(next.claim());
    QCOMPARE(QFileInfo(next.lockPath()).ownerId(), ::geteuid());
  }
};

}  // namespace tavrenol

QTEST_MAIN(tavrenol::SingleInstanceTest)
#include "SingleInstanceTest.moc"
