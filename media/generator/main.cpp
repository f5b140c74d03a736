// Makes every picture and sound the game reads, into the folder given.
// Deterministic: the same bytes on every build.
#include "Media.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: mrkodol-media OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);

    std::vector<MediaFile> files = pictureFiles();
    for (MediaFile& f : soundFiles()) files.push_back(std::move(f));

    int failures = 0;
    for (const MediaFile& f : files) {
        const QString path = out + f.relPath;
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!f.make(path)) {
            std::fprintf(stderr, "mrkodol-media: could not write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
