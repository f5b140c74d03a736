#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Why a saved game could not be kept, by its cause.
enum class StoreTrouble {
    None,
    NoFolder,      // a file stands where its folder would be
    NoPermission,  // the folder, or the storage, is not the player's to write
    Full,          // the disk, or the browser's storage, is full
    Other,
};

// Where a front end keeps the saved game's bytes: a file, the browser's
// storage. The game makes and reads the bytes; the store only keeps them,
// whole: a write leaves either the old bytes or the new, never a mix.
class SaveStore {
public:
    virtual ~SaveStore() = default;
    // The bytes kept, or nothing.
    virtual std::optional<std::string> read() = 0;
    virtual StoreTrouble write(std::string_view bytes) = 0;
    virtual void remove() = 0;
    // The bytes kept could not be read as a game: set them aside beside the
    // saved game's place, for the player to look at or send in, never deleted.
    virtual void keepAside() = 0;
    // Returns once every write handed over has been carried out, with the
    // trouble met since a write last answered: a store that writes later
    // than asked tells here what its last writes met.
    virtual StoreTrouble finish() { return StoreTrouble::None; }
};

// Keeps nothing and has nothing: a run that saves no game.
class NoStore final : public SaveStore {
public:
    std::optional<std::string> read() override { return std::nullopt; }
    StoreTrouble write(std::string_view) override { return StoreTrouble::None; }
    void remove() override {}
    void keepAside() override {}
};

// Keeps the bytes in memory: for tests, and for a front end that writes them
// elsewhere itself.
class MemoryStore final : public SaveStore {
public:
    std::optional<std::string> bytes;
    std::optional<std::string> asideBytes;
    std::optional<std::string> read() override { return bytes; }
    StoreTrouble write(std::string_view b) override {
        bytes = std::string(b);
        return StoreTrouble::None;
    }
    void remove() override { bytes.reset(); }
    void keepAside() override { asideBytes = std::exchange(bytes, std::nullopt); }
};
