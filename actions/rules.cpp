/*
 * Runs a rule's steps in book order against the live state, so each message, sound or change sees
 * whatever the steps before it have already changed.
 */
#include "Rules.h"
#include "state/Game.h"

void Game::perform(const ActionRule& rule) {
    for (const Step& step : rule.steps) {
        switch (step.kind) {
        case Step::Kind::Say: view_.message(step.text); break;
        case Step::Kind::SayState: view_.message(step.compose(s_)); break;
        case Step::Kind::Change: step.change(s_); break;
        case Step::Kind::Play: sound_.play(step.text, SoundMode::Once); break;
        case Step::Kind::Muzika: muzika(); break;
        case Step::Kind::ShowVampire: view_.showMonster(Monster::rampir, true); break;
        }
    }
}
