// The core as the browser sees it: one object that runs the title's
// buttons and the game, and a front end (a JavaScript object) that shows
// the boxes, plays the sounds and draws from the screen description. The
// windows' design table reaches the page as design.json (design.cpp).

#include "PageTexts.h"
#include "game/Game.h"
#include "game/Title.h"
#include "state/GameState.h"
#include "state/Random.h"
#include "text/Text.h"
#include "world/Rooms.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <charconv>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

using emscripten::val;

namespace {

// The design's name of each game screen button and the press it makes.
const std::map<std::string, void (Game::*)(), std::less<>>& presses() {
    static const auto table = [] {
        std::map<std::string, void (Game::*)(), std::less<>> t = {
            {"Command7", &Game::pressExamine}, {"Command8", &Game::pressTake},        {"Command9", &Game::pressUse},
            {"Command10", &Game::pressQuit},   {"Command12", &Game::pressLookAround}, {"Image2", &Game::clickPortrait},
        };
        // The moves are Command1 to Command6, in Button order.
        for (const Game::Move& move : Game::kMoves)
            t.emplace("Command" + std::to_string(static_cast<int>(move.button) + 1), move.press);
        return t;
    }();
    return table;
}

// Every language the game speaks, the source first: its code and its own
// name in itself, which is the name's entry in that language's catalogue.
val languages() {
    const std::string was(text::current());
    val out = val::array();
    for (std::string_view code : text::languages()) {
        text::use(code);
        val language = val::object();
        language.set("code", std::string(code));
        language.set("name", std::string(text::tr(page::kLanguageName)));
        out.call<void>("push", language);
    }
    text::use(was);
    return out;
}

// The game's texts from here on in that language; false for one it does not speak.
bool use(const std::string& language) { return text::use(language); }

// A text of the page, the design's or the game's, in the current language.
std::string tr(const std::string& msgid) { return std::string(text::tr(msgid)); }

}  // namespace

class Core final : private View, private Sound, private title::Buttons::Front {
public:
    // A seed as mrkodol-tekst's --seme reads it; anything else draws from the clock.
    Core(val front, const std::string& seed) : front_(std::move(front)) {
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
        if (!seed.empty() && error == std::errc() && end == seed.data() + seed.size())
            random_ = std::make_unique<SeededRandom>(value);
        else
            random_ = std::make_unique<ClockSeededRandom>();
    }

    void load() { title::load(state_, *this); }
    void start(int difficulty) {
        difficulty_ = difficulty;
        buttons_.start();
    }
    void leave() { buttons_.leave(); }

    // A press of the game screen's control by its design name.
    void press(const std::string& name) {
        const auto found = presses().find(name);
        if (game_ && found != presses().end()) (game_.get()->*found->second)();
        dropEndedGame();
    }
    // The player picks a backpack line, -1 for none.
    void pick(int line) {
        if (game_) game_->pickBackpackLine(line);
    }
    // Timer1 on the title: the story's next place, in twips within its frame.
    int scrollStory() {
        story_.step();
        return story_.top();
    }
    void tickNow() {
        if (game_) game_->tickNow();
        dropEndedGame();
    }
    int timeIs(double nowMs) {
        const int next = game_ ? game_->timeIs(static_cast<long long>(nowMs)) : Game::kTickMs;
        dropEndedGame();
        return next;
    }

    // The open box's answer: closed, or the word typed (empty: cancelled).
    void closeBox() {
        if (auto closed = std::exchange(closed_, {})) closed();
        dropEndedGame();
    }
    void answerBox(const std::string& word) {
        if (auto answered = std::exchange(answered_, {})) answered(word);
        dropEndedGame();
    }
    void soundEnded(int id) {
        const auto found = ended_.find(id);
        if (found == ended_.end()) return;
        auto ended = std::move(found->second);
        ended_.erase(found);
        ended();
        dropEndedGame();
    }

    // The pictures of the rooms beyond the open exits, in every version, for
    // the page to fetch ahead of the move.
    val neighbourPictures() const {
        val out = val::array();
        if (!game_) return out;
        const GameState& s = game_->state();
        for (const Game::Move& move : Game::kMoves) {
            if (!game_->screen().open[static_cast<std::size_t>(move.button)]) continue;
            const Position next{s.x + move.step.x, s.y + move.step.y, s.floor + move.step.floor};
            for (const Room& room : rooms::all())
                for (const RoomRule& rule : room)
                    if (rule.at == next && !rule.picture.empty()) out.call<void>("push", std::string(rule.picture));
        }
        return out;
    }

