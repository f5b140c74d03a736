#include "Play.h"

#include "game/Told.h"
#include "text/Text.h"

#include <cstddef>
#include <utility>

namespace {

// A hint's answer here is the very line to type.
std::string typeThis(const hints::Step& step) {
    // TRANSLATORS: %1 is a whole command line, as the terminal takes it ("ispitaj kaput").
    return text::filled(text::tr("Sledeci korak: upishi \"%1\"."), {commandLine(step.button, step.word)});
}

}  // namespace

Play::Play(Terminal& terminal, const Options& options, TitleSettings& settings, Sound& sound, RandomSource& random,
           SaveStore& store, SaveStore& optionsStore)
    : terminal_(terminal),
      options_(options),
      optionsStore_(optionsStore),
      session_(*this, sound, random, store),
      printer_(terminal),
      title_(terminal, options, settings,
             {[this](int difficulty, bool musicOff) { session_.start(difficulty, musicOff); },
              [this] { session_.leave(); }, [this](bool musicOff) { session_.continueGame(musicOff); },
              [this] { return session_.screen().savedGame; }}) {
    // The game keeps the cadence; the timer only wakes it when it says.
    wakeUp_.setSingleShot(true);
    QObject::connect(&wakeUp_, &QTimer::timeout, [this] { tick(); });
    terminal_.onLine([this](std::string text) { line(std::move(text)); });
    terminal_.onComplete([this](std::string_view before) { return complete(before); });
    if (!terminal_.interactive()) session_.setClock(Clock::EachPress);
}

Play::~Play() {
    terminal_.onLine({});
    terminal_.onComplete({});
}

void Play::start() {
    // The options the player keeps are read at a terminal only, so that a
    // transcript is the same whatever they are; the switches go over them,
    // for this run alone.
    if (terminal_.interactive()) session_.keepOptionsIn(optionsStore_);
    if (const PlayerOptions run = options_.over(session_.screen().options); run != session_.screen().options)
        session_.useOptions(run);
    session_.load();
    // A transcript plays a new game unless told to continue: the same whatever is saved.
    if (terminal_.interactive() || options_.continueSaved) session_.lookForSavedGame();
    title_.first();
}

// Tab completes a command at the start of a line, and the word of "ispitaj"
// or "uzmi", after the command and one blank or as the input box's answer,
// to one the game offers (Session::offered): what the player has been shown.
Completions Play::complete(std::string_view before) const {
    const Screen& s = session_.screen();
    if (asked_ == Asked::Box && s.box.kind == Screen::Box::Kind::Input)
        return {before.empty() ? s.box.offered : std::vector<std::string>{}, true};
    if (before.empty()) {
        Completions commands;
        for (const VerbRow& v : kVerbs) commands.words.emplace_back(text::tr(text::kCommand, v.word));
        return commands;
    }
    if (asked_ != Asked::Command || before.back() != ' ') return {};
    const Command c = parseCommand(before);
    if (c.word || (c.button != Button::Examine && c.button != Button::Take)) return {};
    return {session_.offered(*c.button), true};
}

void Play::ask(Asked what, std::string_view prompt) {
    asked_ = what;
    terminal_.ask(prompt);
}

void Play::changed() {
    const Screen& s = session_.screen();
    if (std::exchange(noticeShown_, s.notice.id) != s.notice.id) terminal_.printLast(s.notice.text, Style::Alarm);
    if (terminal_.quitting()) return;
    // What the windows show in the portrait gets a line of its own here, and
    // so does each sound; who stands before the hero the room tells.
    std::size_t caption = 0;
    for (const Event event : s.events) {
        if (event == Event::Sound) terminal_.print(s.captions[caption++], Style::Plain);
        if (event == Event::Scare) terminal_.print(told::of(event), Style::Alarm);
        if (event == Event::MadFace) terminal_.print(told::of(event), Style::Text);
    }
    const Screen::Window was = std::exchange(window_, s.window);
    if (s.window == Screen::Window::Closed) return terminal_.quit();
    if (s.window == Screen::Window::Game && was != Screen::Window::Game) gameOpened();
    if (s.window == Screen::Window::Title && was == Screen::Window::Game) {
        wakeUp_.stop();
        asked_ = aside_ = Asked::Nothing;
        return title_.again();
    }
    // While a sound is waited for, what the player types stays unread until
    // it ends, as the windows take no press meanwhile.
    terminal_.hold(s.waitingOnSound);
    if (s.box.kind != Screen::Box::Kind::None && s.box.id != boxShown_) return showBox(s.box);
    if (s.busy || s.window != Screen::Window::Game) return;
    if (s.refreshes != refreshesShown_) printer_.showRoom(s);
    refreshesShown_ = s.refreshes;
    askCommand();
}

