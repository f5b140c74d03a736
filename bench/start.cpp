// Start to first frame, and peak memory, of the title screen against two
// floors, both minimal Qt windows with Qt Multimedia linked: one empty, one
// with a line of text in a bundled face and a picture. Each a fresh process
// per iteration.
#include "Benches.h"

#include <QCoreApplication>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

// Handed to posix_spawn so the child starts with this process's environment, including the
// platform set in main.
extern char** environ;

namespace {

// seconds stays -1 unless a run is read through completely, and that negative value is how a
// failure shows to startToFirstPaint.
struct Started {
    double seconds = -1;  // start to first paint
    double peakMB = 0;
};

// Spawns the program with its standard output sent into a pipe and reads one line of two integers
// from it. The first is taken as a steady-clock reading in nanoseconds, so the difference from
// `before`, read the same way just before the spawn, gives start to first paint.
Started startOnce(const std::string& program) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const auto before = std::chrono::steady_clock::now().time_since_epoch();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // Closing the parent's write end, and the child's read end above, lets fgets see end of file
    // if the child exits without writing, instead of blocking.
    close(out[1]);
    Started result;
    if (failed == 0) {
        char line[64] = {};
        FILE* in = fdopen(out[0], "r");
        const bool painted = in && std::fgets(line, sizeof line, in);
        if (in) std::fclose(in);
        int status = 0;
        // The child is reaped after its line is read. A missing line, a line that does not parse,
        // or a nonzero exit all leave the failure result.
        waitpid(pid, &status, 0);
        long long paintedAt = 0;
        long peakKb = 0;
        if (painted && std::sscanf(line, "%lld %ld", &paintedAt, &peakKb) == 2 && WIFEXITED(status) &&
            WEXITSTATUS(status) == 0) {
            result.seconds = (paintedAt - std::chrono::nanoseconds(before).count()) / 1e9;
            // Example: 102400 kB is 100.0 MB.
            result.peakMB = peakKb / 1024.0;
        }
    } else {
        close(out[0]);
    }
    return result;
}

// Only the child's measured time counts, through manual timing. peak keeps the largest peak over
// the iterations, and the first failure stops the benchmark with an error.
void startToFirstPaint(benchmark::State& st, const char* program) {
    const std::string path = QCoreApplication::applicationDirPath().toStdString() + "/" + program;
    double peak = 0;
    for (auto _ : st) {
        const Started s = startOnce(path);
        if (s.seconds < 0) {
            st.SkipWithError("the program did not reach its first paint");
            break;
        }
        st.SetIterationTime(s.seconds);
        peak = std::max(peak, s.peakMB);
    }
    st.counters["peak_MB"] = peak;
}

}  // namespace

// Each iteration is a fresh process, so the count is held at 3 rather than left for the library to
// choose.
BENCHMARK_CAPTURE(startToFirstPaint, title, "bench_title_start")
    ->Name("start/title")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startToFirstPaint, minimal, "bench_minimal_window")
    ->Name("start/minimal")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startToFirstPaint, textAndPicture, "bench_text_picture_window")
    ->Name("start/text_picture")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
