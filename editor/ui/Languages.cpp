#include "ui/Languages.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QSet>
#include <QSettings>
#include <QStatusBar>
#include <QTranslator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>

#include "translation/Texts.h"

namespace tavrenol {
namespace {

const QString kAutomatic;
const QString kEnglish = QStringLiteral("en");

// CLDR writes some names in lower case or names the script apart; a menu
// wants the name a speaker would look for.
QString NativeName(const QString& code) {
  static const std::map<QString, QString> known = {
      {"de", QStringLiteral("Deutsch")},
      {"ru", QStringLiteral("Русский")},
      {"tr", QStringLiteral("Türkçe")},
      {"zh_CN", QStringLiteral("简体中文")},
  };
  if (auto it = known.find(code); it != known.end()) return it->second;
  QString name = QLocale(code).nativeLanguageName();
  if (name.isEmpty()) return code;
  name[0] = name[0].toUpper();
  return name;
}

// The codes to try for one of the system's languages, most precise first:
// "zh-Hans-CN" gives zh_Hans_CN, zh_CN, zh.
QStringList Candidates(const QString& uiLanguage) {
  QStringList parts = QString(uiLanguage).replace('-', '_').split('_', Qt::SkipEmptyParts);
  QStringList out;
  if (parts.isEmpty()) return out;
  out << parts.join('_');
  if (parts.size() > 1) out << parts.at(0) + '_' + parts.at(parts.size() - 1);
  out << parts.at(0);
  out.removeDuplicates();
  return out;
}

// Only the file of exactly this code: QTranslator itself would fall back to
// shorter names, and the less precise code gets its own turn.
bool LoadOurs(QTranslator& translator, const QString& code, const QStringList& directories,
              const QString& prefix = QStringLiteral("tavrenol_")) {
  const QString file = prefix + code + QStringLiteral(".qm");
  for (const QString& dir : directories)
    if (QFileInfo::exists(QDir(dir).filePath(file)) && translator.load(file, dir)) return true;
  return false;
}

// The texts of the layers below the window, translated through the
// application's translators. The layers keep the returned pointers only while
// they use a text, but a text is asked for again and again: each is kept for
// the rest of the run.
void InstallTextHook() {
  struct Cache {
    std::mutex mutex;
    std::map<std::tuple<std::string, std::string, std::string>, std::string> texts;
  };
  auto cache = std::make_shared<Cache>();
  SetTextTranslator(
      [cache](const char* context, const char* source, const char* disambiguation) -> const char* {
        std::lock_guard lock(cache->mutex);
        auto [it, added] = cache->texts.try_emplace({context, source, disambiguation ? disambiguation : ""});
        if (added) it->second = QCoreApplication::translate(context, source, disambiguation).toStdString();
        return it->second.c_str();
      });
  // Counted texts: a source the translators do not hold comes back as it is
  // (without a count), and then reads in English.
  SetCountTranslator([](const char* context, const char* source, const char* disambiguation,
                        int n) -> std::optional<std::string> {
    if (QCoreApplication::translate(context, source, disambiguation) == QString::fromUtf8(source))
      return std::nullopt;
    return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
  });
  SetNumberFormatter(
      [](std::uint64_t n) { return QLocale().toString(static_cast<qulonglong>(n)).toStdString(); });
}

}  // namespace

QStringList TranslationDirectories(const QString& programDirectory) {
  const QDir dir(programDirectory);
  return {QDir::cleanPath(dir.filePath(QStringLiteral("translations"))),
          QDir::cleanPath(dir.filePath(QStringLiteral("../share/tavrenol/translations")))};
}

QList<InstalledLanguage> InstalledLanguages(const QString& programDirectory) {
  std::map<QString, QString> found;
  for (const QString& path : TranslationDirectories(programDirectory)) {
    const QStringList files = QDir(path).entryList({QStringLiteral("tavrenol_*.qm")}, QDir::Files);
    for (const QString& file : files) {
      const QString code = file.mid(9, file.size() - 9 - 3);
      if (!code.isEmpty()) found.emplace(code, NativeName(code));
    }
  }
  QList<InstalledLanguage> out;
  for (const auto& [code, name] : found) out.append({code, name});
  return out;
}

QString ChosenLanguage() {
  return QSettings().value(kLanguageKey).toString();
}

void SetChosenLanguage(const QString& code) {
  if (code.isEmpty())
    QSettings().remove(kLanguageKey);
  else
    QSettings().setValue(kLanguageKey, code);
}

QString LoadTranslations(const QString& programDirectory, const QString& choice) {
  if (choice == kEnglish) return kEnglish;
  const QStringList directories = TranslationDirectories(programDirectory);
  const QStringList preferred = choice.isEmpty() ? QLocale::system().uiLanguages() : QStringList{choice};

  auto ours = std::make_unique<QTranslator>(QCoreApplication::instance());
  QString loaded;
  for (const QString& language : preferred) {
    const QStringList codes = Candidates(language);
    // English is the source language: preferring it ends the search.
    if (!codes.isEmpty() && codes.back() == kEnglish) break;
    for (const QString& code : codes) {
      if (LoadOurs(*ours, code, directories)) {
        loaded = code;
        break;
      }
    }
    if (!loaded.isEmpty()) break;
  }
  if (loaded.isEmpty()) return kEnglish;

  // Qt's own dialogs and buttons in the same language, when Qt has it.
  auto qt = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (qt->load(QLocale(loaded), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt.release());
  QCoreApplication::installTranslator(ours.release());
  // The template's texts, where its translation has this language.
  auto shown = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (LoadOurs(*shown, loaded, directories, QStringLiteral("template_")))
    QCoreApplication::installTranslator(shown.release());
  // Numbers read as the language writes them ("4.054" in German).
  QLocale::setDefault(QLocale(loaded));
  InstallTextHook();
  return loaded;
}

QMenu* AddLanguageMenu(QMenu* viewMenu, QWidget* window, const QString& programDirectory) {
  QMenu* menu = viewMenu->addMenu(QCoreApplication::translate("tavrenol::Languages", "&Language"));
  menu->setObjectName(QStringLiteral("languageMenu"));
  auto* group = new QActionGroup(menu);
  const QString chosen = ChosenLanguage();
  // Every item gets an access letter of its own: the name's first letter
  // when no item took it, else the code's letter in brackets ("简体中文(&Z)").
  QSet<QChar> taken;
  const auto withLetter = [&taken](const QString& text, const QString& code) {
    const QChar first = text.isEmpty() ? QChar() : text[0].toLower();
    if (first.isLetter() && !taken.contains(first) && first.unicode() < 0x3000) {
      taken.insert(first);
      return QLatin1Char('&') + text;
    }
    const QChar letter = code[0].toLower();
    taken.insert(letter);
    return text + QStringLiteral("(&") + letter.toUpper() + QLatin1Char(')');
  };
  // Automatic has no code; its fallback letter is A.
  const auto add = [&](const QString& text, const QString& code, const QString& name) {
    QAction* a = menu->addAction(withLetter(text, code.isEmpty() ? QStringLiteral("a") : code));
    a->setObjectName(QStringLiteral("actionLanguage_") + name);
    a->setData(code);
    a->setCheckable(true);
    a->setChecked(code == chosen);
    group->addAction(a);
    QObject::connect(a, &QAction::triggered, menu, [window, code] {
      if (code == ChosenLanguage()) return;
      SetChosenLanguage(code);
      if (auto* main = qobject_cast<QMainWindow*>(window))
        main->statusBar()->showMessage(QCoreApplication::translate(
            "tavrenol::Languages", "The language changes when Tavrenol is started again."));
    });
  };
  add(QCoreApplication::translate("tavrenol::Languages", "Automatic"), kAutomatic,
      QStringLiteral("automatic"));
  add(QStringLiteral("English"), kEnglish, kEnglish);
  menu->addSeparator();
  for (const InstalledLanguage& l : InstalledLanguages(programDirectory)) add(l.nativeName, l.code, l.code);
  return menu;
}

}  // namespace tavrenol
