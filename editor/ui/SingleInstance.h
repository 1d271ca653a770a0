// One running editor per user. The first copy holds a lock file and listens
// on a local socket; a later copy finds the lock taken, asks the first over
// the socket to restore and raise its window (and to open the file it was
// given, if any), and ends.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace tavrenol {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // key names the copy: "Tavrenol" and the user by default.
  explicit SingleInstance(QString key = DefaultKey(), QObject* parent = nullptr);
  ~SingleInstance() override;

  // True when this is the first copy (or when the lock cannot be made at all,
  // in which case the editor runs unguarded). False when another copy runs.
  bool claim();
  // For a later copy: asks the running one to show itself and, when path is
  // not empty, to open that file. False when it could not be reached.
  bool activateRunning(const QString& path = {});

  // "Tavrenol-" and the user; TAVRENOL_INSTANCE_KEY replaces it, so that
  // separate copies (tests, several profiles) can run side by side.
  static QString DefaultKey();

 signals:
  // A later copy asked this one to come to the front.
  void activationRequested();
  // ... and to open this file (an absolute path), after activationRequested.
  void openRequested(const QString& path);

 private:
  void listen();

  QString key_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer* server_ = nullptr;
};

}  // namespace tavrenol
