#include "SaveFile.h"

#include "game/SavedGame.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>

SaveFile::SaveFile(QString path) : path_(std::move(path)) {}

SaveFile::~SaveFile() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (writer_.joinable()) writer_.join();
}

QString SaveFile::defaultPath() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // XDG allows only an absolute path there; anything else is ignored.
    if (state.isEmpty() || QDir::isRelativePath(state)) state = QDir::homePath() + "/.local/state";
    return state + "/mrkodol/sachuvana-igra";
}

std::optional<std::string> SaveFile::read() {
    flush();
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // One byte more than a save can be is enough to know it is none.
    const QByteArray bytes = file.read(static_cast<qint64>(kMostSaveBytes) + 1);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

StoreTrouble SaveFile::write(std::string_view bytes) {
    // Made at once, so that a folder that cannot be is told with the first save.
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) return StoreTrouble::NoFolder;
    std::lock_guard lock(mutex_);
    // The first is written at once: a game's file is on the disk from its
    // first rest, and trouble with it is told there.
    if (!writer_.joinable()) {
        writer_ = std::thread([this] { writeOut(); });
        return writeNow(std::string(bytes));
    }
    pending_ = std::string(bytes);
    wake_.notify_one();
    return std::exchange(trouble_, StoreTrouble::None);
}

void SaveFile::writeOut() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) return;  // the end, with everything written
        const std::string bytes = std::move(*std::exchange(pending_, std::nullopt));
        writing_ = true;
        lock.unlock();
        const StoreTrouble trouble = writeNow(bytes);
        lock.lock();
        writing_ = false;
        if (trouble != StoreTrouble::None) trouble_ = trouble;
        idle_.notify_all();
    }
}

void SaveFile::flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

StoreTrouble SaveFile::writeNow(const std::string& bytes) {
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return file.error() == QFileDevice::ResourceError ? StoreTrouble::Full : StoreTrouble::NotWritable;
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    if (file.commit()) return StoreTrouble::None;
    return file.error() == QFileDevice::ResourceError || file.error() == QFileDevice::WriteError ? StoreTrouble::Full
                                                                                                 : StoreTrouble::Other;
}

void SaveFile::remove() {
    flush();
    QFile::remove(path_);
}

void SaveFile::keepAside() {
    flush();
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    QString aside = path_ + ".nechitljiva-" + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n) aside = path_ + ".nechitljiva-" + stamp + "-" + QString::number(n);
    QFile::rename(path_, aside);
}
