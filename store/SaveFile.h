#pragma once

#include "state/SaveStore.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// The saved game of the windows and the terminal alike, one file in the
// user's state folder ($XDG_STATE_HOME/mrkodol/, by default
// ~/.local/state/mrkodol/): a game begun in one continues in the other.
// A write goes to a new file of the player's alone (0600, in folders made
// 0700), flushed, then renamed over the old one, so a crash, a kill or a
// power cut leaves one or the other whole, and two programs writing at once
// leave the last one's; what a kill left half written is cleared away at the
// next start. The disk's part (the flush to the platter, the rename) is done
// on a thread of its own, so that a move does not wait on it: only the
// newest bytes handed over are written, and trouble it meets is told with
// the next write, or at the end (finish). The first write is done at once.
// Reading, removing or setting aside waits for it first.
class SaveFile final : public SaveStore {
public:
    explicit SaveFile(QString path = defaultPath());
    ~SaveFile() override;
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // The saved game's file, from the environment as it is now.
    static QString defaultPath();
    // The player's options, kept whole the same way: $XDG_CONFIG_HOME/mrkodol/opcije,
    // by default ~/.config/mrkodol/opcije.
    static QString optionsPath();
    const QString& path() const { return path_; }

    std::optional<std::string> read() override;
    StoreTrouble write(std::string_view bytes) override;
    void remove() override;
    // Renamed beside it, "sachuvana-igra.nechitljiva-20261213-221500".
    void keepAside() override;
    StoreTrouble finish() override;

    // A half-written file older than this is no other program's write in
    // progress (a write takes milliseconds): a kill left it.
    static constexpr std::chrono::minutes kStaleAfter{5};

private:
    void clearLeftovers() const;
    StoreTrouble makeFolders() const;
    // Bytes handed over to be written, counted from 1.
    struct Handed {
        std::string bytes;
        int number;
    };
    StoreTrouble writeNow(const Handed& handed);
    void writeOut();
    void waitForWriter();

    QString path_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<Handed> pending_;  // the newest bytes not yet taken up
    bool writing_ = false;
    bool stopping_ = false;
    StoreTrouble trouble_ = StoreTrouble::None;  // met since a write last answered
    std::thread writer_;                         // started by the first write
    int handed_ = 0;
};
