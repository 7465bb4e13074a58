#pragma once
// What a coordinate field accepts: an optional minus sign and digits, naming a
// block inside the signed 32-bit range the game uses. The validator lets every
// keystroke through ("-" on the way to "-320", and "1.5e3", which the field then
// marks as no whole number), so a field never rewrites what the user is typing.
#include <QString>
#include <QValidator>

enum class coordinateState {
    Ok,          // a whole number inside the block range
    Incomplete,  // empty, a lone minus sign, or not a whole number
    OutOfRange,  // digits, but past the block range
};

// The state of a field's text; on Ok, *value (when given) receives the number.
coordinateState checkCoordinate(const QString& text, qint64* value = nullptr);

// One sentence telling the user what is wrong and how to fix it; empty for Ok.
QString coordinateProblem(coordinateState state);

class blockCoordinateValidator : public QValidator {
public:
    explicit blockCoordinateValidator(QObject* parent = nullptr);
    // Spaces (as pasted along with a number) are dropped and a typographic minus
    // becomes "-"; the text is Acceptable only as a block coordinate.
    State validate(QString& input, int& pos) const override;
};
