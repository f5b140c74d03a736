// The saved game's file the terminal and the windows share: written on a
// thread of its own, yet read, removed and set aside in the order asked.
#include "store/SaveFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>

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
