/*
 * Runs one job at a time on its own thread, while the worker pointer, the tick timer and the job
 * number are handled on the owner's side, whether the job ends by itself or through stop().
 */
#include "view/background_job.h"

#include <QThread>

CBackgroundJob::CBackgroundJob(std::function<void()> cancel, int tickMilliseconds) : cancel_(std::move(cancel))
{
    tick_.setInterval(tickMilliseconds);
    connect(&tick_, &QTimer::timeout, this, &CBackgroundJob::tick);
}

CBackgroundJob::~CBackgroundJob() { stop(); }

void CBackgroundJob::start(std::function<void()> job)
{
    if (worker_ != nullptr) return;
    const int number = ++started_;
    clock_.start();
    tick_.start();
    worker_ = QThread::create(std::move(job));
    connect(worker_, &QThread::finished, this, [this, number] {
        if (number != started_ || worker_ == nullptr) return;  // stopped: stop() has taken the worker away
        tick_.stop();
        worker_->deleteLater();
        worker_ = nullptr;
        emit ended();
    });
    worker_->start();
}

void CBackgroundJob::cancel()
{
    if (running()) cancel_();
}

void CBackgroundJob::stop()
{
    tick_.stop();
    if (!worker_) return;
    // The finished signal may already be queued when wait() returns; the raised number makes its
    // handler drop it, even if another job has started since.
    ++started_;
    cancel_();
    worker_->wait();
    delete worker_;
    worker_ = nullptr;
}

bool CBackgroundJob::running() const { return worker_ != nullptr && !worker_->isFinished(); }
