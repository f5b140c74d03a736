#include "Play.h"

#include "Sounds.h"
#include "Text.h"
#include "game/Title.h"
#include "text/Text.h"

Play::Play(Terminal& terminal, const Options& options, TitleSettings& settings, HoldingSound& sound,
           RandomSource& random)
    : terminal_(terminal), options_(options), settings_(settings), sound_(sound), random_(random), view_(terminal) {
    // The game keeps the cadence; the timer only wakes it when it says.
    wakeUp_.setSingleShot(true);
    QObject::connect(&wakeUp_, &QTimer::timeout, [this] { tick(); });
    terminal_.onLine([this](std::string text) { line(std::move(text)); });
    sound_.onGoneOn([this] { settle(); });
}

Play::~Play() {
    terminal_.onLine({});
    sound_.onGoneOn({});
}

void Play::start() {
    title::load(state_, sound_);
    showTitle(true);
    askDifficulty();
}

void Play::ask(Asked what, std::string_view prompt) {
    asked_ = what;
    terminal_.ask(prompt);
}

void Play::line(std::string text) {
    const Asked asked = std::exchange(asked_, Asked::Nothing);
    switch (asked) {
        case Asked::Nothing:
            return;
        case Asked::Difficulty:
            if (trimmed(text).empty()) return askMusic();  // Enter keeps what the slider holds
            if (const auto value = parseDifficulty(text)) {
                settings_.difficulty = *value;
                return askMusic();
            }
            terminal_.print(text::tr("Tezina je ceo broj od 0 do 10."));
            return askDifficulty();
        case Asked::Music: {
            const std::string answer = lower(trimmed(text));
            if (answer.empty()) return buttons_.start();
            const auto is = [&](std::string_view id) { return answer == text::tr(text::kAnswer, id); };
            const bool yes = is(text::answer("da")) || is(text::answer("d"));
            if (yes || is(text::answer("ne")) || is(text::answer("n"))) {
                settings_.musicOff = yes;
                return buttons_.start();
            }
            terminal_.print(text::tr("Odgovorite sa da ili ne."));
            return askMusic();
        }
        case Asked::StartOrExit: {
            const std::string answer = lower(trimmed(text));
            if (answer == text::tr(text::kAnswer, text::answer("start"))) return askDifficulty();
            if (answer == text::tr(text::kAnswer, text::answer("izlaz"))) return buttons_.leave();
            terminal_.print(text::tr("Upishite START ili IZLAZ."));
            return askStartOrExit();
        }
        case Asked::StartBox:
            if (auto closed = std::exchange(startBoxClosed_, {})) closed();
            return;
        case Asked::Command:
            tickDue_ = !terminal_.interactive();
            command(text);
            return settle();
        case Asked::UseWhat:
            game_->pickBackpackLine(game_->screen().lineOf(text));
            press(&Game::pressUse);
            return settle();
        case Asked::Message:
        case Asked::Input:
            // The terminal has opened again the read the box set aside.
            asked_ = std::exchange(aside_, Asked::Nothing);
            if (asked == Asked::Message)
                view_.close();
            else
                view_.answer(std::move(text));
            return settle();
    }
}

