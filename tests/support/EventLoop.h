#pragma once

// Waits on the event loop itself rather than on the clock: a handler's
// deferred work (a zero timer, a queued call) is posted, and posted events
// go out in the order they came.

#include <QTimer>
#include <QtTest>

#include <memory>

// Runs the event loop until everything posted before the call has been
// delivered. False if the loop never got there.
inline bool deliverPosted(int timeoutMs = 5000) {
    auto reached = std::make_shared<bool>(false);
    QTimer::singleShot(0, [reached] { *reached = true; });
    return QTest::qWaitFor([&] { return *reached; }, timeoutMs);
}
