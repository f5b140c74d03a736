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
#include "game/Game.h"
#include "world/Backpack.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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
            if (screen_ && screen_->game.ended()) break;                         // the program ends with the hero
            if (screen_ && screen_->view.backToTitleCount > 0) screen_.reset();  // "KRAJ" unloads it
            if (screen_) check();
        }
        return failure_;
    }

    // After play(): the game screen, unless the run ended on the title screen.
    const Game* game() const { return screen_ ? &screen_->game : nullptr; }
    const RecordingView* view() const { return screen_ ? &screen_->view : nullptr; }
    const GameState& state() const { return state_; }
    // Messages shown by the last action.
    const std::vector<std::string>& lastMessages() const { return messages_; }

private:
    // A RecordingView that lets one armed action run while its box is open.
    class BoxView : public RecordingView {
    public:
        BoxView(Log& log, ActionPlayer& player) : RecordingView(log), player_(player) {
            onMessage = [this](const std::string& text) {
                player_.messages_.push_back(text);
                player_.inside();
            };
        }
        void input(std::string_view prompt, std::function<void(std::string)> answered) override {
            RecordingView::input(prompt, [this, answered = std::move(answered)](std::string word) {
                player_.inside();
                answered(std::move(word));
            });
        }

    private:
        ActionPlayer& player_;
    };

    class Sounds : public RecordingSound {
    public:
        Sounds(Log& log, ActionPlayer& player) : RecordingSound(log), player_(player) {}
        void play(std::string_view relPath, SoundMode mode, std::function<void()> ended) override {
            RecordingSound::play(relPath, mode, [this, ended = std::move(ended)] {
                player_.inside();
                ended();
            });
        }

    private:
        ActionPlayer& player_;
    };

    struct Screen {
        Screen(GameState& s, ActionPlayer& p) : view(log, p), sound(log, p), game(s, view, sound, p.random_) {}
        Log log;
        BoxView view;
        Sounds sound;
        Game game;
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
        musicOff_ = settings >= 0x80;
        const int difficulty = (settings & 0x7f) % 11;
        state_.composure = 20 - difficulty;
        screen_ = std::make_unique<Screen>(state_, *this);
        screen_->sound.musicOff = musicOff_;
        screen_->game.setComposureMaximum(20 - difficulty);
        screen_->game.beginNewGame();
        if (!screen_->game.ended()) check();
    }

    void inside() {
        if (!armed_ || pos_ >= size_) return;
        armed_ = false;
        act(true);
    }

    // One action; nested while a box or a waited sound of another is open.
    void act(bool nested) {
        const std::uint8_t op = byte() % kOpcodes;
        if (op == kStart) {
            const std::uint8_t settings = byte();
            if (!screen_ && !nested) start(settings);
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
        if (!screen_) {
            if (op == kExamine || op == kTake) word();
            if (op == kUse) byte();
            if (op == kTick) pos_ = std::min(pos_ + 3, size_);
            return;
        }
        if (!nested) {
            messages_.clear();
            screen_->log.clear();
        }
        Game& g = screen_->game;
        BoxView& v = screen_->view;
        switch (op) {
            case kExamine:
                v.answers = {word()};
                g.pressExamine();
                v.answers.clear();
                break;
            case kTake:
                v.answers = {word()};
                g.pressTake();
                v.answers.clear();
                break;
            case kUse: {
                const std::uint8_t pick = byte();
                const auto lines = backpack(state_);
                const std::string chosen = pick < lines.size() ? std::string(lines[pick].word) : std::string();
                g.pickBackpackLine(g.screen().lineOf(chosen));
                g.pressUse();
                break;
            }
            case kLookAround:
                g.pressLookAround();
                break;
            case kPortrait:
                g.clickPortrait();
                break;
            case kTick: {
                const double frame = byte() / 256.0, sound = byte() / 256.0, roll = byte() / 256.0;
                random_.values.insert(random_.values.begin(), {frame, sound, roll});
                g.tickNow();
                break;
            }
            case kQuit:
                g.pressQuit();
                break;
            default:
                move(static_cast<MoveButton>(op - kMove0));
                break;
        }
    }

    void move(MoveButton b) {
        // A disabled button takes no click; the acts are numbered as their buttons.
        if (screen_->view.isEnabled(b)) press(screen_->game, screen_->view, static_cast<Act>(b));
    }

    void check() {
        const std::vector<std::string> broken = brokenInvariants(screen_->game, screen_->view);
        if (!broken.empty()) failure_ = "after action " + std::to_string(actions_) + ": " + broken.front();
    }

    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t pos_ = 0;
    int actions_ = 0;
    bool armed_ = false;
    bool musicOff_ = false;
    std::optional<std::string> failure_;
    std::vector<std::string> messages_;

    GameState state_;
    ScriptedRandom random_;
    std::unique_ptr<Screen> screen_;
};

// The walkthrough in the player's language above.
inline std::vector<std::uint8_t> encode(const std::vector<WalkStep>& steps) {
    std::vector<std::uint8_t> out;
    for (const WalkStep& step : steps) {
        switch (step.act) {
            case Act::Examine:
            case Act::Take: {
                out.push_back(step.act == Act::Examine ? kExamine : kTake);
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
            case Act::Use: {
                out.push_back(kUse);
                const auto lines = backpack(GameState{});
                std::uint8_t pick = static_cast<std::uint8_t>(lines.size());
                for (std::size_t i = 0; i < lines.size(); ++i)
                    if (lines[i].word == step.word) pick = static_cast<std::uint8_t>(i);
                out.push_back(pick);
                break;
            }
            case Act::LookAround:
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
