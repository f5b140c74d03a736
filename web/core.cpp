// The core as the browser sees it: the Session, which runs the title and the
// game, a front end (a JavaScript object) that is told when the screen
// description changed and plays the sounds, and the page's store of the
// saved game (saves.js). The page draws from screen() and forwards what the
// player does by plain calls, the title's switch with START and "Nastavi".
// The windows' design table reaches the page as design.json (design.cpp),
// whose controls say what they are by the same names as screen() (Names.h).

#include "Names.h"
#include "PageTexts.h"
#include "game/Design.h"
#include "game/Session.h"
#include "game/Title.h"
#include "game/Told.h"
#include "state/PlayerOptions.h"
#include "state/Random.h"
#include "state/SaveStore.h"
#include "text/Text.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

using emscripten::val;

namespace {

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

std::unique_ptr<RandomSource> randomFrom(std::optional<std::uint64_t> seed) {
    if (seed) return std::make_unique<SeededRandom>(*seed);
    return std::make_unique<ClockSeededRandom>();
}

val strings(const auto& texts) {
    val out = val::array();
    for (const auto& text : texts) out.call<void>("push", std::string(text));
    return out;
}

// The saved game where the page keeps it (saves.js): read() the bytes or
// null, write(bytes) "" or what kept them out ("full", "denied", "other").
class PageStore final : public SaveStore {
public:
    explicit PageStore(val store) : store_(std::move(store)) {}

    std::optional<std::string> read() override {
        const val bytes = store_.call<val>("read");
        if (!bytes.isString()) return std::nullopt;
        return bytes.as<std::string>();
    }
    StoreTrouble write(std::string_view bytes) override {
        const std::string trouble = store_.call<std::string>("write", std::string(bytes));
        return trouble.empty()       ? StoreTrouble::None
               : trouble == "full"   ? StoreTrouble::Full
               : trouble == "denied" ? StoreTrouble::NoPermission
                                     : StoreTrouble::Other;
    }
    void remove() override { store_.call<void>("remove"); }
    void keepAside() override { store_.call<void>("keepAside"); }

private:
    val store_;
};

}  // namespace

class Core final : private View, private Sound {
public:
    // The seed as ?seme= gives it, read as mrkodol-tekst reads --seme. A
    // game from a fixed seed replays: the ambient timer ticks once after
    // each press, as in a transcript, so the same presses give the same
    // game. Anything else is no seed, and the game is live.
    Core(val front, val store, const std::string& seed)
        : front_(std::move(front)), store_(std::move(store)), seed_(parseSeed(seed)), random_(randomFrom(seed_)) {
        if (seed_) session_.setClock(Clock::EachPress);
    }

    void load() { session_.load(); }
    // The player's options where the page keeps them (saves.js), read now.
    void keepOptions(val store) {
        optionsStore_ = std::make_unique<PageStore>(std::move(store));
        session_.keepOptionsIn(*optionsStore_);
    }
    // The options as the page's box set them, kept: the fields `changed`
    // names, each by its name in the file, over the rest.
    void setOptions(val changed) { session_.setOptions(changedOptions(changed)); }
    // The same for this visit alone (the address's ?tekst), kept nowhere.
    void useOptions(val changed) { session_.useOptions(changedOptions(changed)); }
    void lookForSavedGame() { session_.lookForSavedGame(); }
    void continueGame(bool musicOff) { session_.continueGame(musicOff); }
    // A file the player chose, its bytes as they are.
    bool bringIn(const std::string& bytes) { return session_.bringIn(bytes); }
    void saveNow() { session_.saveNow(); }
    void start(int difficulty, bool musicOff) { session_.start(difficulty, musicOff); }
    void leave() { session_.leave(); }
    // A press of the game screen's control by its design name; one that presses nothing is dropped.
    void press(const std::string& name) {
        if (const auto button = design::gameScreen.control(name).what.button) session_.press(*button);
    }
    void pick(int line) { session_.pick(line); }
    // "Savet": the hint's box, as the windows word it.
    void hint() { session_.hint(); }
    void answer(unsigned box, const std::string& typed) { session_.answer(box, typed); }
    void soundEnded() { session_.soundEnded(); }
    // The milliseconds until the game wants the time again, or null: never.
    val timeIs(double nowMs) {
        const std::optional<int> next = session_.timeIs(static_cast<long long>(nowMs));
        return next ? val(*next) : val::null();
    }

    // Timer1 on the title: the story's next place, in twips within its frame.
    int scrollStory() {
        story_.step();
        return story_.top();
    }
    // The story moved by the reader while it stood: it rises on from there.
    void moveStory(int top) { story_.moveTo(top); }

