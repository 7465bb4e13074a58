#pragma once
// The language of the windows: which translations ship, which one the system
// or the user picks, and the words and numbers the windows share in it. The log
// file and the command line stay English whatever is picked.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

struct shippedLanguage {
    QString code;        // "de", "pt_BR": the .qm files' suffix and the setting's value
    QString nativeName;  // "Deutsch": how the language names itself in the menu
};

// Every language the program has translations for, in the menu's order.
const QVector<shippedLanguage>& shippedLanguages();

// The setting's value for "follow the system" (also what an empty or missing
// setting means).
extern const QString kSystemLanguage;

// The shipped language to use: the setting when it names one, else the first of
// the system's UI languages that is shipped or English. Empty means English,
// the texts as written in the source.
QString chooseLanguage(const QString& setting, const QStringList& systemLanguages);

// Installs the program's and Qt's own translations for code (empty: English,
// no translator at all), replacing the ones installed before. Needs the
// application object. False when the program's translation could not be loaded
// (the windows then stay English).
bool installLanguage(const QString& code);

// The language installLanguage last set; empty for English.
QString currentLanguage();

// The locale of the language in use (English when no translation is installed).
QLocale uiLocale();

// A count as the window shows it: grouped the language's way ("4.167"), or in
// English the plain figures ("4167") the windows have always shown. The closing
// box keeps the log's own grouping in English ("4,167").

QString uiNumber(uint64_t n);
QString uiNumber(int64_t n);

// A count grouped in every language: the core's "4,167" in English, the
// language's grouping in a translation (the restore window, the preview's scan).
QString uiGroupedNumber(uint64_t n);

// The dimensions' names as the game shows them in the language in use.
QString uiDimensionName(int dimension);

// "The world is open in the game or a server. ..." in the language in use.
QString uiWorldInUseMessage();

// A progress label or bar text the trim or the preview reports (the log's own
// words, "[2/6] Scanning Database...") in the language in use; a text that is
// not one of them (a percentage, the dots of a long count) comes back as it is.
QString uiProgressText(const QString& text);

// A size as every window shows it: the log's "2.23 MiB" in English, the same
// figures with the language's decimal mark ("2,23 MiB") in a translation.
QString uiSize(uint64_t bytes);

struct keepArea;
// A keep area in words, as the areas lists and the confirmation show it: the
// core's own words in English ("Rectangle \"Base\": blocks 0,0 to 15,15").
QString uiAreaText(const keepArea& area);