// A box shows its text at once; a transcript's message box closes at once
// too, a player's waits for Enter. An input box the command line answered
// closes at once; any other waits for the word.
void Play::showBox(const Screen::Box& box) {
    boxShown_ = box.id;
    const bool message = box.kind == Screen::Box::Kind::Message;
    if (!message && typed_) return session_.answer(box.id, *std::exchange(typed_, std::nullopt));
    terminal_.print(box.text, Style::Text);
    if (message && !terminal_.interactive()) return session_.answer(box.id);
    // A read of Play's own is set aside, and open again after the box.
    if (ownReadOpen()) aside_ = asked_;
    ask(Asked::Box, message ? kEnterPrompt : "> ");
}

// START's boxes are read: the game screen, with a word on how to play the first time.
void Play::gameOpened() {
    printer_.newGame();
    refreshesShown_ = 0;
    if (!helpShown_) {
        terminal_.print(text::tr("Upishi pomoc za spisak komandi."));
        helpShown_ = true;
    }
    clock_.start();
    tick();
}

void Play::askCommand() {
    const Screen& s = session_.screen();
    if (asked_ != Asked::Nothing || title_.asking() || s.busy || s.window != Screen::Window::Game ||
        terminal_.quitting())
        return;
    ask(Asked::Command);
}

void Play::line(std::string text) {
    if (title_.asking()) return title_.line(text);
    const Asked asked = std::exchange(asked_, Asked::Nothing);
    switch (asked) {
        case Asked::Nothing:
            return;
        case Asked::Command:
            command(text);
            break;
        case Asked::UseWhat:
            session_.pick(session_.screen().lineOf(text));
            press(Button::Use);
            break;
        case Asked::Box: {
            // The terminal has opened again the read the box set aside.
            asked_ = std::exchange(aside_, Asked::Nothing);
            const Screen::Box& box = session_.screen().box;
            session_.answer(box.id, box.kind == Screen::Box::Kind::Input ? text : std::string());
            break;
        }
    }
    askCommand();
}

void Play::command(const std::string& line) {
    const Command c = parseCommand(line);
    switch (c.verb) {
        case Verb::Nothing:
            return;
        case Verb::Press:
            if (c.button != Button::Use) return press(*c.button, c.word);
            if (c.word) {
                // As if the line had been picked; a word not listed picks none.
                session_.pick(session_.screen().lineOf(*c.word));
                return press(Button::Use);
            }
            // The windows take the picked backpack line; here the game asks.
            terminal_.print(text::tr("Sta da upotrebim?"), Style::Text);
            return ask(Asked::UseWhat);
        case Verb::Hint:
            session_.hint(typeThis);
            return;
        case Verb::Backpack:
            return printer_.showBackpack(session_.screen(), true);
        case Verb::Help:
            return terminal_.print(helpText());
        case Verb::Unknown:
            break;
    }
    terminal_.print(text::tr("Ne razumem. Upishi pomoc za spisak komandi."));
}

void Play::press(Button button, std::optional<std::string> word) {
    typed_ = std::move(word);
    // A disabled button cannot be pressed.
    if (session_.press(button) == Pressed::Disabled) terminal_.print(text::tr("Tuda ne mozhesh da prodjesh."));
    typed_.reset();  // unused if the game asked nothing
}

void Play::tick() {
    if (window_ != Screen::Window::Game) return;
    if (const std::optional<int> next = session_.timeIs(clock_.elapsed())) wakeUp_.start(*next);
}
