#include "world/coordinatefield.h"

#include <limits>

#include <QCoreApplication>

namespace {

constexpr qint64 kLowest = std::numeric_limits<qint32>::min();
constexpr qint64 kHighest = std::numeric_limits<qint32>::max();

}  // namespace

coordinateState checkCoordinate(const QString& text, qint64* value) {
    const int digitsFrom = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() == digitsFrom) return coordinateState::Incomplete;
    // Digits only (the caller's validator already refused the rest); leading
    // zeros are harmless. Too many digits to convert is out of range as well.
    qint64 v = 0;
    for (int i = digitsFrom; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return coordinateState::Incomplete;
        v = v * 10 + (c.unicode() - '0');
        if (v > kHighest + 1) return coordinateState::OutOfRange;
    }
    if (digitsFrom) v = -v;
    if (v < kLowest || v > kHighest) return coordinateState::OutOfRange;
    if (value) *value = v;
    return coordinateState::Ok;
}

QString coordinateProblem(coordinateState state) {
    switch (state) {
        case coordinateState::Ok:
            return QString();
        case coordinateState::Incomplete:
            return QCoreApplication::translate("worldWindow", "Type a block coordinate: a whole number such as 320 or -320.");
        case coordinateState::OutOfRange:
            return QCoreApplication::translate("worldWindow", "Block coordinates run from %1 to %2.").arg(kLowest).arg(kHighest);
    }
    return QString();
}

blockCoordinateValidator::blockCoordinateValidator(QObject* parent) : QValidator(parent) {}

QValidator::State blockCoordinateValidator::validate(QString& input, int& pos) const {
    QString cleaned;
    int cleanedPos = 0;
    for (int i = 0; i < input.size(); ++i) {
        QChar c = input[i];
        if (c.isSpace()) continue;
        if (c == QChar(0x2212)) c = QLatin1Char('-');  // the minus sign of typeset text
        if (i < pos) ++cleanedPos;
        cleaned += c;
    }
    // Any other character stays, and the field shows what is wrong: dropping it
    // would turn "1.5e3" into 153 without a word.
    input = cleaned;
    pos = cleanedPos;
    // Out of range still lets the keystroke through: the field shows what is
    // wrong instead of swallowing a digit without a word.
    return checkCoordinate(input) == coordinateState::Ok ? Acceptable : Intermediate;
}
