// The saved game's file the terminal and the windows share: written on a
// thread of its own, yet read, removed and set aside in the order asked.
#include "store/SaveFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

TEST(SaveFile, KeepsTheLastBytesInTheOrderAsked) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/mrkodol/sachuvana-igra";
    {
        SaveFile file(path);
        EXPECT_FALSE(file.read());
        for (int i = 0; i < 200; ++i) ASSERT_EQ(file.write("save " + std::to_string(i) + "\n"), StoreTrouble::None);
        EXPECT_EQ(file.read(), "save 199\n");

        // A removal right after a write is not undone by the write landing late.
        file.write("late\n");
        file.remove();
        EXPECT_FALSE(file.read());
        file.write("kept at the end\n");
    }  // gone: what was handed over is on the disk
    EXPECT_EQ(SaveFile(path).read(), "kept at the end\n");

    SaveFile file(path);
    file.write("unreadable\n");
    file.keepAside();
    EXPECT_FALSE(file.read());
    const QStringList aside = QDir(dir.path() + "/mrkodol").entryList({"sachuvana-igra.nechitljiva-*"});
    ASSERT_EQ(aside.size(), 1);
    std::ifstream kept((dir.path() + "/mrkodol/" + aside.front()).toStdString());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "unreadable\n");
}

TEST(SaveFile, AFolderThatCannotBeMadeIsToldAtTheFirstWrite) {
    QTemporaryDir dir;
    std::ofstream((dir.path() + "/mrkodol").toStdString()) << "a file where the folder would be";
    SaveFile file(dir.path() + "/mrkodol/sachuvana-igra");
    EXPECT_EQ(file.write("save\n"), StoreTrouble::NoFolder);
    EXPECT_FALSE(file.read());
}

namespace {

namespace fs = std::filesystem;

fs::perms modeOf(const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; }

void touch(const fs::path& path, std::chrono::minutes age) {
    std::ofstream(path) << "half a save";
    fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

}  // namespace

// The saved game and its folders are the player's alone, and what a kill
// left half written is cleared at the next start: only our own, only old.
TEST(SaveFile, IsThePlayersAloneAndClearsOnlyItsOwnOldLeftovers) {
    QTemporaryDir dir;
    const fs::path state = fs::path(dir.path().toStdString()) / "state", folder = state / "mrkodol";
    const fs::path save = folder / "sachuvana-igra";
    SaveFile(QString::fromStdString(save.string())).write("save\n");
    EXPECT_EQ(modeOf(save), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(modeOf(folder), fs::perms::owner_all);
    EXPECT_EQ(modeOf(state), fs::perms::owner_all);

    // A folder an older version left open to all is closed again.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    const std::chrono::minutes old = SaveFile::kStaleAfter * 2, fresh{0};
    const struct {
        const char* name;
        std::chrono::minutes age;
        bool cleared;
    } files[] = {
        {"sachuvana-igra.pishe-Ab12Cd", old, true},
        {"sachuvana-igra.Xy9zQw", old, true},  // through QSaveFile, as versions before wrote
        {"sachuvana-igra.pishe-Fresh1", fresh, false},
        {"sachuvana-igra.nechitljiva-20261213-221500", old, false},
        {"sachuvana-igra.pishe-Ab12Cd7", old, false},
        {"druga-igra.pishe-Ab12Cd", old, false},
        {"sachuvana-igra.dnevnik", old, false},
    };
    for (const auto& f : files) touch(folder / f.name, f.age);
    SaveFile next(QString::fromStdString(save.string()));
    for (const auto& f : files) EXPECT_EQ(fs::exists(folder / f.name), !f.cleared) << f.name;
    EXPECT_EQ(next.read(), "save\n");
    next.write("again\n");
    EXPECT_EQ(modeOf(folder), fs::perms::owner_all);
}

// What the writer's thread meets is told at the end, by its cause, and
// leaves no half-written file behind.
TEST(SaveFile, TroubleOnTheWriterIsToldAtTheEnd) {
    QTemporaryDir dir;
    const fs::path save = fs::path(dir.path().toStdString()) / "mrkodol" / "sachuvana-igra";
    SaveFile file(QString::fromStdString(save.string()));
    ASSERT_EQ(file.write("first\n"), StoreTrouble::None);  // at once
    fs::remove(save);
    fs::create_directories(save / "in the way");  // nothing can be renamed over it
    EXPECT_EQ(file.write("second\n"), StoreTrouble::None);
    EXPECT_EQ(file.finish(), StoreTrouble::Other);
    EXPECT_EQ(file.finish(), StoreTrouble::None) << "told once";
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(save.parent_path())) left.push_back(entry.path());
    EXPECT_EQ(left, std::vector<fs::path>{save});
}
