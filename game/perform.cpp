/*
 * Plays one action rule by running its steps in list order. Each message is awaited before the
 * next step runs, so a Change listed after a Say alters the state only once that message is done.
 */
#include "Game.h"
#include "actions/Rules.h"

Task<> Game::perform(const ActionRule& rule) {
    for (const Step& step : rule.steps) {
        switch (step.kind) {
            case Step::Kind::Say:
                co_await showMessage(text::tr(step.text));
                break;
            case Step::Kind::SayState:
                co_await showMessage(step.compose(s_));
                break;
            case Step::Kind::Change:
                step.change(s_);
                break;
            case Step::Kind::Play:
                playSound(*step.sound, SoundMode::Once);
                break;
            case Step::Kind::Music:
                music();
                break;
            case Step::Kind::ShowVampire:
                screen_.showMonster(Monster::vampire, true);
                screen_.happened(Event::VampireRises);
                break;
            case Step::Kind::Happen:
                screen_.happened(step.event);
                // Sticky: once an Escape event passes, escaped_ stays true whatever later events
                // fire, and hint() passes it to hints::next.
                escaped_ = escaped_ || step.event == Event::Escape;
                break;
        }
    }
}
