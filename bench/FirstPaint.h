#pragma once

// For the start-up benchmark's programs: once the first frame of the given
// window is painted, print the monotonic clock in nanoseconds and the peak
// resident memory so far in kB (the parent cannot ask the kernel: a spawned
// child's maximum starts at the parent's own), and end the process there.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

inline long peakKb() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
    std::fclose(status);
    return kb;
}

class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // The window paints first and its controls after it, all in one
            // pass; what counts is the whole frame, so the clock is read when
            // the event loop next gets a turn.
            static_cast<QWidget*>(watched)->removeEventFilter(this);
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("%lld %ld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()), peakKb());
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }
};
