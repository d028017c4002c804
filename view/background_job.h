// One job on a worker thread, for every long operation of the window (the
// automatic solve, the solution check, the puzzle maker): a tick each
// interval while it runs, `ended` once it has run to its end (a cancelled
// job runs to its end soon), and stop(), which cancels the job and waits for
// it, with no `ended` after. Declare it after everything the job writes: it
// is then destroyed, and the job stopped, first.
#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QThread;

class CBackgroundJob : public QObject {
    Q_OBJECT

public:
    // `cancel` asks the running job to end soon (it cancels the token the
    // job was given); it may be called while the job runs on its thread.
    CBackgroundJob(std::function<void()> cancel, int tickMilliseconds);
    ~CBackgroundJob() override;

    void start(std::function<void()> job);
    void cancel();
    void stop();
    // The job's thread has not ended yet.
    bool running() const;
    int elapsedSeconds() const { return int(clock_.elapsed() / 1000); }

signals:
    void tick();
    void ended();

private:
    std::function<void()> cancel_;
    QThread* worker_ = nullptr;
    int started_ = 0;  // jobs started: the end of a stopped one is not reported
    QTimer tick_;
    QElapsedTimer clock_;
};
