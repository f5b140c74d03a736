#include "App.h"

#include "Dialogs.h"
#include "Fonts.h"
#include "Icon.h"
#include "game/Title.h"
#include "sound/QtSound.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

#include <iterator>

App::App(const SoundFactory& makeSound, std::unique_ptr<RandomSource> random)
    : makeSound_(makeSound),
      random_(random ? std::move(random) : std::make_unique<ClockSeededRandom>()),
      title_(std::make_unique<TitleScreen>()) {
    connect(title_.get(), &TitleScreen::startClicked, this, &App::start);
    connect(title_.get(), &TitleScreen::exitClicked, this, &App::leave);
    connect(title_.get(), &TitleScreen::closeRequested, this, &App::leave);

    // The first frame needs neither the sound layer nor the program's icon:
    // they come right after that frame. A title screen that is never painted
    // (shown on a workspace nobody looks at) gets its music anyway.
    title_->installEventFilter(this);
    title_->show();
    QTimer::singleShot(2000, this, &App::afterFirstFrame);
}

bool App::eventFilter(QObject* watched, QEvent* event) {
    if (watched == title_.get() && event->type() == QEvent::Paint) {
        title_->removeEventFilter(this);
        // After the whole frame: its controls paint after the window.
        QTimer::singleShot(0, this, &App::afterFirstFrame);
    }
    return false;
}

void App::afterFirstFrame() {
    if (QGuiApplication::windowIcon().isNull()) QGuiApplication::setWindowIcon(gameIcon());
    // The game screen's faces too, while only the title shows: registered
    // as the game screen opened, they left Orca silent on a later box.
    loadBundledFonts();
    startSound();
}

void App::startSound() {
    if (sound_) return;
    std::function<bool()> musicSwitchedOff = [title = title_.get()] { return title->musicSwitchedOff(); };
    sound_ = makeSound_ ? makeSound_(std::move(musicSwitchedOff))
                        : std::make_unique<QtSound>(std::move(musicSwitchedOff), [] { QApplication::beep(); });
    buttons_ = std::make_unique<title::Buttons>(*sound_, static_cast<title::Buttons::Front&>(*this));
    load();
}

App::~App() {
    // The game screen's core refers to the state, the sound and the random source.
    delete screen_.data();
}

void App::load() { title::load(state_, *sound_); }

void App::start() {
    if (ended_) return;
    startSound();
    buttons_->start();
}

void App::message(std::string_view text, std::function<void()> closed) {
    messageBox(title_.get(), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), std::move(closed));
}

void App::openGame() {
    if (!screen_) {
        screen_ = new GameScreen(state_, *sound_, *random_);
        connect(screen_, &GameScreen::titleRequested, this, &App::backToTitle);
        connect(screen_, &GameScreen::programEnded, this, &App::endProgram);
    }
    title::setComposure(state_, screen_->game(), title_->difficulty());
    screen_->show();  // its first showing begins the new game
    title_->hide();
}

void App::leave() {
    if (ended_) return;
    startSound();
    buttons_->leave();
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
