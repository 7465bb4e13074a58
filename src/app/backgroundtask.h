#pragma once
// Work a window runs off the user-interface thread, as one object: the future,
// the watcher that brings its end back to the window, and the flag that asks it
// to stop. The work gets the flag and a Reporter whose calls become this
// object's signals, so a report made on a pool thread reaches the widgets
// queued and in the order it was made; `finished` follows the last of them.
// No window waits for the work in a nested event loop: it ends in a slot.
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>

#include "engine/reporter.h"

class backgroundTask : public QObject {
    Q_OBJECT

public:
    explicit backgroundTask(QObject* parent = nullptr);
    // Asks the work to stop and waits for it: it reports through this object and
    // may read what its owner handed it, up to its last line.
    ~backgroundTask() override;

    // From the start until the work has returned (the finished signal may still
    // be on its way).
    bool isRunning() const { return watcher_.isRunning(); }
    // The one way to stop work: the flag the work reads. Work that cannot be
    // stopped halfway (a trim, a restore) is simply not handed it.
    void cancel() { cancel_ = true; }
    bool cancelled() const { return cancel_.load(); }
    // Blocks until the work has returned; for a window going away, the program
    // quitting, or a read that must end before another opens the same database.
    void waitForFinished() { watcher_.waitForFinished(); }
    // Work under way is cancelled and waited for; none, and nothing happens.
    void stop();

    using Work = std::function<void(const std::atomic<bool>& cancel, Reporter& report)>;
    // Starts work on a pool thread with the flag lowered; a start while work runs
    // is ignored (false): the caller stops or waits for it first. An exception
    // leaving the work is logged instead of being rethrown on the user-interface
    // thread, which would take the program down halfway through a run.
    bool start(Work work);

signals:
    // On the user-interface thread, after every report of the work.
    void finished();
    void logLine(QString line);
    void progress(int percent);
    void progressFormat(QString text);
    void progressLabel(QString text);

private:
    class signalReporter : public Reporter {
    public:
        explicit signalReporter(backgroundTask* task) : task_(task) {}
        void log(const std::string& line) override;
        void progress(int percent) override;
        void format(const std::string& text) override;
        void label(const std::string& text) override;

    private:
        backgroundTask* task_;
    };

    QFutureWatcher<void> watcher_;
    std::atomic<bool> cancel_{false};
    signalReporter reporter_{this};
};

// Work that returns a value. The value waits in a slot of its own rather than
// in the future, which would keep a copy of it (a map's cells) for as long as
// the window lives.
template <typename T>
class taskWithResult : public backgroundTask {
public:
    using backgroundTask::backgroundTask;

    // work(const std::atomic<bool>& cancel, Reporter& report) -> T.
    template <typename F>
    bool start(F work) {
        if (isRunning()) return false;
        auto slot = std::make_shared<T>();
        result_ = slot;
        return backgroundTask::start([slot, work = std::move(work)](const std::atomic<bool>& cancel,
                                                                    Reporter& report) mutable {
            *slot = work(cancel, report);
        });
    }
    // What the last work returned; read once it has finished. A work that threw
    // leaves a default value.
    const T& result() const { return *result_; }
    T takeResult() { return result_ ? std::move(*result_) : T(); }

private:
    std::shared_ptr<T> result_ = std::make_shared<T>();
};
