// The window's safety nets as a person meets them: a window killed with
// unsaved changes, the next start's offer, Restore Backup and the report.
#include <signal.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <filesystem>
#include <memory>

#include "ScriptedPrompter.h"
#include "TemplateText.h"
#include "WindowTestSupport.h"
#include "session/Backups.h"
#include "session/EditSteps.h"
#include "ui/CTavrenolDlg.h"
#include "ui/ReportDialog.h"
#include "ui/RestoreBackupDialog.h"
#include "ui/WindowSafetyNets.h"

namespace tavrenol {
namespace {

constexpr const char* kChildFolder = "TAVRENOL_TEST_CRASHING_WINDOW";
constexpr const char* kChannels =
    "Das Erste HD;ARD:11493:HC23M5O35P0S1:S19.2E:22000:5101=27:5102=deu@3:5104:0:10301:1:1019:0\n"
    "ZDF HD;ZDFvision:11362:HC23M5O35P0S1:S19.2E:22000:6110=27:6120=deu@3:6130:0:11110:1:1011:0\n";
constexpr const char* kList =
    R"(<satellites><sat name="Astra" flags="0" position="192"><tp f="10714000" s="22000000"/></sat>)"
    R"(<sat name="Hotbird" flags="0" position="130"/></satellites>)";

SessionPaths PathsIn(const QString& folder) {
  SessionPaths p;
  p.programDirectory = folder.toStdString();
  p.settingsFile = (folder + "/DaduVidedi.ini").toStdString();
  return p;
}

QStringList Satellites(CTavrenolDlg& window) {
  QStringList out;
  for (const auto& r : window.session().tree().recordsOf(0))
    out << QString::fromStdString(window.session().tree().label(r.get()));
  return out;
}

void DeleteFirstSatellite(CTavrenolDlg& window) {
  EditorSession& s = window.session();
  const RecordParent root(s.definition().rootTables.front().node);
  s.applyStep(std::make_unique<RemoveStep>(
      "Delete", root, std::vector<RecordNode*>{s.tree().recordsOf(0).front().get()}, StepFocus::List));
}

// The window that is killed: it opens the list, deletes a satellite and
// runs until the test ends it.
int RunCrashingWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString folder = qEnvironmentVariable(kChildFolder);
  test::ScriptedPrompter prompter;
  CTavrenolDlg window(PathsIn(folder));
  window.setPrompter(&prompter);
  window.show();
  window.startUp();
  window.safetyNets()->start();
  window.openNamedFile(folder + "/two.xml");
  DeleteFirstSatellite(window);
  return app.exec();
}

QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files, QDir::Name);
}

}  // namespace

class SafetyNetsWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::TempDir> dir_;
  QString folder_;  // the program's folder: template, settings, the list
  QString recovery_;

  // Starts the window as a process, waits for its recovery copy, kills it.
  void crashAWindowWithChanges() {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildFolder, folder_);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(FilesIn(recovery_).filter(".note").size() == 1, 30000);
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
  }

 private slots:
  void init() {
    QSettings().clear();
    dir_ = std::make_unique<test::TempDir>();
    folder_ = QString::fromStdString(dir_->path("program"));
    QDir().mkpath(folder_);
    QDir().mkpath(QString::fromStdString(dir_->path("run")));
    QFile::setPermissions(QString::fromStdString(dir_->path("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir_->path("data")));
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(dir_->path("run")));
    recovery_ = QString::fromStdString(dir_->path("data/Tavrenol/recovery"));
    QVERIFY(QFile::copy(DEFAULT_TEMPLATE, folder_ + "/datadefinition_m520.xml"));
    QFile list(folder_ + "/two.xml");
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(kList);
  }
  void cleanup() { dir_.reset(); }

  void aKilledWindowsChangesAreOfferedAtTheNextStart_data() {
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<bool>("recovered");
    QTest::addColumn<bool>("comparedBeside");
    QTest::newRow("Recover") << QList<int>{0} << true << false;
    QTest::newRow("Compare, then Recover") << QList<int>{2, 0} << true << true;
    QTest::newRow("Discard") << QList<int>{1} << false << false;
    QTest::newRow("closed: asked again next time") << QList<int>{} << false << false;
  }
  void aKilledWindowsChangesAreOfferedAtTheNextStart() {
    QFETCH(QList<int>, choices);
    QFETCH(bool, recovered);
    QFETCH(bool, comparedBeside);
    crashAWindowWithChanges();
    const QStringList left = FilesIn(recovery_);
    QCOMPARE(left.size(), 2);  // the copy and its note

    test::ScriptedPrompter prompter;
    for (int c : choices) prompter.choices.push_back(c);
    CTavrenolDlg window(PathsIn(folder_));
    window.setPrompter(&prompter);
    window.show();
    window.startUp();
    window.safetyNets()->start();
    QCOMPARE(window.safetyNets()->offerLeftRecoveries(), recovered);
    QCOMPARE(prompter.questions.size(), std::max<qsizetype>(choices.size(), 1));
    QVERIFY2(prompter.questions.front().contains(folder_ + "/two.xml"),
             qPrintable(prompter.questions.front()));

    int besides = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != &window && qobject_cast<CTavrenolDlg*>(w) && w->isVisible()) {
        ++besides;
        // The copy left behind, opened to be compared by eye.
        QCOMPARE(Satellites(*static_cast<CTavrenolDlg*>(w)), QStringList{"Hotbird"});
        w->close();
      }
    QCOMPARE(besides, comparedBeside ? 1 : 0);

    if (recovered) {
      QCOMPARE(Satellites(window), QStringList{"Hotbird"});
      QVERIFY(window.session().modified());
      QCOMPARE(test::ShownTitle(window), QString("two.xml - Tavrenol(datadefinition_m520)*"));
      QVERIFY(window.statusPane(0)->text().contains(folder_ + "/two.xml"));
      // Only this window's own copy is left, holding the recovered changes.
      const QStringList now = FilesIn(recovery_);
      QCOMPARE(now.size(), 2);
      for (const QString& f : now) QVERIFY2(!left.contains(f), qPrintable(f));
    } else {
      QCOMPARE(Satellites(window), QStringList{});
      QVERIFY(!window.session().modified());
      QCOMPARE(FilesIn(recovery_), choices.isEmpty() ? left : QStringList{});
    }
  }

  void restoreBackupListsAndRestoresACopy() {
    test::ScriptedPrompter prompter;
    CTavrenolDlg window(PathsIn(folder_));
    window.setPrompter(&prompter);
    window.show();
    window.startUp();
    window.safetyNets()->start();
    window.openNamedFile(folder_ + "/two.xml");
    const QString image = folder_ + "/channels.bin";
    QVERIFY(window.session().saveAs(image.toStdString(), FileKind::Image));
    // Nothing kept yet: the dialog does not open, a message says why.
    window.safetyNets()->restoreBackup();
    QCOMPARE(prompter.messages.size(), 1);
    DeleteFirstSatellite(window);
    QVERIFY(window.session().commandSave());

    RestoreBackupDialog dialog(window);
    QCOMPARE(dialog.list()->topLevelItemCount(), 1);
    QCOMPARE(dialog.list()->topLevelItem(0)->text(2), QString("Satellite 2, SatTransponder 1"));
    dialog.findChild<QPushButton*>("restoreButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Satellites(window), (QStringList{"Astra", "Hotbird"}));
    QVERIFY(window.session().modified());
    QCOMPARE(window.action(CTavrenolDlg::EditCommand::Undo)->text(), QString("&Undo Restore Backup"));
  }

  void theReportShowsThePlanAndWritesPdf() {
    test::ScriptedPrompter prompter;
    CTavrenolDlg window(PathsIn(folder_));
    window.setPrompter(&prompter);
    window.show();
    window.startUp();
    // No services: a message instead of the dialog.
    window.safetyNets()->printReport();
    QCOMPARE(prompter.messages.size(), 1);

    QFile channels(folder_ + "/channels.conf");
    QVERIFY(channels.open(QIODevice::WriteOnly));
    channels.write(kChannels);
    channels.close();
    window.openNamedFile(channels.fileName());
    ReportDialog dialog(window);
    QCOMPARE(dialog.systems()->count(), 1);
    QVERIFY(dialog.html().contains("<h1>Channel plan: Satellite</h1>"));
    QVERIFY(dialog.preview()->toPlainText().contains("Das Erste HD"));
    const QString pdf = QString::fromStdString(dir_->path("plan.pdf"));
    prompter.files.push_back(pdf);
    QVERIFY(dialog.exportToFile());
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.read(5) == "%PDF-");
    QVERIFY(window.statusPane(0)->text().contains(pdf));
  }
};

}  // namespace tavrenol

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsSet(tavrenol::kChildFolder)) return tavrenol::RunCrashingWindow(argc, argv);
  QApplication app(argc, argv);
  tavrenol::SafetyNetsWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "SafetyNetsWindowTest.moc"