    // The screen description as the page draws it; the game screen's
    // buttons and monsters by the names design.json gives them.
    val screen() const {
        const Screen& s = session_.screen();
        val out = val::object();
        out.set("window", std::string(names::of(s.window)));
        out.set("savedGame", s.savedGame);
        val options = val::object();
        options.set("musicVolume", s.options.musicVolume);
        options.set("effectsVolume", s.options.effectsVolume);
        options.set("captions", s.options.captions);
        options.set("calmerScares", s.options.calmerScares);
        options.set("stillText", s.options.stillText);
        options.set("textSize", s.options.textSize);
        out.set("options", options);
        val notice = val::object();
        notice.set("text", s.notice.text);
        notice.set("id", s.notice.id);
        out.set("notice", notice);
        val box = val::object();
        box.set("kind", std::string(names::of(s.box.kind)));
        box.set("text", s.box.text);
        box.set("id", s.box.id);
        box.set("offered", strings(s.box.offered));
        out.set("box", box);
        out.set("busy", s.busy);
        val caption = val::object();
        caption.set("text", s.caption.text);
        caption.set("id", s.caption.id);
        caption.set("forMs", s.caption.forMs);
        out.set("caption", caption);
        out.set("title", s.title);
        out.set("description", s.description);
        out.set("roomPicture", s.roomPicture);
        out.set("roomPictureText", s.roomPictureText);
        out.set("portrait", s.portrait);
        out.set("portraitText", s.portraitText);
        out.set("backpack", strings(s.backpack));
        out.set("selected", s.selected);
        out.set("composureShown", s.composureShown());
        out.set("composureMaximum", s.composureMaximum);
        val open = val::object();
        for (std::size_t move = 0; move < kMoveButtons; ++move)
            open.set(std::string(names::of(static_cast<Button>(move))), s.open[move]);
        out.set("open", open);
        val monsters = val::object();
        for (std::size_t monster = 0; monster < s.monsters.size(); ++monster)
            monsters.set(std::string(names::of(static_cast<Monster>(monster))), s.monsters[monster]);
        out.set("monsters", monsters);
        out.set("ahead", strings(s.ahead));
        val events = val::array();
        for (const Event event : s.events) events.call<void>("push", std::string(names::of(event)));
        out.set("events", events);
        // Words for what the last call showed only as a picture or a sound.
        out.set("told", told::all(s));
        out.set("news", s.news);
        out.set("focus", s.focus ? val(std::string(design::gameScreen.control(*s.focus).name)) : val::null());
        return out;
    }

private:
    PlayerOptions changedOptions(const val& changed) const {
        PlayerOptions options = session_.screen().options;
        const auto take = [&](const char* name, auto& field) {
            if (changed.hasOwnProperty(name)) field = changed[name].as<std::remove_reference_t<decltype(field)>>();
        };
        take("musicVolume", options.musicVolume);
        take("effectsVolume", options.effectsVolume);
        take("captions", options.captions);
        take("calmerScares", options.calmerScares);
        take("stillText", options.stillText);
        take("textSize", options.textSize);
        return options;
    }

    void changed() override { front_.call<void>("changed"); }
    // The mode goes as a val: em++ 3.1.6 garbles the path beside a bare enum.
    bool play(std::string_view relPath, SoundMode mode) override {
        return front_.call<bool>("play", std::string(relPath), val(mode));
    }
    void setVolumes(int music, int effects) override { front_.call<void>("setVolumes", music, effects); }

    val front_;
    PageStore store_;
    std::unique_ptr<PageStore> optionsStore_;
    std::optional<std::uint64_t> seed_;
    std::unique_ptr<RandomSource> random_;
    Session session_{*this, *this, *random_, store_};
    title::StoryScroll story_;
};

EMSCRIPTEN_BINDINGS(mrkodol) {
    emscripten::function("languages", &languages);
    emscripten::function("use", &use);
    emscripten::function("tr", &tr);
    // What play() is given: Module.SoundMode.Wait, .Once or .Loop.
    emscripten::enum_<SoundMode>("SoundMode")
        .value("Wait", SoundMode::Wait)
        .value("Once", SoundMode::Once)
        .value("Loop", SoundMode::Loop);
    emscripten::class_<Core>("Core")
        .constructor<val, val, std::string>()
        .function("load", &Core::load)
        .function("keepOptions", &Core::keepOptions)
        .function("setOptions", &Core::setOptions)
        .function("lookForSavedGame", &Core::lookForSavedGame)
        .function("continueGame", &Core::continueGame)
        .function("bringIn", &Core::bringIn)
        .function("saveNow", &Core::saveNow)
        .function("start", &Core::start)
        .function("leave", &Core::leave)
        .function("press", &Core::press)
        .function("pick", &Core::pick)
        .function("hint", &Core::hint)
        .function("answer", &Core::answer)
        .function("soundEnded", &Core::soundEnded)
        .function("timeIs", &Core::timeIs)
        .function("scrollStory", &Core::scrollStory)
        .function("moveStory", &Core::moveStory)
        .function("useOptions", &Core::useOptions)
        .function("screen", &Core::screen);
}