void Play::showTitle(bool story) {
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

// The title screen's buttons, typed.
void Play::askStartOrExit() {
    terminal_.print(text::tr("START ili IZLAZ?"));
    ask(Asked::StartOrExit);
}

// The slider and the switch, unless the command line set them; Enter keeps
// what they hold.
void Play::askDifficulty() {
    if (options_.difficulty) {
        settings_.difficulty = *options_.difficulty;
        return askMusic();
    }
    terminal_.print(std::string(text::tr("Tezina igre, od 0 do 10 [")) + std::to_string(settings_.difficulty) + "]:");
    ask(Asked::Difficulty);
}

void Play::askMusic() {
    if (options_.musicOff || options_.silent) {
        settings_.musicOff = settings_.musicOff || options_.musicOff;
        return buttons_.start();
    }
    terminal_.print(std::string(text::tr("Iskljuci muziku? da ili ne [")) +
                    std::string(text::tr(text::kAnswer, settings_.musicOff ? "da" : "ne")) + "]:");
    ask(Asked::Music);
}

// START's boxes: a player closes each with Enter, a transcript reads on.
void Play::message(std::string_view text, std::function<void()> closed) {
    terminal_.print(text, Style::Text);
    if (!terminal_.interactive()) return closed();
    startBoxClosed_ = std::move(closed);
    ask(Asked::StartBox, kEnterPrompt);
}

void Play::openGame() { beginGame(); }

void Play::endProgram() { terminal_.quit(); }

// START, then the game until "kraj", the hero's death or the end of input.
void Play::beginGame() {
    game_ = std::make_unique<Game>(state_, view_, sound_, random_);
    view_.newGame();
    title::setComposure(state_, *game_, settings_.difficulty);
    if (!helpShown_) {
        terminal_.print(text::tr("Upishi pomoc za spisak komandi."));
        helpShown_ = true;
    }
    press(&Game::beginNewGame);
    if (terminal_.interactive()) {
        clock_.start();
        wakeUp_.start(game_->timeIs(clock_.elapsed()));
    }
    settle();
}

void Play::endGame() {
    wakeUp_.stop();
    game_.reset();
    asked_ = aside_ = Asked::Nothing;
    if (!view_.leftForTitle()) return terminal_.quit();  // the vampire's kill ends the program
    showTitle(false);
    askStartOrExit();
}

void Play::command(const std::string& line) {
    const Command c = parseCommand(line);
    switch (c.verb) {
        case Verb::Nothing:
            return;
        case Verb::North:
            return move(MoveButton::North, &Game::pressNorth);
        case Verb::West:
            return move(MoveButton::West, &Game::pressWest);
        case Verb::South:
            return move(MoveButton::South, &Game::pressSouth);
        case Verb::East:
            return move(MoveButton::East, &Game::pressEast);
        case Verb::Up:
            return move(MoveButton::Up, &Game::pressUp);
        case Verb::Down:
            return move(MoveButton::Down, &Game::pressDown);
        case Verb::Examine:
            return press(&Game::pressExamine, c.word);
        case Verb::Take:
            return press(&Game::pressTake, c.word);
        case Verb::Use:
            if (c.word) {
                // As if the line had been picked; a word not listed picks none.
                game_->pickBackpackLine(game_->screen().lineOf(*c.word));
                return press(&Game::pressUse);
            }
            // The windows take the picked backpack line; here the game asks.
            terminal_.print(text::tr("Sta da upotrebim?"), Style::Text);
            return ask(Asked::UseWhat);
        case Verb::Look:
            return press(&Game::pressLookAround);
        case Verb::Face:
            return press(&Game::clickPortrait);
        case Verb::Quit:
            return press(&Game::pressQuit);
        case Verb::Backpack:
            return view_.showBackpack(game_->screen(), true);
        case Verb::Help:
            return terminal_.print(text::tr(kHelp));
        case Verb::Unknown:
            break;
    }
    terminal_.print(text::tr("Ne razumem. Upishi pomoc za spisak komandi."));
}

// A disabled button cannot be pressed.
void Play::move(MoveButton button, void (Game::*handler)()) {
    if (!game_->screen().open[static_cast<std::size_t>(button)]) {
        terminal_.print(text::tr("Tuda ne mozhesh da prodjesh."));
        return;
    }
    press(handler);
}

void Play::press(void (Game::*handler)(), std::optional<std::string> word) {
    if (!game_->busy()) refreshesBefore_ = game_->screen().refreshes;
    const bool answered = word.has_value();
    if (answered) view_.answerNextInput(std::move(word));
    (game_.get()->*handler)();
    if (answered) view_.answerNextInput(std::nullopt);  // unused if the game asked nothing
}

void Play::tick() {
    // A tick inside a box or a waited sound of another handler is the core's
    // to keep or drop; it shows a room only when it refreshed one itself.
    if (!game_ || over()) return;
    if (!game_->busy()) refreshesBefore_ = game_->screen().refreshes;
    wakeUp_.start(game_->timeIs(clock_.elapsed()));
    settle();
}

void Play::settle() {
    while (game_ && !terminal_.quitting()) {
        if (game_->busy()) {
            // A box not yet asked for; a waited sound calls back when it ends.
            if (asked_ == Asked::Message || asked_ == Asked::Input) return;
            const Asked open = ownReadOpen() ? asked_ : Asked::Nothing;
            if (view_.messageOpen())
                ask(Asked::Message, kEnterPrompt);
            else if (view_.inputOpen())
                ask(Asked::Input);
            else
                return;
            aside_ = open;
            return;
        }
        if (game_->screen().refreshes != refreshesBefore_ && !over()) view_.showRoom(game_->screen());
        refreshesBefore_ = game_->screen().refreshes;
        if (over()) return endGame();
        // A tick while the player types: his line stays open.
        if (ownReadOpen()) return;
        if (std::exchange(tickDue_, false)) {
            press(&Game::tickNow);
            continue;
        }
        return ask(Asked::Command);
    }
}

bool Play::over() const { return view_.dead() || view_.leftForTitle() || terminal_.quitting(); }
