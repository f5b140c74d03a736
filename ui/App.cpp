#include "App.h"

#include "Dialogs.h"
#include "QtSound.h"
#include "state/Title.h"

#include <QApplication>
#include <QScopedValueRollback>

App::App(const SoundFactory& makeSound, std::unique_ptr<RandomSource> random)
    : random_(random ? std::move(random) : std::make_unique<ClockSeededRandom>()),
      title_(std::make_unique<TitleScreen>()) {
    std::function<bool()> musicSwitchedOff = [title = title_.get()] { return title->musicSwitchedOff(); };
    sound_ = makeSound ? makeSound(std::move(musicSwitchedOff))
                       : std::make_unique<QtSound>(std::move(musicSwitchedOff), [] { QApplication::beep(); });

    connect(title_.get(), &TitleScreen::startClicked, this, &App::Command1_Click);
    connect(title_.get(), &TitleScreen::exitClicked, this, &App::Command2_Click);
    connect(title_.get(), &TitleScreen::closeRequested, this, &App::Command2_Click);

    Form_Load();
    title_->show();
}

App::~App() {
    // The game screen's core refers to the state, the sound and the random source.
    delete screen_.data();
}

void App::Form_Load() {
    title::load(state_, *sound_);
}

void App::Command1_Click() {
    // One title handler at a time: a press that arrives while a box of START
    // is open (a screen reader's press is no mouse click) is dropped.
    if (busy_ || ended_) return;
    const QScopedValueRollback<bool> running(busy_, true);

    for (std::string_view text : title::kStartMessages)
        messageBox(title_.get(), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));

    if (!screen_) {
        screen_ = new GameScreen(state_, *sound_, *random_);
        connect(screen_, &GameScreen::titleRequested, this, &App::backToTitle);
        connect(screen_, &GameScreen::programEnded, this, &App::endProgram);
    }
    title::setComposure(state_, *screen_, title_->difficulty());
    screen_->show();  // its first showing begins the new game
    title_->hide();
}

void App::Command2_Click() {
    if (busy_ || ended_) return;
    title::leave(*sound_);
    endProgram();
}

void App::backToTitle() {
    title_->show();
    if (screen_) screen_->unload();
    screen_ = nullptr;
}

void App::endProgram() {
    if (ended_) return;
    ended_ = true;
    title_->stopScrolling();
    title_->hide();
    if (screen_) screen_->hide();
    QCoreApplication::exit(0);
}
