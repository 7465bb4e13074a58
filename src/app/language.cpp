#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>

#include "app/appresources.h"
#include "engine/keep_areas.h"
#include "engine/progress.h"
#include "engine/trim_summary.h"

const QString kSystemLanguage = QStringLiteral("system");

namespace {

QTranslator* ownTranslator = nullptr;
QTranslator* qtTranslator = nullptr;
QString installed;

// "pt-BR", "pt_BR", "de-DE" -> the shipped code, or empty.
QString shippedCode(QString name) {
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
    // Simplified Chinese is the only Chinese shipped: Taiwan's and Hong Kong's
    // traditional script would read it as a foreign script, so those stay English.
    if (language == QLatin1String("zh")) {
        const QString rest = name.section(QLatin1Char('_'), 1).toLower();
        if (rest.contains(QLatin1String("hant")) || rest == QLatin1String("tw") || rest == QLatin1String("hk") ||
            rest == QLatin1String("mo"))
            return QString();
        return QStringLiteral("zh_CN");
    }
    // Brazilian Portuguese reads well enough in Portugal too; better than English.
    if (language == QLatin1String("pt")) return QStringLiteral("pt_BR");
    for (const shippedLanguage& l : shippedLanguages())
        if (l.code == language) return l.code;
    return QString();
}

void removeTranslator(QTranslator*& t) {
    if (!t) return;
    QCoreApplication::removeTranslator(t);
    delete t;
    t = nullptr;
}

// Qt's own texts (standard buttons, file dialogs) come from Qt's translation
// files, never compiled into the program: the system's Qt has them on Linux, an
// installed copy keeps them in "translations" beside the program.
bool loadQtTranslation(QTranslator& t, const QString& code) {
    const QString file = QStringLiteral("qtbase_") + code;
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    return t.load(file, QLibraryInfo::location(QLibraryInfo::TranslationsPath)) || t.load(file, beside);
}

}  // namespace

const QVector<shippedLanguage>& shippedLanguages() {
    static const QVector<shippedLanguage> languages = {
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
    };
    return languages;
}

QString chooseLanguage(const QString& setting, const QStringList& systemLanguages) {
    for (const shippedLanguage& l : shippedLanguages())
        if (l.code == setting) return l.code;
    if (setting == QLatin1String("en")) return QString();
    for (const QString& name : systemLanguages) {
        if (name.startsWith(QLatin1String("en"), Qt::CaseInsensitive) || name == QLatin1String("C")) return QString();
        const QString code = shippedCode(name);
        if (!code.isEmpty()) return code;
    }
    return QString();
}

bool installLanguage(const QString& code) {
    removeTranslator(ownTranslator);
    removeTranslator(qtTranslator);
    installed.clear();
    if (code.isEmpty()) return true;
    initAppResources();  // the .qm files are compiled into them

    auto* own = new QTranslator();
    if (!own->load(QStringLiteral(":/i18n/tessellon_") + code + QStringLiteral(".qm"))) {
        delete own;
        return false;
    }
    ownTranslator = own;
    QCoreApplication::installTranslator(ownTranslator);
    auto* qt = new QTranslator();
    if (loadQtTranslation(*qt, code)) {
        qtTranslator = qt;
        QCoreApplication::installTranslator(qtTranslator);
    } else {
        delete qt;
    }
    installed = code;
    return true;
}

QString currentLanguage() { return installed; }

QLocale uiLocale() {
    if (installed.isEmpty()) return QLocale(QLocale::English, QLocale::UnitedStates);
    return QLocale(installed);
}

// English keeps the plain figures the windows have always shown.
QString uiNumber(uint64_t n) {
    return installed.isEmpty() ? QString::number(static_cast<qulonglong>(n)) : uiLocale().toString(static_cast<qulonglong>(n));
}
QString uiNumber(int64_t n) {
    return installed.isEmpty() ? QString::number(static_cast<qlonglong>(n)) : uiLocale().toString(static_cast<qlonglong>(n));
}

QString uiGroupedNumber(uint64_t n) {
    return installed.isEmpty() ? QString::fromStdString(groupedNumber(n)) : uiLocale().toString(static_cast<qulonglong>(n));
}

QString uiDimensionName(int dimension) {
    //: The dimensions' names as the game itself shows them in this language.
    static const char* const names[3] = {QT_TRANSLATE_NOOP("dimension", "Overworld"),
                                         QT_TRANSLATE_NOOP("dimension", "Nether"),
                                         QT_TRANSLATE_NOOP("dimension", "The End")};
    return dimension >= 0 && dimension < 3 ? QCoreApplication::translate("dimension", names[dimension]) : QString();
}

QString uiWorldInUseMessage() {
    //: Shown when the world's database is locked by the game or a server.
    return QCoreApplication::translate("worldMessages",
                                       "The world is open in the game or a server. Close it and try again.");
}

