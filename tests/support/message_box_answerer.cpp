/*
 * A 10 ms timer looks for the active modal message box, records what it shows, asks one callback
 * for an answer and carries that answer out. Both constructors end in such a callback, the list
 * form by taking its answers from the front. This leaves poll() as the single place where boxes
 * are recorded, answered, or rejected and counted.
 */
#include "message_box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QtTest>

namespace testsupport {

MessageBoxAnswerer::MessageBoxAnswerer(QList<QMessageBox::StandardButton> answers)
    : MessageBoxAnswerer([answers](const SeenBox&) mutable {
          return answers.isEmpty() ? QMessageBox::NoButton : answers.takeFirst();
      }) {}

MessageBoxAnswerer::MessageBoxAnswerer(Choose choose, int count) : choose_(std::move(choose)), remaining_(count) {
    connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    timer_.start(10);
}

QStringList MessageBoxAnswerer::titles() const {
    QStringList out;
    for (const SeenBox& box : seen) out << box.title;
    return out;
}

QStringList MessageBoxAnswerer::texts() const {
    QStringList out;
    for (const SeenBox& box : seen) out << box.text;
    return out;
}

void MessageBoxAnswerer::poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) {
        // Forgetting the answered box here lets a box shown again be answered again.
        last_ = nullptr;
        return;
    }
    // last_ keeps a box that is still open at the next tick from being answered twice. A count of
    // 2 goes to 1, then 0, and the third box is left alone; -1 never reaches 0.
    if (box == last_ || remaining_ == 0) return;
    last_ = box;
    if (remaining_ > 0) --remaining_;
    QPushButton* def = box->defaultButton();
    seen.push_back({box->windowTitle(), box->text(), box->informativeText(), box->icon(), box->standardButtons(),
                    def ? box->standardButton(def) : QMessageBox::NoButton});
    const QMessageBox::StandardButton answer = choose_(seen.back());
    if (answer == PressEscape) {
        QTest::keyClick(box, Qt::Key_Escape);
        return;
    }
    if (answer == CloseBox) {
        box->close();
        return;
    }
    if (QAbstractButton* button = answer == QMessageBox::NoButton ? nullptr : box->button(answer)) {
        button->click();
        return;
    }
    ++unanswered;
    box->reject();
}

}  // namespace testsupport
