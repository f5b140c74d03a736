// Makes every picture and sound the game reads, into the folder given.
// Deterministic: the same bytes on every build.
#include "Media.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: mrkodol-media OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);

    std::vector<MediaFile> files = soundFiles();
    for (MediaFile& f : pictureFiles()) files.push_back(std::move(f));
    files.push_back(svgIcon());
    for (const MediaFile& f : files) QDir().mkpath(QFileInfo(out + f.relPath).absolutePath());

    // Every file is made on its own, so the makers share out the cores; the
    // longest (the music) go first so no core is left with them at the end.
    std::atomic<std::size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex report;
    auto work = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) {
            const QString path = out + files[i].relPath;
            if (!files[i].make(path)) {
                std::lock_guard lock(report);
                std::fprintf(stderr, "mrkodol-media: could not write %s\n", qPrintable(path));
                ++failures;
            }
        }
    };
    const unsigned workers = std::max(1u, std::min(std::thread::hardware_concurrency(), 8u));
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w) pool.emplace_back(work);
    for (std::thread& t : pool) t.join();
    return failures == 0 ? 0 : 1;
}
