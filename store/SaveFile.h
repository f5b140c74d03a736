#pragma once

#include "state/SaveStore.h"

#include <QString>

// The saved game of the windows and the terminal alike, one file in the
// user's state folder ($XDG_STATE_HOME/mrkodol/, by default
// ~/.local/state/mrkodol/): a game begun in one continues in the other.
// A write goes to a new file, flushed, then renamed over the old one, so a
// crash, a kill or a power cut leaves one or the other whole, and two
// programs writing at once leave the last one's.
class SaveFile final : public SaveStore {
public:
    explicit SaveFile(QString path = defaultPath());

    // The saved game's file, from the environment as it is now.
    static QString defaultPath();
    const QString& path() const { return path_; }

    std::optional<std::string> read() override;
    StoreTrouble write(std::string_view bytes) override;
    void remove() override;
    // Renamed beside it, "sachuvana-igra.nechitljiva-20261213-221500".
    void keepAside() override;

private:
    QString path_;
};
