#include "App.h"

#include "Fonts.h"
#include "Icon.h"
#include "OptionsBox.h"
#include "sound/QtSound.h"
#include "store/SaveFile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <utility>

App::App(const SoundFactory& makeSound, std::unique_ptr<RandomSource> random, std::unique_ptr<SaveStore> store,
         std::unique_ptr<SaveStore> optionsStore)
    : makeSound_(makeSound),
      random_(random ? std::move(random) : std::make_unique<ClockSeededRandom>()),
      store_(store ? std::move(store) : std::make_unique<SaveFile>()),
      optionsStore_(optionsStore ? std::move(optionsStore) : std::make_unique<SaveFile>(SaveFile::optionsPath())),
      title_(std::make_unique<TitleScreen>()) {
    connect(title_.get(), &TitleScreen::startClicked, this, &App::start);
    connect(title_.get(), &TitleScreen::continueClicked, this, &App::continueGame);
    connect(title_.get(), &TitleScreen::optionsClicked, this, &App::openOptions);
    // A desktop session that logs out ends the program from outside: the
    // game is kept as it stands, and a failure to keep it goes where the
    // desktop keeps a program's words, no window being left to say it.
    // IZLAZ and the hero's death have said their last word already.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (!session_ || ended_) return;
        ended_ = true;
        const unsigned before = session_->screen().notice.id;
        session_->end();
        if (const Screen::Notice& notice = session_->screen().notice; notice.id != before)
            std::fprintf(stderr, "%s\n", notice.text.c_str());
    });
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
    std::function<void()> ended = [this] {
        if (session_) session_->soundEnded();
    };
    if (makeSound_) {
        sound_ = makeSound_(std::move(ended));
    } else {
        auto sound = std::make_unique<QtSound>([] { QApplication::beep(); });
        connect(sound.get(), &QtSound::waitedSoundEnded, this, ended);
        sound_ = std::move(sound);
    }
    // Whatever sound ends takes its caption with it.
    if (auto* sound = dynamic_cast<QtSound*>(sound_.get()))
        connect(sound, &QtSound::ended, this, [this] {
            if (screen_) screen_->soundEnded();
        });
    session_ = std::make_unique<Session>(static_cast<View&>(*this), *sound_, *random_, *store_);
    // The volumes set before the first sound plays.
    session_->keepOptionsIn(*optionsStore_);
    load();
    session_->lookForSavedGame();
}

App::~App() {
    // The game screen draws from the session, which goes with the sound.
    delete screen_.data();
    session_.reset();
}

void App::load() { session_->load(); }

void App::start() {
    if (ended_) return;
    startSound();
    session_->start(title_->difficulty(), title_->musicSwitchedOff());
}

void App::continueGame() {
    if (ended_ || !session_) return;
    session_->continueGame(title_->musicSwitchedOff());
}

void App::openOptions() {
    if (ended_) return;
    startSound();
    optionsBox(title_.get(), session_->screen().options, [this](const PlayerOptions& set) {
        if (!ended_) session_->setOptions(set);
    });
}

void App::leave() {
    if (ended_) return;
    startSound();
    session_->leave();
}

void App::changed() {
    if (ended_) return;
    const Screen& s = session_->screen();
    const bool newNotice = std::exchange(noticeShown_, s.notice.id) != s.notice.id;
    if (s.window == Screen::Window::Closed) return endProgram(newNotice ? s.notice.text : std::string());
    if (newNotice) tellNotice(s);
    title_->useOptions(s.options);
    switch (s.window) {
        case Screen::Window::Title:
            // KRAJ: the title again, the game screen gone; the GameState stays.
            title_->offerSavedGame(s.savedGame);
            title_->show();
            if (screen_) screen_->unload();
            screen_ = nullptr;
            titleBoxes_.show(
                title_.get(), s.box,
                [this](unsigned box, std::string typed) { session_->answer(box, std::move(typed)); },
                s.options.textSize);
            return;
        case Screen::Window::Game:
            if (!screen_) {
                screen_ = new GameScreen(*session_);
                screen_->show();
                title_->hide();
            }
            screen_->draw();
            return;
        case Screen::Window::Closed:
            break;
    }
}

// A saved game that could not be read or kept: said once, over whichever
// window is up, and the game goes on meanwhile.
void App::tellNotice(const Screen& s) {
    QWidget* over = s.window == Screen::Window::Game && screen_ ? static_cast<QWidget*>(screen_) : title_.get();
    messageBox(over, QString::fromStdString(s.notice.text), [] {});
}

// IZLAZ or the hero's death: both windows close and the program stops; the
// core itself runs nothing more. A save that failed on the way out is the
// last word, read before the windows go.
void App::endProgram(const std::string& notice) {
    ended_ = true;
    title_->stopScrolling();
    const auto close = [this] {
        title_->hide();
        if (screen_) screen_->hide();
        QCoreApplication::exit(0);
    };
    if (notice.empty()) return close();
    QWidget* over = screen_ ? static_cast<QWidget*>(screen_) : title_.get();
    messageBox(over, QString::fromStdString(notice), close);
}
