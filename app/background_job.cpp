/*
 * Runs one function on a thread of its own while a timer ticks in the owner's thread. A run closes
 * either in the finished handler or in stop(), and both stop the timer and clear worker_.
 */
#include "app/background_job.h"

#include <QThread>

CBackgroundJob::CBackgroundJob(std::atomic<bool>& cancel, int tickMilliseconds) : cancel_(cancel)
{
    tick_.setInterval(tickMilliseconds);
    connect(&tick_, &QTimer::timeout, this, &CBackgroundJob::tick);
}

CBackgroundJob::~CBackgroundJob() { stop(); }

void CBackgroundJob::start(std::function<void()> job)
{
    clock_.start();
    tick_.start();
    worker_ = QThread::create(std::move(job));
    // Delivered through this object's event loop, so it can arrive after stop() has deleted the
    // worker.
    connect(worker_, &QThread::finished, this, [this] {
        if (cancel_) return;  // stopped: stop() has taken the worker away
        tick_.stop();
        worker_->deleteLater();
        worker_ = nullptr;
        emit ended();
    });
    worker_->start();
}

void CBackgroundJob::stop()
{
    tick_.stop();
    if (!worker_) return;
    cancel_ = true;
    worker_->wait();
    delete worker_;
    worker_ = nullptr;
}

bool CBackgroundJob::running() const { return worker_ != nullptr && !worker_->isFinished(); }