    bool playing() const { return game_ != nullptr; }
    bool busy() const { return game_ && game_->busy(); }

    val screen() const {
        val out = val::object();
        if (!game_) return out;
        const Screen& s = game_->screen();
        out.set("title", s.title);
        out.set("description", s.description);
        out.set("roomPicture", s.roomPicture);
        out.set("portrait", s.portrait);
        val lines = val::array();
        for (const std::string& line : s.backpack) lines.call<void>("push", line);
        out.set("backpack", lines);
        out.set("selected", s.selected);
        out.set("composureShown", s.composureShown());
        out.set("composureMaximum", s.composureMaximum);
        val open = val::array();
        for (bool o : s.open) open.call<void>("push", o);
        out.set("open", open);
        val monsters = val::array();
        for (bool m : s.monsters) monsters.call<void>("push", m);
        out.set("monsters", monsters);
        out.set("waitingOnSound", s.waitingOnSound);
        out.set("room", s.room);
        out.set("refreshes", s.refreshes);
        return out;
    }

private:
    // View: the screen description keeps the rest; the front end draws from it.
    void loadPortrait(std::string_view relPath) override { front_.call<void>("portrait", std::string(relPath)); }
    void message(std::string_view text, std::function<void()> closed) override {
        closed_ = std::move(closed);
        front_.call<void>("message", std::string(text));
    }
    void input(std::string_view prompt, std::function<void(std::string)> answered) override {
        answered_ = std::move(answered);
        front_.call<void>("input", std::string(prompt));
    }
    void backToTitle() override { gameOver_ = true; }
    void endProgram() override {
        gameOver_ = true;
        front_.call<void>("endProgram");
    }

    // Sound: the front end plays; a waited sound's end comes back by its number.
    void play(std::string_view relPath, SoundMode mode, std::function<void()> ended) override {
        const int id = ++sounds_;
        if (mode == SoundMode::Wait && ended) ended_[id] = std::move(ended);
        front_.call<void>("play", std::string(relPath), static_cast<int>(mode), id);
    }
    bool musicSwitchedOff() const override { return front_.call<bool>("musicSwitchedOff"); }

    // The title's buttons.
    void openGame() override {
        game_ = std::make_unique<Game>(state_, static_cast<View&>(*this), static_cast<Sound&>(*this), *random_);
        gameOver_ = false;
        title::setComposure(state_, *game_, difficulty_);
        front_.call<void>("gameOpened");
        game_->beginNewGame();
        dropEndedGame();
    }

    // KRAJ and the hero's death leave the game; the game goes once its handler
    // has returned to us, never from inside it.
    void dropEndedGame() {
        if (!game_ || !gameOver_ || game_->busy()) return;
        const bool toTitle = !game_->ended();
        game_.reset();
        closed_ = {};
        answered_ = {};
        ended_.clear();
        if (toTitle) front_.call<void>("backToTitle");
    }

    val front_;
    GameState state_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<Game> game_;
    title::Buttons buttons_{static_cast<Sound&>(*this), static_cast<title::Buttons::Front&>(*this)};
    title::StoryScroll story_;
    int difficulty_ = 0;
    bool gameOver_ = false;
    std::function<void()> closed_;
    std::function<void(std::string)> answered_;
    std::map<int, std::function<void()>> ended_;
    int sounds_ = 0;
};

EMSCRIPTEN_BINDINGS(mrkodol) {
    emscripten::function("languages", &languages);
    emscripten::function("use", &use);
    emscripten::function("tr", &tr);
    emscripten::class_<Core>("Core")
        .constructor<val, std::string>()
        .function("load", &Core::load)
        .function("start", &Core::start)
        .function("leave", &Core::leave)
        .function("press", &Core::press)
        .function("pick", &Core::pick)
        .function("scrollStory", &Core::scrollStory)
        .function("tickNow", &Core::tickNow)
        .function("timeIs", &Core::timeIs)
        .function("closeBox", &Core::closeBox)
        .function("answerBox", &Core::answerBox)
        .function("soundEnded", &Core::soundEnded)
        .function("playing", &Core::playing)
        .function("busy", &Core::busy)
        .function("screen", &Core::screen)
        .function("neighbourPictures", &Core::neighbourPictures);
}
