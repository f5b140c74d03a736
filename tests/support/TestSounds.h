#pragma once

// Sound files made on the spot beside the test program, where the sound
// layer looks for media, and removed afterwards.

#include "audio/Dsp.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <string>

class TestSounds {
public:
    TestSounds() : dir_(QCoreApplication::applicationDirPath() + "/sound-test-XXXXXX") {}

    // A steady tone of the given length; returns the path as the game names files.
    std::string tone(const QString& name, double seconds, double hz = 440) {
        audio::Buffer b(static_cast<std::size_t>(audio::samples(seconds)));
        for (std::size_t i = 0; i < b.size(); ++i)
            b[i] = static_cast<float>(0.5 * std::sin(2 * audio::kPi * hz * static_cast<double>(i) / audio::kRate));
        audio::writeWav(dir_.filePath(name).toStdString(), b);
        return relPath(name);
    }

    std::string garbage(const QString& name) {
        QFile f(dir_.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write("RIFF\x10\0\0\0WAVEnot a sound at all", 28);
        return relPath(name);
    }

    std::string relPath(const QString& name) const {
        return dir_.filePath(name).mid(QCoreApplication::applicationDirPath().size()).toStdString();
    }

private:
    QTemporaryDir dir_;
};
