#include "Play.h"

#include "Text.h"
#include "game/Title.h"

Play::Play(Terminal& terminal, const Options& options, TitleSettings& settings, Sound& sound, RandomSource& random)
    : terminal_(terminal), options_(options), settings_(settings), sound_(sound), random_(random), view_(terminal) {
    timer1_.setInterval(1500);
    // Outside the timer's own slot: Qt fires no timer again while its slot
    // runs, and a tick may open a box.
    QObject::connect(&timer1_, &QTimer::timeout, [this] { QTimer::singleShot(0, &timer1_, [this] { tick(); }); });
}

int Play::run() {
    title::load(state_, sound_);
    showTitle(true);
    if (!askSettings()) return 0;
    while (true) {
        playGame();
        if (!view_.leftForTitle() || terminal_.quitting()) return 0;
        showTitle(false);
        if (!askStartOrExit()) {
            title::leave(sound_);
            return 0;
        }
        if (!askSettings()) return 0;
    }
}

void Play::showTitle(bool story) {
    if (!story) terminal_.print("");
    terminal_.print("Mrkodol", Style::Title);
    terminal_.print("");
    if (story) {
        terminal_.print(title::kStory, Style::Text);
        terminal_.print("");
    }
    terminal_.print(title::kInvitation, Style::Title);
    terminal_.print("");
}

// The title screen's buttons, typed; false for IZLAZ and the end of input.
bool Play::askStartOrExit() {
    while (true) {
        terminal_.print("START ili IZLAZ?");
        const auto line = terminal_.readLine("> ");
        if (!line) return false;
        const std::string answer = lower(trimmed(*line));
        if (answer == "start") return true;
        if (answer == "izlaz") return false;
        terminal_.print("Upishite START ili IZLAZ.");
    }
}

// The slider and the switch, unless the command line set them; Enter keeps
// what they hold. False at the end of input.
bool Play::askSettings() {
    if (options_.difficulty) {
        settings_.difficulty = *options_.difficulty;
    } else {
        while (true) {
            terminal_.print("Tezina igre, od 0 do 10 [" + std::to_string(settings_.difficulty) + "]:");
            const auto line = terminal_.readLine("> ");
            if (!line) return false;
            if (trimmed(*line).empty()) break;
            if (const auto value = parseDifficulty(*line)) {
                settings_.difficulty = *value;
                break;
            }
            terminal_.print("Tezina je ceo broj od 0 do 10.");
        }
    }
    if (options_.musicOff || options_.silent) {
        settings_.musicOff = settings_.musicOff || options_.musicOff;
        return true;
    }
    while (true) {
        terminal_.print(std::string("Iskljuci muziku? da ili ne [") + (settings_.musicOff ? "da" : "ne") + "]:");
        const auto line = terminal_.readLine("> ");
        if (!line) return false;
        const std::string answer = lower(trimmed(*line));
        if (answer.empty()) return true;
        if (answer == "da" || answer == "d" || answer == "ne" || answer == "n") {
            settings_.musicOff = answer.front() == 'd';
            return true;
        }
        terminal_.print("Odgovorite sa da ili ne.");
    }
}

// START, then the game until "kraj", the hero's death or the end of input.
void Play::playGame() {
    for (std::string_view text : title::kStartMessages) terminal_.box(text);
    if (terminal_.quitting()) return;

    game_ = std::make_unique<Game>(state_, view_, sound_, random_);
    view_.newGame();
    title::setComposure(state_, view_, settings_.difficulty);
    if (!helpShown_) {
        terminal_.print("Upishi pomoc za spisak komandi.");
        helpShown_ = true;
    }
    press(&Game::Form_Activate);
    if (terminal_.interactive()) timer1_.start();

    while (!over()) {
        const auto line = terminal_.readLine("> ");
        if (!line) break;
        command(*line);
        if (!terminal_.interactive() && !over()) tick();
    }
    timer1_.stop();
    game_.reset();
}

void Play::command(const std::string& line) {
    const Command c = parseCommand(line);
    switch (c.verb) {
    case Verb::Nothing: return;
    case Verb::Sever: return move(MoveButton::Command1, &Game::Command1_Click);
    case Verb::Zapad: return move(MoveButton::Command2, &Game::Command2_Click);
    case Verb::Jug: return move(MoveButton::Command3, &Game::Command3_Click);
    case Verb::Istok: return move(MoveButton::Command4, &Game::Command4_Click);
    case Verb::Gore: return move(MoveButton::Command5, &Game::Command5_Click);
    case Verb::Dole: return move(MoveButton::Command6, &Game::Command6_Click);
    case Verb::Ispitaj: return press(&Game::Command7_Click, c.word);
    case Verb::Uzmi: return press(&Game::Command8_Click, c.word);
    case Verb::Upotrebi: {
        // The windows take the picked backpack line; here the game asks.
        const std::string word = c.word ? *c.word : view_.ask("Sta da upotrebim?");
        if (terminal_.quitting()) return;
        view_.select(word);
        return press(&Game::Command9_Click);
    }
    case Verb::Pogledaj: return press(&Game::Command12_Click);
    case Verb::Lice: return press(&Game::Image2_Click);
    case Verb::Kraj: return press(&Game::Command10_Click);
    case Verb::Ranac: return view_.showBackpack(true);
    case Verb::Pomoc: return terminal_.print(kHelp);
    case Verb::Unknown: break;
    }
    terminal_.print("Ne razumem. Upishi pomoc za spisak komandi.");
}

// A disabled button cannot be pressed.
void Play::move(MoveButton button, void (Game::*handler)()) {
    if (!view_.isEnabled(button)) {
        terminal_.print("Tuda ne mozhesh da prodjesh.");
        return;
    }
    press(handler);
}

void Play::press(void (Game::*handler)(), std::optional<std::string> word) {
    const int before = view_.refreshes();
    const bool answered = word.has_value();
    if (answered) view_.answerNextInput(std::move(word));
    (game_.get()->*handler)();
    if (answered) view_.answerNextInput(std::nullopt);  // unused if the game asked nothing
    if (view_.refreshes() != before && !over()) view_.showRoom();
}

void Play::tick() {
    // A tick inside a box or a waited sound of another handler is the core's
    // to keep or drop; it shows a room only when it refreshed one itself.
    if (game_ && !over()) press(&Game::Timer1_Timer);
}

bool Play::over() const { return view_.dead() || view_.leftForTitle() || terminal_.quitting(); }
