#pragma once

#include <QString>

#include <string_view>

// The folder the game's media lie in, found once: the program's own folder
// when they lie beside it (a build folder, or a copy of one), otherwise the
// installed data folder, reached from the program's folder. Call it only once
// the application object exists.
const QString& mediaFolder();

// That folder followed directly by a relative path that begins with "/".
inline QString mediaPath(std::string_view relPath) {
    return mediaFolder() + QString::fromUtf8(relPath.data(), static_cast<qsizetype>(relPath.size()));
}
