#include "GameScreen.h"
#include "Texts.h"

#include "Dialogs.h"
#include "EnterKey.h"
#include "Fonts.h"
#include "PictureFile.h"
#include "ScreenReader.h"
#include "Twips.h"
#include "sound/MediaPath.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QListWidget>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

QPalette colours(QPalette palette, QColor text, QColor background) {
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    return palette;
}

// The screen as designed, laid out at whatever size the window has.
const design::Window& kDesign = design::gameScreen;
const QSize kDesignSize(twips(kDesign.client.width), twips(kDesign.client.height));

const design::Control& designed(std::string_view name) { return kDesign.control(name); }

// Still in twips: twipRect() lays it out.
QRect inTwips(const design::Box& box) { return QRect(box.left, box.top, box.width, box.height); }

QString caption(std::string_view name) { return translated(designed(name).caption); }

}  // namespace

void PictureLabel::loadFile(const QString& path) {
    file_ = path;
    const QImage image = readPicture(file_, scale_);
    if (image.isNull())
        clear();
    else
        setPixmap(QPixmap::fromImage(image));
}

void PictureLabel::setScale(qreal scale) {
    const bool otherFile = !file_.isEmpty() && pictureFile(file_, scale) != pictureFile(file_, scale_);
    scale_ = scale;
    if (otherFile) loadFile(file_);
}

bool PictureLabel::clickable() const { return isSignalConnected(QMetaMethod::fromSignal(&PictureLabel::clicked)); }

