#pragma once
// What a coordinate field accepts: an optional minus sign and digits, naming a
// block inside the signed 32-bit range the game uses. The validator lets every
// keystroke toward such a number through ("-" on the way to "-320") and refuses
// the rest, so a field never rewrites what the user is typing.
#include <QString>
#include <QValidator>

enum class coordinateState {
    Ok,          // a whole number inside the block range
    Incomplete,  // empty, or a lone minus sign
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
    // becomes "-"; anything else but digits and one leading "-" is refused.
    State validate(QString& input, int& pos) const override;
};
