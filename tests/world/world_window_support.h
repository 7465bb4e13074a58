#pragma once
// What the world window's tests share beyond QtTest.
#include <QWidget>
#include <QtTest>

#include "world/worldwindow.h"

// A world window whose "Trim World" goes as far as opening the prune window and
// stops there: the tests see the request, and no trim runs, whatever the folder.
class heldWorldWindow : public worldWindow {
protected:
    void startPrune(pruneWindow&, const pruneValues&, bool) override {}
};

// The count before a trim runs on a worker thread with the form locked; true once
// the form is free again (answered, cancelled or handed on to a prune window).
inline bool waitForFormFree(worldWindow& w) {
    QWidget* body = w.findChild<QWidget*>(QStringLiteral("windowBody"));
    return body && QTest::qWaitFor([&] { return body->isEnabledTo(&w); }, 60000);
}