namespace {

// A picture that answers clicks offers the same as a press to screen readers,
// which send no mouse events.
class ClickablePicture : public QAccessibleWidget {
public:
    explicit ClickablePicture(PictureLabel* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << QAccessibleActionInterface::pressAction();
    }
    void doAction(const QString& action) override {
        if (action == QAccessibleActionInterface::pressAction())
            emit static_cast<PictureLabel*>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* clickablePictures(const QString& className, QObject* object) {
    auto* picture = qobject_cast<PictureLabel*>(object);
    if (className != QLatin1String("PictureLabel") || !picture || !picture->clickable()) return nullptr;
    return new ClickablePicture(picture);
}

}  // namespace

void PictureLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
    QLabel::mousePressEvent(event);
}

void BusyWhileWaiting::play(std::string_view relPath, SoundMode mode, std::function<void()> ended) {
    if (mode != SoundMode::Wait) return sound_.play(relPath, mode);
    screen_.setCursor(Qt::BusyCursor);
    sound_.play(relPath, mode, [this, screen = QPointer<QWidget>(&screen_), ended = std::move(ended)] {
        if (!screen) return;  // the game screen went, and its game with it
        screen_.unsetCursor();
        if (ended) ended();
        resumed_();
    });
}

GameScreen::GameScreen(GameState& state, Sound& sound, RandomSource& random, QWidget* parent)
    : QWidget(parent),
      sound_(sound, *this, [this] { tellIfEnded(); }),
      game_(std::make_unique<Game>(state, *this, sound_, random)) {
    loadBundledFonts({Face::Diediedie, Face::DoktorTerror, Face::BeyondWonderland, Face::ComicSansMS});
    setObjectName("igra");
    setWindowTitle(translated(kDesign.caption));
    // Opens at its design size; any other size scales the whole design.
    resize(kDesignSize);
    setMinimumSize(kDesignSize / 2);
    setAutoFillBackground(true);
    setPalette(colours(palette(), Qt::yellow, Qt::black));

    auto* picture1 = new QWidget(this);
    picture1->setObjectName("Picture1");
    picture1->setAutoFillBackground(true);
    picture1->setPalette(colours(picture1->palette(), Qt::black, QColor(0x80, 0x80, 0x80)));

    // Its accessible face is made at the first change a screen reader could
    // see, so the portrait must answer clicks before it is named.
    static const bool factoryInstalled = (QAccessible::installFactory(clickablePictures), true);
    Q_UNUSED(factoryInstalled);
    portrait_ = new PictureLabel(picture1);
    connect(portrait_, &PictureLabel::clicked, this, [this] { run(&Game::clickPortrait); });
    portrait_->setObjectName("Image2");
    portrait_->setScaledContents(true);
    portrait_->setAccessibleName(translated("Portret"));
    portrait_->loadFile(":/dizajn/Image2.gif");

    composureBar_ = new QProgressBar(this);
    composureBar_->setObjectName("sc");
    composureBar_->setRange(0, 5);
    composureBar_->setValue(0);
    composureBar_->setTextVisible(false);
    composureBar_->setToolTip(translated("Prisebnost"));
    composureBar_->setAccessibleName(translated("Prisebnost"));

    backpack_ = new QListWidget(this);
    backpack_->setObjectName("ranac");
    backpack_->setFont(designFont(designed("ranac").face, designed("ranac").points));
    backpack_->setSelectionMode(QAbstractItemView::SingleSelection);
    backpack_->setAccessibleName(translated("Ranac"));
    {
        QPalette p = backpack_->palette();
        p.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0x00));
        p.setColor(QPalette::Text, Qt::black);
        backpack_->setPalette(p);
    }
    connect(backpack_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> picked = backpack_->selectedItems();
        game_->pickBackpackLine(picked.isEmpty() ? -1 : backpack_->row(picked.first()));
    });

    QPushButton* command10 = makeButton("Command10");
    moveButtons_[0] = makeButton("Command1");
    moveButtons_[1] = makeButton("Command2");
    moveButtons_[2] = makeButton("Command3");
    moveButtons_[3] = makeButton("Command4");
    moveButtons_[4] = makeButton("Command5");
    moveButtons_[5] = makeButton("Command6");
    QPushButton* command7 = makeButton("Command7");
    QPushButton* command8 = makeButton("Command8");
    QPushButton* command9 = makeButton("Command9");
    QPushButton* command12 = makeButton("Command12");

    auto* label4 = new QLabel(caption("Label4"), this);
    label4->setObjectName("Label4");
    label4->setFont(designFont(designed("Label4").face, designed("Label4").points, designed("Label4").weight));
    label4->setPalette(colours(label4->palette(), QColor(0xC0, 0x00, 0x00), Qt::black));
    label4->setWordWrap(true);

    roomPicture_ = new PictureLabel(this);
    roomPicture_->setObjectName("Image1");
    roomPicture_->setScaledContents(true);
    roomPicture_->loadFile(":/dizajn/Image1.jpg");

    // In Monster order; who is shown before the first refresh is the screen description's.
    const char* monsterNames[] = {"dooh", "crb", "rampir"};
    for (int i = 0; i < 3; ++i) {
        auto* m = new PictureLabel(this);
        m->setObjectName(monsterNames[i]);
        m->setScaledContents(true);
        m->setToolTip(caption(monsterNames[i]));
        m->setAccessibleName(caption(monsterNames[i]));
        m->loadFile(QString(":/dizajn/%1.gif").arg(monsterNames[i]));
        m->setAttribute(Qt::WA_TranslucentBackground);
        m->setVisible(game_->screen().monsters[static_cast<size_t>(i)]);
        m->raise();
        monsters_[i] = m;
    }

    title_ = new QLabel(this);
    title_->setObjectName("Label1");
    title_->setFont(designFont(designed("Label1").face, designed("Label1").points));
    title_->setPalette(colours(title_->palette(), Qt::yellow, Qt::black));

    description_ = new QLabel(this);
    description_->setObjectName("Label2");
    description_->setFont(designFont(designed("Label2").face, designed("Label2").points));
    description_->setPalette(colours(description_->palette(), Qt::yellow, Qt::black));
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QWidget* previous = nullptr;
    for (std::string_view name : kDesign.tabOrder) {
        auto* next = findChild<QWidget*>(qs(name));
        if (previous) setTabOrder(previous, next);
        previous = next;
    }
    findChild<QWidget*>(qs(kDesign.tabOrder.front()))->setFocus();

    layOut();
    auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(fullScreen, &QShortcut::activated, this, &GameScreen::toggleFullScreen);

    // The ambient timer runs from the moment the window exists, at the
    // game's cadence: the window only gives it the time.
    ambientTimer_ = new QTimer(this);
    ambientTimer_->setObjectName("Timer1");
    ambientTimer_->setSingleShot(true);
    connect(ambientTimer_, &QTimer::timeout, this, &GameScreen::giveTime);
    clock_.start();
    ambientTimer_->start(game_->timeIs(clock_.elapsed()));

    std::vector<std::pair<QPushButton*, void (Game::*)()>> handlers = {
        {command7, &Game::pressExamine}, {command8, &Game::pressTake},        {command9, &Game::pressUse},
        {command10, &Game::pressQuit},   {command12, &Game::pressLookAround},
    };
    for (const Game::Move& move : Game::kMoves)
        handlers.emplace_back(moveButtons_[static_cast<std::size_t>(move.button)], move.press);
    reader_ = new ScreenReader(this);
    reader_->tellLineOnFocus(backpack_);
    reader_->setFocusLanding(
        {moveButtons_[5], moveButtons_[4], moveButtons_[3], moveButtons_[2], moveButtons_[1], moveButtons_[0]},
        command12);
    // Held through a wait or dropped during a box, the press still asks to hear the room.
    connect(command12, &QPushButton::clicked, reader_, &ScreenReader::lookAround);
    for (const auto& [button, handler] : handlers)
        connect(button, &QPushButton::clicked, this, [this, handler = handler] { run(handler); });
    pressButtonsOnEnter(this);
}

void GameScreen::run(void (Game::*handler)()) {
    (game_.get()->*handler)();
    tellIfEnded();
}

void GameScreen::giveTime() {
    const int wait = game_->timeIs(clock_.elapsed());
    tellIfEnded();
    ambientTimer_->start(wait);
}

void GameScreen::tellIfEnded() {
    // A press dropped while another handler waits ends nothing, nor does an
    // answer that leads the handler on to its next wait.
    if (!game_->busy()) reader_->handlerEnded(game_->screen());
}

