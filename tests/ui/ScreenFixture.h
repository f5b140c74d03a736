#pragma once

// A real game screen on a session of its own, drawn as the windows draw it,
// with a recording sound layer whose waited sounds end from the event loop,
// as real ones do. The game begins once the screen is shown, as START shows
// it, at difficulty 0: composure 20 of 20.

#include "game/Session.h"
#include "support/Recording.h"
#include "ui/GameScreen.h"

#include <QTimer>

#include <functional>

struct ScreenFixture : View {
    Log log;
    RecordingSound sound{log};
    ScriptedRandom random;
    Session session{*this, sound, random};
    GameState& state = session.state();
    GameScreen screen{session};
    // Runs while a waited sound plays, just before it ends.
    std::function<void()> onWait;

    void show() {
        screen.show();
        begin();
    }
    void begin() {
        if (!session.game()) session.openGame(0, false);
    }
    Game& game() {
        begin();
        return *session.game();
    }
    const Screen& described() const { return session.screen(); }

    void changed() override {
        screen.draw();
        if (session.screen().waitingOnSound && !waiting_) {
            waiting_ = true;
            QTimer::singleShot(0, &screen, [this] {
                if (onWait) onWait();
                waiting_ = false;
                session.soundEnded();
            });
        }
    }

private:
    bool waiting_ = false;
};
