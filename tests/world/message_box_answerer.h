#pragma once
// Answers the modal message boxes a slot opens, one queued answer per box, and
// records what each box said. Boxes run their own event loops, so a timer can see
// them while the slot under test is still blocked in exec().
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QAbstractButton>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtTest>

class messageBoxAnswerer : public QObject {
public:
    // Not buttons: what a user does instead of pressing one.
    static constexpr QMessageBox::StandardButton PressEscape = QMessageBox::Escape;
    static constexpr QMessageBox::StandardButton CloseBox = QMessageBox::Default;

    struct seenBox {
        QString title;
        QString text;
        QString info;  // the informative text under the main text
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
    };

    explicit messageBoxAnswerer(QList<QMessageBox::StandardButton> answers) : answers(answers) {
        connect(&timer, &QTimer::timeout, this, [this] { poll(); });
        timer.start(10);
    }

    QList<seenBox> seen;
    int unanswered = 0;  // boxes that came when no answer was left

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == last) return;
        last = box;
        QPushButton* def = box->defaultButton();
        seen.push_back({box->windowTitle(), box->text(), box->informativeText(), box->icon(), box->standardButtons(),
                        def ? box->standardButton(def) : QMessageBox::NoButton});
        if (answers.isEmpty()) {
            ++unanswered;
            box->reject();
            return;
        }
        const QMessageBox::StandardButton answer = answers.takeFirst();
        if (answer == PressEscape) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        if (answer == CloseBox) {
            box->close();
            return;
        }
        QAbstractButton* button = box->button(answer);
        if (button) {
            button->click();
        } else {
            ++unanswered;
            box->reject();
        }
    }

    QList<QMessageBox::StandardButton> answers;
    QPointer<QMessageBox> last;
    QTimer timer;
};