namespace {
// Every label and bar text the core reports, for the translations; the log keeps
// them in English.
[[maybe_unused]] const char* const kProgressTexts[] = {
    //: Progress of a trim: its step number of the six, then what it does.
    QT_TRANSLATE_NOOP("progress", "[1/6] Calculating Database Size..."),
    QT_TRANSLATE_NOOP("progress", "[2/6] Scanning Database..."),
    QT_TRANSLATE_NOOP("progress", "[3/6] Scanning Entity Data..."),
    QT_TRANSLATE_NOOP("progress", "[4/6] Scanning Digest Data..."),
    QT_TRANSLATE_NOOP("progress", "[5/6] Deleting Data..."),
    QT_TRANSLATE_NOOP("progress", "[6/6] Scanning Portal Data..."),
    //: Progress of a restore from a backup: its step number of the three.
    QT_TRANSLATE_NOOP("progress", "[1/3] Reading the backup..."),
    QT_TRANSLATE_NOOP("progress", "[2/3] Reading the world..."),
    QT_TRANSLATE_NOOP("progress", "[3/3] Writing the chunks that come back..."),
    QT_TRANSLATE_NOOP("progress", "Creating Backup..."),
    QT_TRANSLATE_NOOP("progress", "Finishing Backup..."),
    //: The trim's last step has ended.
    QT_TRANSLATE_NOOP("progress", "Done..."),
    //: The whole trim has ended, and how.
    QT_TRANSLATE_NOOP("progress", "Done."),
    QT_TRANSLATE_NOOP("progress", "Failed."),

    QT_TRANSLATE_NOOP("progress", "Optimizing World... This can take a long time!"),
    QT_TRANSLATE_NOOP("progress", "Finished Optimizing..."),
    //: On the progress bar once the world is optimized.
    QT_TRANSLATE_NOOP("progress", "Optimized"),
    //: On the progress bar while the database's size is counted.
    QT_TRANSLATE_NOOP("progress", "Scanning..."),
    QT_TRANSLATE_NOOP("progress", "Opening the world..."),
    QT_TRANSLATE_NOOP("progress", "Reading the world..."),
    QT_TRANSLATE_NOOP("progress", "Reading every record that can be read"),
    QT_TRANSLATE_NOOP("progress", "Copying the world's other files"),
};
}  // namespace

QString uiProgressText(const QString& text) {
    if (text.isEmpty() || installed.isEmpty()) return text;
    const QByteArray source = text.toUtf8();
    return QCoreApplication::translate("progress", source.constData());
}

QString uiSize(uint64_t bytes) {
    if (installed.isEmpty()) return QString::fromStdString(formatSize(bytes));
    // The same figures as formatSize, binary units named so (KiB, MiB), with the
    // language's decimal mark; the unit names are the same in every language.
    if (bytes < 1024)
        //: A size below one KiB; %1 is how many bytes.
        return QCoreApplication::translate("size", "%1 bytes").arg(uiNumber(bytes));
    const char* const units[] = {"KiB", "MiB", "GiB", "TiB"};
    double v = double(bytes);
    int u = -1;
    while (v >= 1024 && u < 3) {
        v /= 1024;
        ++u;
    }
    const int decimals = v < 10 ? 2 : v < 100 ? 1 : 0;
    return uiLocale().toString(v, 'f', decimals) + QLatin1Char(' ') + QLatin1String(units[u]);
}

QString uiAreaText(const keepArea& a) {
    if (installed.isEmpty()) return QString::fromStdString(describeArea(a));
    const QString name = QString::fromStdString(a.name);
    auto n = [](int64_t v) { return QString::number(static_cast<qlonglong>(v)); };
    if (a.kind == keepArea::shape::circle)
        //: A keep area: its name, its centre's X,Z block coordinates and its radius.
        return name.isEmpty() ? QCoreApplication::translate("keepArea", "Circle: centre %1,%2, radius %3 blocks")
                                    .arg(n(a.x), n(a.z), n(a.radius))
                              : QCoreApplication::translate("keepArea", "Circle \"%1\": centre %2,%3, radius %4 blocks")
                                    .arg(name, n(a.x), n(a.z), n(a.radius));
    const QString x1 = n(std::min(a.x1, a.x2)), z1 = n(std::min(a.z1, a.z2)), x2 = n(std::max(a.x1, a.x2)),
                  z2 = n(std::max(a.z1, a.z2));
    //: A keep area: its name and its corners' X,Z block coordinates.
    return name.isEmpty() ? QCoreApplication::translate("keepArea", "Rectangle: blocks %1,%2 to %3,%4").arg(x1, z1, x2, z2)
                          : QCoreApplication::translate("keepArea", "Rectangle \"%1\": blocks %2,%3 to %4,%5")
                                .arg(name, x1, z1, x2, z2);
}
