// One running editor per user and display. The first copy holds a lock file
// and listens on a local socket; a later copy finds the lock taken, asks the
// first over the socket to restore and raise its window (and to open the
// file it was given, if any), and ends.
//
// Both live in the user's runtime folder, which no other user may enter, and
// each side checks that the other runs as the same user before it acts: no
// other user can stop the editor from starting or be handed the names of
// the person's files.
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
  // key names the copy; folder holds its lock and socket and must be one
  // that only this user may enter (empty: there is none).
  explicit SingleInstance(QString key = DefaultKey(), QString folder = DefaultFolder(),
                          QObject* parent = nullptr);
  ~SingleInstance() override;

  // True when this is the first copy, or when no lock can be had (no
  // private folder, say), in which case the editor runs unguarded and says
  // so on standard error. False when another copy of this user runs: a lock
  // file that is not this user's is never taken for one.
  bool claim();
  // For a later copy: asks the running one to show itself and, when path is
  // not empty, to open that file. False when it could not be reached or the
  // socket's listener is not this user (nothing is sent to it then).
  bool activateRunning(const QString& path = {});

  QString lockPath() const;
  QString socketPath() const;

  // "tavrenol-" and the display (Wayland's, else X's), so that one user's
  // sessions on several displays each have their editor;
  // TAVRENOL_INSTANCE_KEY replaces it, so that separate copies (tests,
  // several profiles) can run side by side. Only letters, digits, '-', '_'
  // and '.' are kept, so that the key stays one name inside the folder.
  static QString DefaultKey();
  // The user's runtime folder: $XDG_RUNTIME_DIR when private, else a private
  // folder of the user's in the temporary folder.
  static QString DefaultFolder();

 signals:
  // A later copy asked this one to come to the front.
  void activationRequested();
  // ... and to open this file (an absolute path), after activationRequested.
  void openRequested(const QString& path);

 private:
  void listen();

  QString key_;
  QString folder_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer* server_ = nullptr;
};

}  // namespace tavrenol
