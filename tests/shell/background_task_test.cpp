// The windows' background task: the work's reports reach the window in order and
// all before its end, cancel() reaches the work, a start while work runs is
// refused, an exception becomes a log line and a default value, and a task
// going away stops its work and waits for it.
#include <QSignalSpy>
#include <QStringList>
#include <QtTest>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>

#include "app/backgroundtask.h"

namespace {

// Waits, without an event loop, until the work has set the flag it was given.
void waitFor(const std::atomic<bool>& flag) {
    while (!flag.load()) std::this_thread::yield();
}

}  // namespace

class BackgroundTaskTest : public QObject {
    Q_OBJECT

private slots:
    void reportsArriveInOrderBeforeTheEnd() {
        taskWithResult<int> task;
        QStringList seen;
        connect(&task, &backgroundTask::logLine, this, [&](const QString& line) { seen << line; });
        connect(&task, &backgroundTask::progress, this, [&](int p) { seen << QString::number(p); });
        connect(&task, &backgroundTask::progressLabel, this, [&](const QString& t) { seen << t; });
        QStringList atEnd;
        int result = 0;
        connect(&task, &backgroundTask::finished, this, [&] {
            atEnd = seen;
            result = task.result();
        });
        QVERIFY(task.start([](const std::atomic<bool>&, Reporter& r) {
            r.label("[1/2] One");
            for (int i = 0; i < 200; ++i) r.progress(i);
            r.log("last line");
            return 42;
        }));
        QVERIFY(QTest::qWaitFor([&] { return result == 42; }, 10000));
        QCOMPARE(atEnd.size(), 202);
        QCOMPARE(atEnd.first(), QStringLiteral("[1/2] One"));
        QCOMPARE(atEnd[150], QStringLiteral("149"));
        QCOMPARE(atEnd.last(), QStringLiteral("last line"));
    }

    void cancelReachesTheWorkAndAStartWhileRunningIsRefused() {
        taskWithResult<int> task;
        QSignalSpy ended(&task, &backgroundTask::finished);
        auto started = std::make_shared<std::atomic<bool>>(false);
        QVERIFY(task.start([started](const std::atomic<bool>& cancel, Reporter&) {
            *started = true;
            while (!cancel.load()) std::this_thread::yield();
            return 7;
        }));
        waitFor(*started);
        QVERIFY(task.isRunning());
        QVERIFY(!task.start([](const std::atomic<bool>&, Reporter&) { return 1; }));
        task.cancel();
        QVERIFY(ended.wait(10000));
        QVERIFY(task.cancelled());
        QCOMPARE(task.result(), 7);
        // The next start lowers the flag again.
        QVERIFY(task.start([](const std::atomic<bool>& cancel, Reporter&) { return cancel.load() ? -1 : 1; }));
        QVERIFY(ended.wait(10000));
        QCOMPARE(task.result(), 1);
    }

    void anExceptionIsLoggedAndLeavesADefaultValue() {
        taskWithResult<int> task;
        QStringList lines;
        connect(&task, &backgroundTask::logLine, this, [&](const QString& line) { lines << line; });
        QSignalSpy ended(&task, &backgroundTask::finished);
        QVERIFY(task.start([](const std::atomic<bool>&, Reporter&) -> int { throw std::runtime_error("no disk"); }));
        QVERIFY(ended.wait(10000));
        QCOMPARE(task.result(), 0);
        QCOMPARE(lines, QStringList{QStringLiteral("Unexpected error: no disk")});
    }

    void goingAwayStopsTheWorkAndWaitsForIt() {
        auto started = std::make_shared<std::atomic<bool>>(false);
        auto done = std::make_shared<std::atomic<bool>>(false);
        {
            backgroundTask task;
            QVERIFY(task.start([started, done](const std::atomic<bool>& cancel, Reporter& r) {
                *started = true;
                while (!cancel.load()) std::this_thread::yield();
                r.log("after the cancel");  // reported to a task that is still there
                *done = true;
            }));
            waitFor(*started);
        }
        QVERIFY(done->load());
    }
};

QObject* makeBackgroundTaskTest() { return new BackgroundTaskTest; }

#include "background_task_test.moc"
