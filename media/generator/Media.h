#pragma once

#include <QString>

#include <functional>
#include <vector>

// One file the game reads, and how to make it. relPath is relative to the
// program's folder and begins with "/", as the game names it.
struct MediaFile {
    QString relPath;
    std::function<bool(const QString& fullPath)> make;
};

std::vector<MediaFile> pictureFiles();
std::vector<MediaFile> soundFiles();
// The icon as a drawing that scales to any size, for the desktop.
MediaFile svgIcon();
