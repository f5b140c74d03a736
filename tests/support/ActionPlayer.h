#pragma once

// Plays a byte string as a run of the program: the title screen's START and
// the game screen's actions, one after another, checking the invariants after
// each. The fuzzer feeds it arbitrary bytes; encode() writes a walkthrough in
// the same language for the seed corpus.
//
// Each action is one opcode byte (taken modulo kOpcodes) and its operands:
//   0-5  a movement button, Command1 to Command6 (only if enabled, as on screen)
//   6, 7 "Ispitaj", "Uzmi" with a word: a byte below 0x80 picks kVocabulary
//        (modulo its size); from 0x80 on, its low seven bits give the length of
//        raw bytes that follow
//   8    "Upotrebi" with a byte picking a backpack line in the fixed order (the
//        line is selected only if listed); 17 and above select nothing
//   9    "Pogledaj okolo"     10  the portrait
//   11   a timer tick with three bytes for its draws (frame, sound, roll)
//   12   "KRAJ"
//   13   START with a byte: difficulty (modulo 11), music off when >= 0x80;
//        only on the title screen
//   14   the next modal box or waited sound that opens runs the next action
//        inside it (as a tick or a click that arrives while it is open)
//   15   a byte queued as the next random draw (the wizard's aim)
// The run begins with START at difficulty 0. Missing operand bytes read as 0.

#include "Invariants.h"
#include "Recording.h"
#include "Walkthrough.h"
#include "game/Reach.h"
#include "game/SavedGame.h"
#include "game/Session.h"
#include "world/Backpack.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace fuzzing {

enum Op : std::uint8_t {
    kMove0 = 0,
    kExamine = 6,
    kTake = 7,
    kUse = 8,
    kLookAround = 9,
    kPortrait = 10,
    kTick = 11,
    kQuit = 12,
    kStart = 13,
    kInsideNextBox = 14,
    kDraw = 15,
    kOpcodes = 16,
};

// Words a player would try: every word the rule books know, and near misses.
inline const std::vector<std::string> kVocabulary = {
    "monah",   "stochic", "grob",     "kada",       "ogledalo", "sto",    "polica", "duh",       "veshala",
    "orman",   "kamin",   "kaput",    "charobnjak", "kovcheg",  "vampir", "mapa",   "smotuljak", "sobarica",
    "kapija",  "fontana", "prsten",   "chep",       "bodez",    "pehar",  "sekira", "medaljon",  "konopac",
    "shibice", "slika",   "svecnjak", "kljuc",      "lopata",   "chamac", "blago",  "kompas",    "biblija",
    "sat",     "sveca",   "",         "Prsten",     "prsten ",  "prst",   " kamin", "KAMIN",     "KRAJ",
};

class ActionPlayer {
public:
    // Plays the bytes; the first broken invariant, with the action's number.
    std::optional<std::string> play(const std::uint8_t* data, std::size_t size) {
        data_ = data;
        size_ = size;
        pos_ = 0;
        start(0);
        for (actions_ = 1; pos_ < size_ && !failure_; ++actions_) {
            act(false);
            if (run_.session.screen().window == Screen::Window::Closed) break;  // the program ends with the hero
            if (run_.session.game()) check();
        }
        return failure_;
    }

