#include "GameScreen.h"

#include "Announcer.h"
#include "BackpackList.h"
#include "EnterKey.h"
#include "Fonts.h"
#include "OptionsBox.h"
#include "PictureLabel.h"
#include "Stage.h"
#include "Texts.h"
#include "game/Told.h"
#include "sound/MediaPath.h"
#include "world/PictureTexts.h"

#include <QCloseEvent>
#include <QDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

const design::Window& kDesign = design::gameScreen;

QPalette colours(QPalette palette, QColor text, QColor background) {
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    return palette;
}

QString designPicture(std::string_view relPath) { return ":" + qs(relPath); }

}  // namespace

GameScreen::GameScreen(Session& session, QWidget* parent)
    : QWidget(parent), session_(session), announcer_(new Announcer(this)) {
    loadBundledFonts({Face::Diediedie, Face::DoktorTerror, Face::BeyondWonderland, Face::ComicSansMS});
    setObjectName(qs(kDesign.name));
    setWindowTitle(translated(kDesign.caption));
    // Opens at its design size; any other size scales the whole design.
    resize(designSize(kDesign));
    setMinimumSize(designSize(kDesign) / 2);
    setAutoFillBackground(true);
    setPalette(colours(palette(), Qt::yellow, Qt::black));

    // In the design's order, which is the order they lie over one another.
    for (const design::Control& control : kDesign.controls) {
        QWidget* made = make(control);
        if (!made) continue;
        nameAsDesigned(*made, control);
        if (control.face != Face::None) made->setFont(designFont(control.face, control.points, control.weight));
    }
    // The caption of the sound playing, over the foot of the room's picture
    // and the monsters there.
    const design::Control& caption = design::soundCaption;
    caption_ = new QLabel(this);
    nameAsDesigned(*caption_, caption);
    caption_->setFont(designFont(caption.face, caption.points, caption.weight));
    caption_->setPalette(colours(caption_->palette(), Qt::yellow, Qt::black));
    caption_->setAutoFillBackground(true);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setWordWrap(true);  // at a larger text size, as fitCaption() lays it
    caption_->hide();
    captionTimer_ = new QTimer(this);
    captionTimer_->setSingleShot(true);
    connect(captionTimer_, &QTimer::timeout, this, [this] {
        captionOver_ = true;
        caption_->hide();
    });

    // "Savet" asks the session for a hint; it presses nothing of the game's.
    QPushButton* hint = designButton(design::askHint);
    connect(hint, &QPushButton::clicked, this, [this] { session_.hint(); });
    // "Opcije", ours, last of all that take focus.
    QPushButton* options = designButton(design::gameOptions);
    connect(options, &QPushButton::clicked, this, [this] {
        optionsBox(this, session_.screen().options, [this](const PlayerOptions& set) { session_.setOptions(set); });
    });

    orderTabs(*this, kDesign, design::oursOnTheGameScreen);
    layOut();
    pressButtonsOnEnter(this);
    connect(new QShortcut(QKeySequence(Qt::Key_F11), this), &QShortcut::activated, this, &GameScreen::toggleFullScreen);

    // The ambient timer runs from the moment the window exists, at the
    // game's cadence: the window only gives it the time.
    ambientTimer_ = new QTimer(this);
    ambientTimer_->setObjectName(qs(kDesign.control(design::Part::AmbientTimer).name));
    ambientTimer_->setSingleShot(true);
    connect(ambientTimer_, &QTimer::timeout, this, &GameScreen::giveTime);
    clock_.start();
    giveTime();
}

GameScreen::~GameScreen() {
    // A box still open goes before the game it would have answered.
    qDeleteAll(findChildren<QDialog*>(Qt::FindDirectChildrenOnly));
}

QWidget* GameScreen::make(const design::Control& control) {
    using design::Part;
    QWidget* parent = frameOf(*this, control);
    switch (control.what.part) {
        case Part::Move:
        case Part::Action:
        case Part::Quit:
            return makeButton(control);
        case Part::Portrait:
        case Part::Monster:
        case Part::RoomPicture:
            return makePicture(control);
        case Part::PortraitFrame: {
            auto* frame = new QWidget(parent);
            frame->setAutoFillBackground(true);
            frame->setPalette(colours(frame->palette(), Qt::black, QColor(0x80, 0x80, 0x80)));
            return frame;
        }
        case Part::Composure:
            composureBar_ = new QProgressBar(parent);
            composureBar_->setTextVisible(false);
            composureBar_->setToolTip(translated(control.spoken()));
            return composureBar_;
        case Part::Backpack:
            backpack_ = new BackpackList(*announcer_, parent);
            connect(backpack_, &BackpackList::picked, this, [this](int line) { session_.pick(line); });
            return backpack_;
        case Part::GameName: {
            auto* name = new QLabel(translated(control.caption), parent);
            name->setPalette(colours(name->palette(), QColor(0xC0, 0x00, 0x00), Qt::black));
            name->setWordWrap(true);
            return name;
        }
        case Part::RoomTitle:
        case Part::RoomDescription: {
            auto* label = new QLabel(parent);
            label->setPalette(colours(label->palette(), Qt::yellow, Qt::black));
            if (control.what.part == Part::RoomTitle) return title_ = label;
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return description_ = label;
        }
        default:
            return nullptr;  // the ambient timer, made apart
    }
}

