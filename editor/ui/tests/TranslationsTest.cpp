// The window in German: the system's language picks the translations (ours
// and Qt's own), the layers below the window speak through them, and View >
// Language remembers a choice. Runs as if on a German desktop.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QTest>

#include "ScriptedPrompter.h"
#include "TemplateText.h"
#include "exchange/broadcast/BroadcastList.h"
#include "transfer/BroadcastCommands.h"
#include "translation/Texts.h"
#include "ui/CTavrenolDlg.h"
#include "ui/Languages.h"
#include "ui/Prompter.h"

using namespace tavrenol;

namespace {

QStringList Texts(const QMenu& menu) {
  QStringList out;
  for (const QAction* a : menu.actions()) out << (a->isSeparator() ? QString("-") : a->text());
  return out;
}

QString Checked(const QMenu& menu) {
  for (const QAction* a : menu.actions())
    if (a->isChecked()) return a->text();
  return {};
}

}  // namespace

class TranslationsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::TempDir> dir_;
  test::ScriptedPrompter prompter_;

  // A program folder with the built translations beside it, and the
  // default template unless told otherwise.
  std::unique_ptr<CTavrenolDlg> window(bool withTemplate) {
    dir_ = std::make_unique<test::TempDir>();
    QFile::link(QStringLiteral(PROGRAM_DIR "/translations"),
                QString::fromStdString(dir_->path("translations")));
    if (withTemplate)
      QFile::copy(DEFAULT_TEMPLATE, QString::fromStdString(dir_->path("datadefinition_m520.xml")));
    SessionPaths p;
    p.programDirectory = dir_->path();
    p.settingsFile = dir_->path("DaduVidedi.ini");
    prompter_ = test::ScriptedPrompter();
    auto w = std::make_unique<CTavrenolDlg>(p);
    w->setPrompter(&prompter_);
    return w;
  }
  static QMenu* languageMenu(const CTavrenolDlg& w) {
    return w.viewMenu()->findChild<QMenu*>("languageMenu");
  }

 private slots:
  void initTestCase() {
    QSettings().clear();
    // What the window does at start, for the system's language.
    QCOMPARE(LoadTranslations(QStringLiteral(PROGRAM_DIR), ChosenLanguage()), QString("de"));
    // Qt's own texts for its standard buttons and dialogs came along.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
  }
  void cleanup() { dir_.reset(); }

  void theFileMenuIsGerman() {
    // The German texts are loaded; the window must ask for them.
    QCOMPARE(QCoreApplication::translate("tavrenol::CTavrenolDlg", "File(&F)"), QString("&Datei"));
    auto w = window(true);
    QCOMPARE(w->fileMenu()->title(), QString("&Datei"));
    QCOMPARE(w->action(CTavrenolDlg::Command::Open)->text(), QString("DB ö&ffnen..."));
    QCOMPARE(w->action(CTavrenolDlg::Command::Exit)->text(), QString("&Beenden"));
    // Keys in the system's German words, never typed into a text.
    QCOMPARE(w->action(CTavrenolDlg::Command::Open)->shortcut().toString(QKeySequence::NativeText),
             QString("Strg+O"));
    QCOMPARE(w->action(CTavrenolDlg::Command::Open)->toolTip(), QString("Datenbank öffnen (Strg+O)"));
  }

  void countsTakeGermanFormsAndGrouping() {
    const struct {
      int n;
      const char* expected;
    } cases[] = {{1, "Satellit \"A\" mit 1 Transponder"}, {4054, "Satellit \"A\" mit 4.054 Transpondern"}};
    for (const auto& c : cases)
      QCOMPARE(QString::fromStdString(FillText(TR_TEXT("Session", "%1 with %Ln transponder(s)", nullptr, c.n),
                                               {"Satellit \"A\""})),
               QString(c.expected));
    QCOMPARE(QString::fromStdString(LocalNumber(4054)), QString("4.054"));
  }

  void messagesFromBelowTheWindowAreGerman() {
    auto w = window(false);
    w->startUp();
    // The template loader's message, then the session's.
    QCOMPARE(prompter_.messages.size(), 1);
    QVERIFY2(
        prompter_.messages.front().startsWith("Tavrenol: Die Vorlagendatei konnte nicht geöffnet werden!\n"),
        qPrintable(prompter_.messages.front()));
    w->session().commandOpen();
    QCOMPARE(prompter_.messages.last(), QString("Tavrenol: Keine gültige Vorlage!"));
  }

  void listReasonsAreGermanAroundWhatTheyQuote() {
    // The scan tables' file filter: the description German, the pattern kept.
    QCOMPARE(NameFilters(ScanTableFilter()), QStringList{"Alle Dateien(*.*)"});
    // A channel line left out: the sentence German, the value as written.
    const BroadcastList list = ReadBroadcastListFromBytes(
        "Eins:1x836:H:S19.2E:27500:101:102:0:0:1:1:1:0\nZwei:11836:H:S19.2E:27500:101:102:0:0:2:1:1:0\n",
        "channels.conf");
    QCOMPARE(list.leftOut.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(list.leftOut[0].reason), QString("Frequenz \"1x836\" ist keine Zahl"));
  }

  void theLanguageChoiceIsRemembered() {
    {
      auto w = window(true);
      QMenu* menu = languageMenu(*w);
      QVERIFY(menu);
      QCOMPARE(menu->title(), QString("&Sprache"));
      QCOMPARE(Texts(*menu), QStringList({"&Automatisch", "&English", "-", "&Deutsch", "&Русский", "&Türkçe",
                                          "简体中文(&Z)"}));
      QCOMPARE(Checked(*menu), QString("&Automatisch"));
      menu->actions().at(4)->trigger();
      QCOMPARE(QSettings().value(kLanguageKey).toString(), QString("ru"));
      QCOMPARE(w->statusBar()->currentMessage(),
               QString("Die Sprache wechselt beim nächsten Start von Tavrenol."));
    }
    {
      auto w = window(true);
      QMenu* menu = languageMenu(*w);
      QCOMPARE(Checked(*menu), QString("&Русский"));
      QCOMPARE(ChosenLanguage(), QString("ru"));
      menu->actions().at(1)->trigger();
      QCOMPARE(ChosenLanguage(), QString("en"));
    }
    {
      auto w = window(true);
      QMenu* menu = languageMenu(*w);
      QCOMPARE(Checked(*menu), QString("&English"));
      // English is the source language: nothing to load.
      QCOMPARE(LoadTranslations(QStringLiteral(PROGRAM_DIR), ChosenLanguage()), QString("en"));
      menu->actions().at(0)->trigger();
      QVERIFY(!QSettings().contains(kLanguageKey));
    }
  }
};

int main(int argc, char** argv) {
  // A German desktop; nothing that would outrank its LANG.
  qputenv("LANG", "de_DE.UTF-8");
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) qunsetenv(name);
  QApplication app(argc, argv);
  TranslationsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "TranslationsTest.moc"