    // After play(): the game screen, unless the run ended on the title screen.
    const Game* game() { return run_.session.game(); }
    const RecordingView* view() const { return &run_.view; }
    const GameState& state() { return run_.session.state(); }
    // Messages shown by the last action.
    const std::vector<std::string>& lastMessages() const { return messages_; }

private:
    // The program's run, drawn by a recording front end that lets one armed
    // action run while a box is open or a waited sound plays.
    struct Run {
        explicit Run(ActionPlayer& player) : view(log), sound(log), session(view, sound, player.random_) {
            view.watch(session.screen(), {[this](unsigned box, std::string typed) { session.answer(box, typed); },
                                          [this] { session.soundEnded(); }});
            sound.beforePlay = [this] { view.note(); };
            view.onMessage = [&player](const std::string& text) {
                player.messages_.push_back(text);
                player.inside();
            };
            view.onInput = [&player](const std::string&) { player.inside(); };
            view.onWait = [&player] { player.inside(); };
        }
        Log log;
        RecordingView view;
        RecordingSound sound;
        Session session;
    };

    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    std::string word() {
        const std::uint8_t w = byte();
        if (w < 0x80) return kVocabulary[w % kVocabulary.size()];
        const std::size_t n = std::min<std::size_t>(w & 0x7f, size_ - pos_);
        std::string raw(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return raw;
    }

    void start(std::uint8_t settings) {
        run_.session.start((settings & 0x7f) % 11, settings >= 0x80);
        if (run_.session.game() && !run_.session.game()->ended()) check();
    }

    void inside() {
        if (!armed_ || pos_ >= size_) return;
        armed_ = false;
        act(true);
    }

    // One action; nested while a box or a waited sound of another is open.
    void act(bool nested) {
        Session& session = run_.session;
        const std::uint8_t op = byte() % kOpcodes;
        if (op == kStart) {
            const std::uint8_t settings = byte();
            if (!session.game() && !nested) start(settings);
            return;
        }
        if (op == kDraw) {
            random_.values.push_back(byte() / 256.0);
            return;
        }
        if (op == kInsideNextBox) {
            armed_ = !nested;
            return;
        }
        if (!session.game()) {
            if (op == kExamine || op == kTake) word();
            if (op == kUse) byte();
            if (op == kTick) pos_ = std::min(pos_ + 3, size_);
            return;
        }
        if (!nested) {
            messages_.clear();
            run_.log.clear();
        }
        RecordingView& v = run_.view;
        switch (op) {
            case kExamine:
            case kTake:
                v.answers = {word()};
                session.press(op == kExamine ? Button::Examine : Button::Take);
                v.answers.clear();
                break;
            case kUse: {
                const std::uint8_t pick = byte();
                const auto lines = backpack(session.state());
                const std::string chosen = pick < lines.size() ? std::string(lines[pick].word) : std::string();
                session.pick(session.screen().lineOf(chosen));
                session.press(Button::Use);
                break;
            }
            case kLookAround:
                session.press(Button::LookAround);
                break;
            case kPortrait:
                session.press(Button::Portrait);
                break;
            case kTick: {
                const double frame = byte() / 256.0, sound = byte() / 256.0, roll = byte() / 256.0;
                random_.values.insert(random_.values.begin(), {frame, sound, roll});
                session.game()->tick();
                break;
            }
            case kQuit:
                session.press(Button::Quit);
                break;
            default:
                // A disabled button takes no click; the moves are numbered as their buttons.
                session.press(static_cast<Button>(op - kMove0));
                break;
        }
    }

    void check() {
        const Game& game = *run_.session.game();
        std::vector<std::string> broken = brokenInvariants(game, run_.view);
        // Every rest some play reaches is a game a save keeps and reads back
        // whole: a field of the record that the save leaves out differs here.
        if (!game.handlers().busy() && !game.ended()) {
            const SavedGame saved = game.saved("0 " + std::to_string(random_.draws));
            const auto read = readSave(writeSave(saved));
            if (!std::holds_alternative<SavedGame>(read))
                broken.push_back("the game at rest reads back as no saved game (" +
                                 std::string(reach::unaccounted(saved.state)) + ")");
            else if (std::get<SavedGame>(read).state != saved.state)
                broken.push_back("the game at rest reads back from its save as another");
        }
        if (!broken.empty()) failure_ = "after action " + std::to_string(actions_) + ": " + broken.front();
    }

    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t pos_ = 0;
    int actions_ = 0;
    bool armed_ = false;
    std::optional<std::string> failure_;
    std::vector<std::string> messages_;

    ScriptedRandom random_;
    Run run_{*this};
};

// The walkthrough in the player's language above.
inline std::vector<std::uint8_t> encode(const std::vector<WalkStep>& steps) {
    std::vector<std::uint8_t> out;
    for (const WalkStep& step : steps) {
        switch (step.act) {
            case Button::Examine:
            case Button::Take: {
                out.push_back(step.act == Button::Examine ? kExamine : kTake);
                const auto known = std::find(kVocabulary.begin(), kVocabulary.end(), step.word);
                if (known != kVocabulary.end()) {
                    out.push_back(static_cast<std::uint8_t>(known - kVocabulary.begin()));
                } else {
                    out.push_back(static_cast<std::uint8_t>(0x80 | std::min<std::size_t>(step.word.size(), 0x7f)));
                    out.insert(out.end(), step.word.begin(),
                               step.word.begin() + std::min<std::size_t>(step.word.size(), 0x7f));
                }
                break;
            }
            case Button::Use: {
                out.push_back(kUse);
                const auto lines = backpack(GameState{});
                std::uint8_t pick = static_cast<std::uint8_t>(lines.size());
                for (std::size_t i = 0; i < lines.size(); ++i)
                    if (lines[i].word == step.word) pick = static_cast<std::uint8_t>(i);
                out.push_back(pick);
                break;
            }
            case Button::LookAround:
                out.push_back(kLookAround);
                break;
            default:  // the movement acts are numbered as their buttons
                out.push_back(static_cast<std::uint8_t>(kMove0 + static_cast<int>(step.act)));
                break;
        }
    }
    return out;
}

}  // namespace fuzzing