QPushButton* GameScreen::designButton(const design::Control& control) {
    auto* button = new QPushButton(translated(control.caption), this);
    nameAsDesigned(*button, control);
    button->setFont(designFont(control.face, control.points, control.weight));
    QPalette p = button->palette();
    p.setColor(QPalette::Button, QColor(0x80, 0x80, 0x80));
    button->setPalette(p);
    button->setAutoFillBackground(true);
    return button;
}

QWidget* GameScreen::makeButton(const design::Control& control) {
    QPushButton* button = designButton(control);
    const Button pressed = *control.what.button;
    buttons_[static_cast<std::size_t>(pressed)] = button;
    connect(button, &QPushButton::clicked, this, [this, pressed] { session_.press(pressed); });
    return button;
}

QWidget* GameScreen::makePicture(const design::Control& control) {
    using design::Part;
    auto* picture = new PictureLabel(frameOf(*this, control));
    // It answers clicks before it is described: a screen reader's face for it is made then.
    if (control.what.part == Part::Portrait)
        connect(picture, &PictureLabel::clicked, this, [this] { session_.press(Button::Portrait); });
    picture->setScaledContents(true);
    picture->setAccessibleDescription(translated(picture::describe(control.what.picture)));
    picture->loadFile(designPicture(control.what.picture));
    switch (control.what.part) {
        case Part::Portrait:
            return portrait_ = picture;
        case Part::RoomPicture:
            return roomPicture_ = picture;
        default: {  // a monster
            const Monster monster = *control.what.monster;
            picture->setToolTip(translated(control.caption));
            picture->setAttribute(Qt::WA_TranslucentBackground);
            picture->raise();
            monsters_[static_cast<std::size_t>(monster)] = picture;
            return picture;
        }
    }
}

void GameScreen::draw() {
    const Screen& s = session_.screen();
    if (s.options.textSize != textSize_) {
        textSize_ = s.options.textSize;
        layOut();
    }
    if (title_->text() != qs(s.title)) {
        title_->setText(qs(s.title));
        roomPicture_->setAccessibleName(qs(s.title));
    }
    if (description_->text() != qs(s.description)) description_->setText(qs(s.description));
    if (!s.roomPicture.empty() && roomPicture_->file() != mediaPath(s.roomPicture)) {
        roomPicture_->loadFile(mediaPath(s.roomPicture));
        roomPicture_->setAccessibleDescription(qs(s.roomPictureText));
    }
    if (!s.portrait.empty() && portrait_->file() != mediaPath(s.portrait)) {
        portrait_->loadFile(mediaPath(s.portrait));
        portrait_->setAccessibleDescription(qs(s.portraitText));
    }
    backpack_->draw(s);
    composureBar_->setMaximum(s.composureMaximum);
    composureBar_->setValue(s.composureShown());
    for (std::size_t m = 0; m < monsters_.size(); ++m) monsters_[m]->setVisible(s.monsters[m]);
    drawMoves(s);
    // While the game waits on a sound a player sees why a press has not
    // moved anything yet: the game carries it out when the wait ends.
    if (s.waitingOnSound)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    drawCaption(s.caption);
    boxes_.show(
        this, s.box, [this](unsigned box, std::string typed) { session_.answer(box, std::move(typed)); }, textSize_);
    // What the pictures and sounds said meanwhile, in words; at rest after the news.
    const QString words = qs(told::all(s));
    if (s.busy)
        announcer_->tell(words, s.box.kind != Screen::Box::Kind::None);
    else
        announcer_->rested(words.isEmpty() || s.news.empty() ? qs(s.news) + words : qs(s.news) + ' ' + words);
}

void GameScreen::drawCaption(const Screen::Caption& caption) {
    if (caption.id != captionShown_) {
        captionShown_ = caption.id;
        captionOver_ = false;
        captionTimer_->stop();
        if (caption.forMs > 0) captionTimer_->start(caption.forMs);
        caption_->setText(qs(caption.text));
        fitCaption();
    }
    caption_->setVisible(!caption.text.empty() && !captionOver_);
}

