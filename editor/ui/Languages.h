// The window's languages: which translations are installed, which one the
// person chose (View > Language), and loading it at start.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QCoreApplication;
class QMenu;
class QWidget;

namespace tavrenol {

// The remembered choice: empty for the system's language, "en" for English,
// otherwise a translation's code such as "de" or "zh_CN".
inline const QString kLanguageKey = QStringLiteral("view/language");

struct InstalledLanguage {
  QString code;        // "de", "zh_CN"
  QString nativeName;  // the language's own name: "Deutsch"
};

// Where the window's translations are looked for: beside the program in
// translations/ (the build tree), then in the installed share folder.
QStringList TranslationDirectories(const QString& programDirectory);
// The translations found there, by code, each once.
QList<InstalledLanguage> InstalledLanguages(const QString& programDirectory);

QString ChosenLanguage();
void SetChosenLanguage(const QString& code);

// Loads Qt's own translations and ours for choice (empty: the system's
// languages in order of preference, English when none fits) into the
// application, and lets the layers below the window translate their texts
// through it. Returns the code loaded, "en" for none.
QString LoadTranslations(const QString& programDirectory, const QString& choice);

// Adds the Language submenu to the View menu. A choice is remembered and
// takes effect at the next start; the window says so in its status bar.
QMenu* AddLanguageMenu(QMenu* viewMenu, QWidget* window, const QString& programDirectory);

}  // namespace tavrenol
