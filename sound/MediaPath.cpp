#include "MediaPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

bool holdsMedia(const QString& folder) {
    return QFileInfo(folder + "/resursi").isDir() || QFileInfo(folder + "/zvuk").isDir();
}

QString findMediaFolder(const QString& programFolder) {
    if (holdsMedia(programFolder)) return programFolder;
    // Relative, so the installed tree works wherever it was moved.
    const QString installed = QDir::cleanPath(programFolder + "/" MRKODOL_DATA_FROM_PROGRAM);
    if (holdsMedia(installed)) return installed;
    // Media nowhere: every file is missing, and the game goes on without them.
    return programFolder;
}

}  // namespace

const QString& mediaFolder() {
    static const QString folder = findMediaFolder(QCoreApplication::applicationDirPath());
    return folder;
}
