/*
 * Runs one piece of work at a time on a pool thread and turns its reports into signals. The
 * watcher answers whether work is running and brings its end back as finished. The work uses this
 * object's flag and reporter, so the object has to outlive it, which the destructor ensures by
 * stopping first.
 */
#include "app/backgroundtask.h"

#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <string>

backgroundTask::backgroundTask(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFutureWatcher<void>::finished, this, &backgroundTask::finished);
}

backgroundTask::~backgroundTask() { stop(); }

void backgroundTask::stop() {
    if (!isRunning()) return;
    cancel();
    waitForFinished();
}

bool backgroundTask::start(Work work) {
    if (isRunning()) return false;
    // Lowered before the work is queued: an earlier cancel cannot stop this run, and one made
    // right after start is not lost.
    cancel_ = false;
    watcher_.setFuture(QtConcurrent::run([this, work = std::move(work)] {
        try {
            work(cancel_, reporter_);
        } catch (const std::exception& e) {
            reporter_.log(std::string("Unexpected error: ") + e.what());
        } catch (...) {
            reporter_.log("Unexpected error.");
        }
    }));
    return true;
}

// Emitted from the pool thread: every receiver lives on the user-interface
// thread, so each becomes a queued call, delivered in order.
void backgroundTask::signalReporter::log(const std::string& line) {
    emit task_->logLine(QString::fromStdString(line));
}

void backgroundTask::signalReporter::progress(int percent) { emit task_->progress(percent); }

void backgroundTask::signalReporter::format(const std::string& text) {
    emit task_->progressFormat(QString::fromStdString(text));
}

void backgroundTask::signalReporter::label(const std::string& text) {
    emit task_->progressLabel(QString::fromStdString(text));
}
