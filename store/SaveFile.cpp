#include "SaveFile.h"

#include "game/SavedGame.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

SaveFile::SaveFile(QString path) : path_(std::move(path)) {}

QString SaveFile::defaultPath() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // XDG allows only an absolute path there; anything else is ignored.
    if (state.isEmpty() || QDir::isRelativePath(state)) state = QDir::homePath() + "/.local/state";
    return state + "/mrkodol/sachuvana-igra";
}

std::optional<std::string> SaveFile::read() {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // One byte more than a save can be is enough to know it is none.
    const QByteArray bytes = file.read(static_cast<qint64>(kMostSaveBytes) + 1);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

StoreTrouble SaveFile::write(std::string_view bytes) {
    const QFileInfo where(path_);
    if (!QDir().mkpath(where.absolutePath())) return StoreTrouble::NoFolder;
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return file.error() == QFileDevice::ResourceError ? StoreTrouble::Full : StoreTrouble::NotWritable;
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    if (file.commit()) return StoreTrouble::None;
    return file.error() == QFileDevice::ResourceError || file.error() == QFileDevice::WriteError ? StoreTrouble::Full
                                                                                                 : StoreTrouble::Other;
}

void SaveFile::remove() { QFile::remove(path_); }

void SaveFile::keepAside() {
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    QString aside = path_ + ".nechitljiva-" + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n) aside = path_ + ".nechitljiva-" + stamp + "-" + QString::number(n);
    QFile::rename(path_, aside);
}