GameScreen::~GameScreen() {
    // A box still open goes before the game it would have answered.
    qDeleteAll(findChildren<QDialog*>(Qt::FindDirectChildrenOnly));
}

QPushButton* GameScreen::makeButton(const char* name) {
    auto* button = new QPushButton(caption(name), this);
    button->setObjectName(name);
    button->setFont(designFont(designed(name).face, designed(name).points));
    QPalette p = button->palette();
    p.setColor(QPalette::Button, QColor(0x80, 0x80, 0x80));
    button->setPalette(p);
    button->setAutoFillBackground(true);
    return button;
}

void GameScreen::layOut() {
    // The design scaled to fit, its aspect kept, centred on black.
    const double scale = std::min(static_cast<double>(width()) / kDesignSize.width(),
                                  static_cast<double>(height()) / kDesignSize.height());
    const QPoint offset((width() - qRound(kDesignSize.width() * scale)) / 2,
                        (height() - qRound(kDesignSize.height() * scale)) / 2);
    for (const design::Control& d : kDesign.controls) {
        auto* control = findChild<QWidget*>(qs(d.name));
        if (!control) continue;  // the timer
        if (d.frame.empty()) {
            control->setGeometry(twipRect(inTwips(d.box), scale, offset));
        } else {  // placed inside its frame, the frame's own place taken off
            const QRect outer = inTwips(designed(d.frame).box);
            control->setGeometry(twipRect(inTwips(d.box).translated(outer.topLeft()), scale, offset)
                                     .translated(-twipRect(outer, scale, offset).topLeft()));
        }
        if (d.points > 0) {
            QFont font = control->font();
            font.setPointSizeF(d.points * scale);
            // A caption wider than its button (a longer language's) shrinks
            // its face rather than being cut.
            if (auto* button = qobject_cast<QPushButton*>(control))
                while (QFontMetrics(font).horizontalAdvance(button->text()) + 4 > button->width() &&
                       font.pointSizeF() > 2)
                    font.setPointSizeF(font.pointSizeF() - 0.25);
            control->setFont(font);
        }
    }
    for (PictureLabel* picture : findChildren<PictureLabel*>()) picture->setScale(scale * devicePixelRatioF());
}

void GameScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void GameScreen::toggleFullScreen() { setWindowState(windowState() ^ Qt::WindowFullScreen); }

void GameScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Each showing of the screen begins one new game, however often the
    // window is activated afterwards.
    if (newGamePending_) {
        newGamePending_ = false;
        run(&Game::beginNewGame);
    }
}

void GameScreen::closeEvent(QCloseEvent* event) {
    // Closing through the frame is "KRAJ"; the window is destroyed by whoever
    // owns it, never by Qt. While a handler waits on a box or a sound "KRAJ"
    // is dropped like any press, so the handler keeps its screen.
    event->ignore();
    run(&Game::pressQuit);
}

void GameScreen::unload() {
    ambientTimer_->stop();
    hide();
    deleteLater();
}

void GameScreen::setTitle(std::string_view text) {
    title_->setText(qs(text));
    roomPicture_->setAccessibleName(qs(text));
}

void GameScreen::setDescription(std::string_view text) { description_->setText(qs(text)); }

void GameScreen::loadRoomPicture(std::string_view relPath) { roomPicture_->loadFile(mediaPath(relPath)); }

void GameScreen::loadPortrait(std::string_view relPath) { portrait_->loadFile(mediaPath(relPath)); }

void GameScreen::clearBackpack() {
    reader_->remakingLines(backpack_);
    backpack_->clear();
}

void GameScreen::addBackpackLine(std::string_view word) { backpack_->addItem(qs(word)); }

void GameScreen::selectBackpackLine(int line) {
    if (QListWidgetItem* item = backpack_->item(line))
        item->setSelected(true);
    else
        backpack_->clearSelection();
}

void GameScreen::setComposure(float) { composureBar_->setValue(game_->screen().composureShown()); }

void GameScreen::setComposureMaximum(int maximum) { composureBar_->setMaximum(maximum); }

void GameScreen::enableButton(Button button, bool enabled) {
    reader_->setEnabled(moveButtons_[static_cast<int>(button)], enabled);
}

void GameScreen::showMonster(Monster monster, bool visible) {
    monsters_[static_cast<int>(monster)]->setVisible(visible);
}

// The box is this window's child: if the window goes while it is open, the
// box goes with it and answers nothing.
void GameScreen::message(std::string_view text, std::function<void()> closed) {
    messageBox(this, qs(text), [this, closed = std::move(closed)] {
        closed();
        tellIfEnded();
    });
}

void GameScreen::input(std::string_view prompt, std::function<void(std::string)> answered) {
    inputBox(this, qs(prompt), [this, answered = std::move(answered)](const QString& text) {
        answered(text.toStdString());
        tellIfEnded();
    });
}

void GameScreen::backToTitle() { emit titleRequested(); }

// The run's owner closes both windows and stops the program; the core itself
// runs nothing more after the death.
void GameScreen::endProgram() { emit programEnded(); }
