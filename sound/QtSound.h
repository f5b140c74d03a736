#pragma once

#include "state/Sound.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <set>

class QAudioSink;

// The game's WAV player over Qt Multimedia. One sound at a time: starting one
// stops the one playing, music included. Every play reads its file anew.
// Without a sound server or device the game runs silently: a sound then only
// keeps its time, so a waited sound still lasts exactly as long as its file.
class QtSound final : public QObject, public Sound {
    Q_OBJECT
public:
    // `alert` sounds in place of a file that cannot be read: the window
    // system's bell for the windows, the terminal's for a terminal.
    explicit QtSound(std::function<void()> alert = {}, QObject* parent = nullptr);
    ~QtSound() override;

    // Returns at once in every mode. A waited sound that plays says so, and
    // signals waitedSoundEnded, from the event loop, after its file's length
    // or when the next sound cuts it short; meanwhile the windows paint and
    // the player's presses reach the game, which holds them back. A file
    // that cannot be read sounds the alert instead and is not waited for.
    bool play(std::string_view relPath, SoundMode mode) override;
    // The music is every file the game loops, whenever it plays it (the
    // title's once after KRAJ too); the effects are every other sound. Both
    // apply at once to what plays.
    void setVolumes(int music, int effects) override;

    // The sound now playing, as the game named it; empty when none. A sound
    // played once or waited for ends after its file's length; a loop plays
    // until the next sound.
    QString playing() const { return playing_; }
    // Length of the sound now playing, in milliseconds.
    int lengthMs() const { return lengthMs_; }
    // Whether it reaches a sound device rather than only keeping its time.
    bool audible() const { return !sink_.isNull(); }
    // How many times the alert sounded in place of a file.
    int alerts() const { return alerts_; }

signals:
    // The sound played in Wait mode has ended: the game may go on.
    void waitedSoundEnded();
    // Any sound has ended, or been cut short by the next one: at once, from
    // inside the play() that cuts it. One that cannot play ends from the
    // event loop.
    void ended();

private:
    void stop();
    void end();
    void releaseOutput();
    // The volume of what plays now, 0 to 1.
    double level() const;

    std::function<void()> alert_;
    QPointer<QAudioSink> sink_;
    QTimer ending_;
    bool waiting_ = false;  // a waited sound plays
    unsigned waits_ = 0;    // waited sounds so far: an end told late is not the next one's
    QString playing_;
    int lengthMs_ = 0;
    int alerts_ = 0;
    std::set<QString> music_;  // every file looped so far
    int musicVolume_ = 100, effectsVolume_ = 100;
};
