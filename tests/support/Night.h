#pragma once

// A night: a run of the program on a recording front end, playing with a seeded
// random source and the presses' clock, so that ticks and their scares come.

#include "Recording.h"
#include "Walkthrough.h"
#include "game/Session.h"
#include "state/SaveStore.h"

#include <cstdint>
#include <string>
#include <vector>

struct Night {
    explicit Night(SaveStore& store, std::uint64_t seed = 255) : random(seed), session(view, sound, random, store) {
        view.watch(session.screen(), {[this](unsigned box, std::string typed) { session.answer(box, typed); },
                                      [this] { session.soundEnded(); }});
        sound.beforePlay = [this] { view.note(); };
        session.setClock(Clock::EachPress);
        session.load();
        session.lookForSavedGame();
    }
    // The walkthrough's steps from `from` on; what the screen showed meanwhile.
    std::vector<std::string> play(std::size_t from, std::size_t to) {
        log.clear();
        for (std::size_t i = from; i < to; ++i) {
            const WalkStep& step = walkthrough()[i];
            if (step.act == Button::Examine || step.act == Button::Take) view.answers = {step.word};
            if (step.act == Button::Use) session.pick(session.screen().lineOf(step.word));
            session.press(step.act);
        }
        return log;
    }
    Log log;
    RecordingView view{log};
    RecordingSound sound{log};
    SeededRandom random;
    Session session;
};