void GameScreen::soundEnded() {
    captionOver_ = true;
    caption_->hide();
}

void GameScreen::fitCaption() {
    const QFontMetrics metrics(caption_->font());
    const int margin = 2 * metrics.averageCharWidth();
    const int words = metrics.horizontalAdvance(caption_->text()) + margin;
    QRect line(0, 0, std::min(words, captionBox_.width()), captionBox_.height());
    line.moveCenter(captionBox_.center());
    // At a larger size, taller than its box or too long for one line, it
    // rises from the box's foot over the picture, wrapped.
    if (words > captionBox_.width() || metrics.height() > line.height()) {
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, line.width() - margin, 1 << 16),
                                                   Qt::TextWordWrap | Qt::AlignCenter, caption_->text());
        if (wrapped.height() > line.height()) line.setTop(line.bottom() - wrapped.height());
    }
    caption_->setGeometry(line);
}

void GameScreen::drawMoves(const Screen& s) {
    for (std::size_t move = 0; move < kMoveButtons; ++move)
        if (s.open[move]) buttons_[move]->setEnabled(true);
    // Focus goes where the game says before a button it has is disabled,
    // which Qt would hand on by itself, even to "KRAJ".
    QWidget* focused = focusWidget();
    const bool onAButton = !focused || std::find(buttons_.begin(), buttons_.end(), focused) != buttons_.end();
    if (s.focus && onAButton) buttons_[static_cast<std::size_t>(*s.focus)]->setFocus(Qt::OtherFocusReason);
    for (std::size_t move = 0; move < kMoveButtons; ++move)
        if (!s.open[move]) buttons_[move]->setEnabled(false);
}

void GameScreen::giveTime() {
    if (const std::optional<int> next = session_.timeIs(clock_.elapsed())) ambientTimer_->start(*next);
}

void GameScreen::layOut() {
    const double scale = layOutScaled(*this, kDesign, design::oursOnTheGameScreen);
    sizeTexts();
    captionBox_ = caption_->geometry();
    fitCaption();
    for (PictureLabel* picture : findChildren<PictureLabel*>()) picture->setScale(scale * devicePixelRatioF());
}

void GameScreen::sizeTexts() {
    if (textSize_ == 100) {
        if (!words_) return;
        for (QLabel* label : {title_, description_}) label->setParent(this);
        title_->setWordWrap(false);
        delete words_;
        words_ = nullptr;
        for (QLabel* label : {title_, description_}) label->show();
        layOutScaled(*this, kDesign, design::oursOnTheGameScreen);
        backpack_->setWordWrap(false);
        return;
    }
    if (!words_) {
        words_ = new QScrollArea(this);
        words_->setObjectName("reci");
        words_->setFrameShape(QFrame::NoFrame);
        words_->setWidgetResizable(true);
        words_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        words_->setPalette(colours(words_->palette(), Qt::yellow, Qt::black));
        auto* inside = new QWidget;
        inside->setAutoFillBackground(true);
        inside->setPalette(colours(inside->palette(), Qt::yellow, Qt::black));
        auto* column = new QVBoxLayout(inside);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        title_->setWordWrap(true);
        column->addWidget(title_);
        column->addWidget(description_, 1);
        words_->setWidget(inside);
        // Read in turn after the backpack, the last of the design's.
        setTabOrder(backpack_, words_);
        words_->show();
    }
    words_->setGeometry(laidOut(*this, kDesign, kDesign.control(design::Part::RoomTitle).box)
                            .united(laidOut(*this, kDesign, kDesign.control(design::Part::RoomDescription).box)));
    const double larger = textSize_ / 100.0;
    for (QWidget* text : {static_cast<QWidget*>(title_), static_cast<QWidget*>(description_),
                          static_cast<QWidget*>(backpack_), static_cast<QWidget*>(caption_)}) {
        QFont font = text->font();
        font.setPointSizeF(font.pointSizeF() * larger);
        text->setFont(font);
    }
    backpack_->setWordWrap(true);
}

void GameScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void GameScreen::toggleFullScreen() { setWindowState(windowState() ^ Qt::WindowFullScreen); }

void GameScreen::closeEvent(QCloseEvent* event) {
    // Closing through the frame is "KRAJ", with the night kept to continue;
    // the window is destroyed by whoever owns it, never by Qt. While a
    // handler waits on a box or a sound "KRAJ" is dropped like any press, so
    // the handler keeps its screen.
    event->ignore();
    session_.breakOff();
}

void GameScreen::unload() {
    ambientTimer_->stop();
    hide();
    deleteLater();
}
