// One job on a worker thread for a dialog that waits for it: a tick each
// interval while it runs, `ended` once it has run to its end, and stop(),
// which asks the job to end through its cancel flag and waits for it. A
// stopped job sends no `ended`. Declare it after everything the job
// writes: it is then destroyed, and the job stopped, first.
#pragma once

#include <atomic>
#include <functional>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QThread;

class CBackgroundJob : public QObject {
    Q_OBJECT

public:
    CBackgroundJob(std::atomic<bool>& cancel, int tickMilliseconds);
    ~CBackgroundJob() override;

    void start(std::function<void()> job);
    void stop();
    bool running() const;
    int elapsedSeconds() const { return int(clock_.elapsed() / 1000); }

signals:
    void tick();
    void ended();

private:
    std::atomic<bool>& cancel_;
    QThread* worker_ = nullptr;
    QTimer tick_;
    QElapsedTimer clock_;
};
