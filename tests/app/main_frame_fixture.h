// A shown main window on the start-up puzzle, for tests that drive the
// window as a user would.
#pragma once

#include <memory>

#include <QTest>

#include "app/main_frame.h"
#include "app/tavrolin_app.h"

class MainFrameFixture {
protected:
    // Shows the window and waits for its first paint.
    void start()
    {
        state = PuzzleState();
        session = std::make_unique<PuzzleSession>(state);
        frame = std::make_unique<CMainFrame>(*session, app);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        QTRY_COMPARE(state.boardReady, std::int8_t(2));
    }

    PuzzleState state;
    std::unique_ptr<PuzzleSession> session;
    CTavrolinApp app;
    std::unique_ptr<CMainFrame> frame;
};
