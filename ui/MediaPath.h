#pragma once

#include <QCoreApplication>
#include <QString>

#include <string_view>

// Media lie beside the program: its folder followed directly by a relative
// path that begins with "/".
inline QString mediaPath(std::string_view relPath) {
    return QCoreApplication::applicationDirPath() +
           QString::fromUtf8(relPath.data(), static_cast<qsizetype>(relPath.size()));
}
