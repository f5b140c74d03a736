/*
 * Drives the typed title screen as a chain of questions. Each ask method either settles its
 * question from the saved game, the command line or a non-interactive terminal and moves straight
 * on, or prints a prompt and records in asked_ what line() should expect. line() clears asked_,
 * then re-asks on a bad answer or moves on, ending in the start, continueSaved or leave callback.
 * settings_ belongs to the caller and keeps the slider and switch between games.
 */
#include "TitleQuestions.h"

#include "Text.h"
#include "game/Title.h"
#include "text/Text.h"

#include <utility>

void TitleQuestions::first() {
    show(true);
    askContinue();
}

void TitleQuestions::again() {
    show(false);
    askStartOrExit();
}

void TitleQuestions::show(bool story) {
    // Back from a game, a blank line first separates the title from what the game printed last.
    if (!story) terminal_.print("");
    terminal_.print("Mrkodol", Style::Title);
    terminal_.print("");
    if (story) {
        terminal_.print(text::tr(title::kStory), Style::Text);
        terminal_.print("");
    }
    terminal_.print(text::tr(title::kInvitation), Style::Title);
    terminal_.print("");
}

void TitleQuestions::ask(Asked what) {
    asked_ = what;
    terminal_.ask("> ");
}

void TitleQuestions::line(const std::string& text) {
    // asked_ is cleared before the answer is handled, so a line with no question pending is
    // dropped; a branch that asks again sets it anew through ask().
    switch (std::exchange(asked_, Asked::Nothing)) {
        case Asked::Nothing:
            return;
        case Asked::Continue: {
            const std::string answer = lower(trimmed(text));
            const auto is = [&](std::string_view id) { return answer == text::tr(text::kAnswer, id); };
            // The lowered, trimmed answer is compared with the catalogue's translated answers; an
            // empty line takes the bracketed default, da.
            if (answer.empty() || is(text::answer("da")) || is(text::answer("d")))
                return buttons_.continueSaved(musicOff());
            if (is(text::answer("ne")) || is(text::answer("n"))) return askDifficulty();
            terminal_.print(text::tr("Odgovorite sa da ili ne."));
            return askContinue();
        }
        case Asked::Difficulty:
            // An empty line keeps settings_.difficulty, the value shown in brackets.
            if (trimmed(text).empty()) return askMusic();  // Enter keeps what the slider holds
            if (const auto value = parseDifficulty(text)) {
                settings_.difficulty = *value;
                return askMusic();
            }
            terminal_.print(title::withDifficultyRange(text::tr("Tezina je ceo broj od %1 do %2.")));
            return askDifficulty();
        case Asked::Music: {
            const std::string answer = lower(trimmed(text));
            if (answer.empty()) return start();
            const auto is = [&](std::string_view id) { return answer == text::tr(text::kAnswer, id); };
            const bool yes = is(text::answer("da")) || is(text::answer("d"));
            if (yes || is(text::answer("ne")) || is(text::answer("n"))) {
                // A yes to switching the music off stores true, a no stores false; an empty line
                // above leaves the switch as it stood.
                settings_.musicOff = yes;
                return start();
            }
            terminal_.print(text::tr("Odgovorite sa da ili ne."));
            return askMusic();
        }
        case Asked::StartOrExit: {
            const std::string answer = lower(trimmed(text));
            // START goes back to the saved-game question, so every game from the title passes the
            // same questions again.
            if (answer == text::tr(text::kAnswer, text::answer("start"))) return askContinue();
            if (answer == text::tr(text::kAnswer, text::answer("izlaz"))) return buttons_.leave();
            terminal_.print(text::tr("Upishite START ili IZLAZ."));
            return askStartOrExit();
        }
    }
}

// The title screen's buttons, typed.
void TitleQuestions::askStartOrExit() {
    terminal_.print(text::tr("START ili IZLAZ?"));
    ask(Asked::StartOrExit);
}

// "Nastavi", where a saved game waits: asked on a terminal, and answered
// beforehand by --nastavi; a transcript without it plays a new game, the
// same whatever is saved.
void TitleQuestions::askContinue() {
    // Without a saved game the question is skipped; with --nastavi it is answered at once; a
    // transcript never gets it.
    if (!buttons_.savedGame()) return askDifficulty();
    if (options_.continueSaved) return buttons_.continueSaved(musicOff());
    if (!terminal_.interactive()) return askDifficulty();
    terminal_.print(std::string(text::tr("Nastaviti sachuvanu igru? da ili ne [")) +
                    std::string(text::tr(text::kAnswer, "da")) + "]:");
    ask(Asked::Continue);
}

// The slider and the switch, unless the command line set them; Enter keeps
// what they hold.
void TitleQuestions::askDifficulty() {
    // A difficulty from the command line is written into settings_, so it also stands as the
    // default shown after later games.
    if (options_.difficulty) {
        settings_.difficulty = *options_.difficulty;
        return askMusic();
    }
    terminal_.print(title::withDifficultyRange(text::tr("Tezina igre, od %1 do %2 [")) +
                    std::to_string(settings_.difficulty) + "]:");
    ask(Asked::Difficulty);
}

void TitleQuestions::askMusic() {
    // --bez-muzike turns the switch on for good; a silent run alone skips the question but leaves
    // the switch as it was.
    if (options_.musicOff || options_.silent) {
        settings_.musicOff = settings_.musicOff || options_.musicOff;
        return start();
    }
    terminal_.print(std::string(text::tr("Iskljuci muziku? da ili ne [")) +
                    std::string(text::tr(text::kAnswer, settings_.musicOff ? "da" : "ne")) + "]:");
    ask(Asked::Music);
}

// musicOff() is passed rather than the switch, so the command line's setting holds even where the
// question was skipped.
void TitleQuestions::start() { buttons_.start(settings_.difficulty, musicOff()); }
