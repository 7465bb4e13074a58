#pragma once
// Answers the modal message boxes the code under test opens and records what each
// showed. Boxes run their own event loops, so a timer sees them while the call
// under test is still blocked in exec(): create the answerer before that call.
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace testsupport {

struct SeenBox {
    QString title;
    QString text;
    QString info;  // the informative text under the main text
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

class MessageBoxAnswerer : public QObject {
public:
    // Not buttons: what a user does instead of pressing one.
    static constexpr QMessageBox::StandardButton PressEscape = QMessageBox::Escape;
    static constexpr QMessageBox::StandardButton CloseBox = QMessageBox::Default;

    using Choose = std::function<QMessageBox::StandardButton(const SeenBox&)>;

    // One queued answer per box. A box that comes when none is left, or that lacks
    // the queued button, is rejected and counted in `unanswered`.
    explicit MessageBoxAnswerer(QList<QMessageBox::StandardButton> answers);
    // Chooses each answer from what the box shows, for the next `count` boxes
    // (every box when count is negative); later boxes are left alone.
    explicit MessageBoxAnswerer(Choose choose, int count = -1);

    QList<SeenBox> seen;
    int unanswered = 0;

    QStringList titles() const;
    QStringList texts() const;

private:
    void poll();

    Choose choose_;
    int remaining_ = -1;
    QPointer<QMessageBox> last_;
    QTimer timer_;
};

}  // namespace testsupport
