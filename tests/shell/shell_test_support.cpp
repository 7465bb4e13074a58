#include "shell_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

struct BoxAnswerer::State {
    std::function<int(const SeenBox&)> choose;
    int remaining = 0;
    QList<SeenBox> seen;
    QTimer timer;
};

BoxAnswerer::BoxAnswerer(int button, int count) : BoxAnswerer([button](const SeenBox&) { return button; }, count) {}

BoxAnswerer::BoxAnswerer(std::function<int(const SeenBox&)> choose, int count) : state(new State) {
    state->choose = std::move(choose);
    state->remaining = count;
    state->timer.setInterval(10);
    State* s = state;
    QObject::connect(&s->timer, &QTimer::timeout, [s]() {
        if (s->remaining <= 0) return;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        const SeenBox shown{box->windowTitle(), box->text()};
        s->seen.append(shown);
        --s->remaining;
        QAbstractButton* b = box->button(QMessageBox::StandardButton(s->choose(shown)));
        if (b != nullptr)
            b->click();
        else
            box->reject();
    });
    state->timer.start();
}

BoxAnswerer::~BoxAnswerer() {
    delete state;
}

QList<SeenBox> BoxAnswerer::seen() const {
    return state->seen;
}

void writeWorldFolder(const QString& folder, const QByteArray& nameBytes, const QDateTime& modified,
                      bool withLevelDat, bool withIcon) {
    QDir().mkpath(folder);
    QFile name(folder + "/levelname.txt");
    name.open(QIODevice::WriteOnly);
    name.write(nameBytes);
    name.close();
    if (withLevelDat) {
        QFile dat(folder + "/level.dat");
        dat.open(QIODevice::WriteOnly);
        dat.write(QByteArray(8, '\0'));
    }
    if (withIcon) {
        QImage icon(160, 90, QImage::Format_RGB32);
        icon.fill(QColor(200, 40, 40));
        icon.save(folder + "/world_icon.jpeg", "JPG");
    }
    QFile stamp(folder + "/levelname.txt");
    stamp.open(QIODevice::ReadWrite);
    stamp.setFileTime(modified, QFileDevice::FileModificationTime);
}
