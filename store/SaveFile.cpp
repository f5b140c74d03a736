#include "SaveFile.h"

#include "game/SavedGame.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Our own half-written files: "sachuvana-igra.pishe-" and six of mkstemp's
// letters; the versions before wrote through QSaveFile, "sachuvana-igra."
// and six letters.
constexpr std::string_view kWriting = ".pishe-";
constexpr std::size_t kRandomLetters = 6;

bool lettersOnly(std::string_view text) {
    if (text.size() != kRandomLetters) return false;
    for (const char c : text)
        if (!(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9')) return false;
    return true;
}

bool halfWritten(std::string_view name, std::string_view saveName) {
    if (name.size() <= saveName.size() + 1 || name.substr(0, saveName.size()) != saveName) return false;
    const std::string_view rest = name.substr(saveName.size());
    if (rest.substr(0, kWriting.size()) == kWriting) return lettersOnly(rest.substr(kWriting.size()));
    return rest.front() == '.' && lettersOnly(rest.substr(1));
}

StoreTrouble troubleOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return StoreTrouble::Full;
        case EACCES:
        case EPERM:
        case EROFS:
            return StoreTrouble::NoPermission;
        case ENOTDIR:
        case EEXIST:
            return StoreTrouble::NoFolder;
        default:
            return StoreTrouble::Other;
    }
}

std::string local(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A test stops the program dead at a step of a write, as a kill or a power
// cut could: MRKODOL_SAVE_FAULT=mid-write:3 kills it halfway through the
// bytes of the first write carried out of those handed over from the third
// on (after-flush, before-rename likewise), to show that the next start
// finds a whole save or none. Counted as handed over, the same presses die
// at the same place however the disk's thread takes them up.
enum class Step { MidWrite, AfterFlush, BeforeRename };

void dieIfAsked(Step step, int handed) {
    static const std::pair<Step, int> fault = [] {
        const QString asked = qEnvironmentVariable("MRKODOL_SAVE_FAULT");
        const QString at = asked.section(':', 0, 0);
        const int nth = asked.section(':', 1).toInt();
        const Step where = at == "mid-write"     ? Step::MidWrite
                           : at == "after-flush" ? Step::AfterFlush
                                                 : Step::BeforeRename;
        return std::pair{where, at.isEmpty() ? 0 : nth};
    }();
    if (fault.second > 0 && handed >= fault.second && fault.first == step) ::raise(SIGKILL);
}

}  // namespace

SaveFile::SaveFile(QString path) : path_(std::move(path)) { clearLeftovers(); }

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

QString SaveFile::optionsPath() {
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || QDir::isRelativePath(config)) config = QDir::homePath() + "/.config";
    return config + "/mrkodol/opcije";
}

// Only ours, and only those no program can still be writing.
void SaveFile::clearLeftovers() const {
    const fs::path save(local(path_));
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    for (const fs::directory_entry& entry : fs::directory_iterator(save.parent_path(), error)) {
        if (!halfWritten(entry.path().filename().native(), save.filename().native())) continue;
        const auto written = entry.last_write_time(error);
        if (!error && entry.is_regular_file(error) && now - written > kStaleAfter) fs::remove(entry.path(), error);
    }
}

std::optional<std::string> SaveFile::read() {
    waitForWriter();
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // One byte more than a save can be is enough to know it is none.
    const QByteArray bytes = file.read(static_cast<qint64>(kMostSaveBytes) + 1);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

StoreTrouble SaveFile::write(std::string_view bytes) {
    // Made at once, so that a folder that cannot be is told with the first save.
    if (const StoreTrouble trouble = makeFolders(); trouble != StoreTrouble::None) return trouble;
    std::lock_guard lock(mutex_);
    // The first is written at once: a game's file is on the disk from its
    // first rest, and trouble with it is told there.
    if (!writer_.joinable()) {
        writer_ = std::thread([this] { writeOut(); });
        return writeNow({std::string(bytes), ++handed_});
    }
    pending_ = Handed{std::string(bytes), ++handed_};
    wake_.notify_one();
    return std::exchange(trouble_, StoreTrouble::None);
}

// The state folder is the player's alone (XDG asks 0700 of it): every folder
// made here is, and so is the game's own, should an older version have made
// it open to all.
StoreTrouble SaveFile::makeFolders() const {
    const fs::path folder = fs::path(local(path_)).parent_path();
    std::vector<fs::path> missing;
    for (fs::path at = folder; !at.empty() && at != at.root_path(); at = at.parent_path()) {
        struct stat there {};
        if (::stat(at.c_str(), &there) == 0) {
            if (!S_ISDIR(there.st_mode)) return StoreTrouble::NoFolder;
            break;
        }
        if (errno != ENOENT) return troubleOf(errno);
        missing.push_back(at);
    }
    for (auto at = missing.rbegin(); at != missing.rend(); ++at)
        if (::mkdir(at->c_str(), 0700) != 0 && errno != EEXIST) return troubleOf(errno);
    struct stat own {};
    if (::stat(folder.c_str(), &own) == 0 && own.st_uid == ::geteuid() && (own.st_mode & 077) != 0)
        ::chmod(folder.c_str(), 0700);
    return StoreTrouble::None;
}

void SaveFile::writeOut() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) return;  // the end, with everything written
        const Handed bytes = std::move(*std::exchange(pending_, std::nullopt));
        writing_ = true;
        lock.unlock();
        const StoreTrouble trouble = writeNow(bytes);
        lock.lock();
        writing_ = false;
        if (trouble != StoreTrouble::None) trouble_ = trouble;
        idle_.notify_all();
    }
}

void SaveFile::waitForWriter() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

StoreTrouble SaveFile::finish() {
    waitForWriter();
    std::lock_guard lock(mutex_);
    return std::exchange(trouble_, StoreTrouble::None);
}

// A new file beside the old one (mkstemp makes it 0600), flushed, renamed
// over it, and the folder flushed so the rename outlives a power cut.
StoreTrouble SaveFile::writeNow(const Handed& handed) {
    const std::string& bytes = handed.bytes;
    const std::string target = local(path_);
    std::string temporary = target + std::string(kWriting) + std::string(kRandomLetters, 'X');
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return troubleOf(errno);
    int error = 0;
    const auto put = [&](std::size_t from, std::size_t to) {
        for (std::size_t done = from; done < to && !error;) {
            const ssize_t wrote = ::write(fd, bytes.data() + done, to - done);
            if (wrote > 0)
                done += static_cast<std::size_t>(wrote);
            else if (wrote < 0 && errno != EINTR)
                error = errno;
        }
    };
    put(0, bytes.size() / 2);
    dieIfAsked(Step::MidWrite, handed.number);
    put(bytes.size() / 2, bytes.size());
    if (!error && ::fdatasync(fd) != 0) error = errno;
    dieIfAsked(Step::AfterFlush, handed.number);
    if (::close(fd) != 0 && !error) error = errno;
    dieIfAsked(Step::BeforeRename, handed.number);
    if (!error && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error) {
        ::unlink(temporary.c_str());
        return troubleOf(error);
    }
    if (const int folder = ::open(fs::path(target).parent_path().c_str(), O_RDONLY | O_DIRECTORY); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return StoreTrouble::None;
}

void SaveFile::remove() {
    waitForWriter();
    QFile::remove(path_);
}

void SaveFile::keepAside() {
    waitForWriter();
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    QString aside = path_ + ".nechitljiva-" + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n) aside = path_ + ".nechitljiva-" + stamp + "-" + QString::number(n);
    QFile::rename(path_, aside);
}
