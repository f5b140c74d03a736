#include "TitleScreen.h"
#include "Texts.h"

#include "EnterKey.h"
#include "Fonts.h"
#include "PictureFile.h"
#include "Stage.h"
#include "Twips.h"
#include "game/Title.h"
#include "world/PictureTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <future>

namespace {

const QColor kDarkRed(0xC0, 0x00, 0x00);

const design::Window& kDesign = design::titleScreen;

// Where the design puts the control, in pixels, inside its frame if it has one.
QRect place(const design::Control& c) { return twipRect(c.box.left, c.box.top, c.box.width, c.box.height); }

QFont face(const design::Control& c) { return designFont(c.face, c.points, c.weight); }

// Every text of this window is plain ASCII, which each of its faces holds
// whole: Qt need not gather other fonts to fill in missing letters, a search
// that costs the first frame dearly.
QFont whole(QFont font) {
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QLabel* label(QWidget* parent, const design::Control& c, const QString& text, const QFont& font, QColor colour) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(place(c));
    l->setFont(whole(font));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

QPushButton* button(QWidget* parent, const design::Control& c) {
    auto* b = new QPushButton(translated(c.caption), parent);
    b->setFont(whole(face(c)));
    QPalette p = b->palette();
    p.setColor(QPalette::Button, kDarkRed);
    b->setPalette(p);
    b->setAutoFillBackground(true);
    return b;
}

void fillBlack(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::black);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The long texts must show whole in their boxes. The faces we ship in place
// of the design's run wider and fill the boxes at a smaller size, which is
// tried first: every size tried loads a font engine of its own, the dearest
// part of the title's first frame. Where some other face is too wide even
// there, the next try is a guess from how far it missed (the text runs as
// wide as its size and, wrapping into more lines of taller letters, about as
// high as its size squared), and from there the text steps down until it fits.
void fitText(QLabel* l, double firstTry) {
    QFont font = l->font();
    font.setPointSizeF(firstTry);
    const QRect box(0, 0, l->width(), l->height());
    auto need = [&] { return QFontMetrics(font).boundingRect(box, Qt::TextWordWrap, l->text()); };
    auto fits = [&](const QRect& n) { return n.width() <= box.width() && n.height() <= box.height(); };
    const QRect n = need();
    if (fits(n)) {
        l->setFont(font);
        return;
    }
    const double shrink = std::min(static_cast<double>(box.width()) / n.width(),
                                   std::sqrt(static_cast<double>(box.height()) / n.height()));
    font.setPointSizeF(std::max(6.0, std::floor(font.pointSizeF() * shrink * 4) / 4));
    while (!fits(need()) && font.pointSizeF() > 6) font.setPointSizeF(font.pointSizeF() - 0.25);
    l->setFont(font);
}

// Twips to pixels rounding down, so the story moves by even steps through zero.
int pixels(int t) { return static_cast<int>(std::floor(t / 15.0)); }

// Of the desktops, Qt 6.4 hears whether animations are wanted from Windows
// alone; elsewhere it answers "none" whatever the desktop says, which is no
// answer, and the player's option is the only word.
bool desktopAsksStill() {
    return QGuiApplication::platformName() == "windows" && !QApplication::isEffectEnabled(Qt::UI_General);
}

}  // namespace

TitleScreen::TitleScreen(QWidget* parent) : QWidget(parent) {
    // The photograph decodes on another core while the faces load and the
    // story is fitted to its frame.
    std::future<QImage> photograph =
        std::async(std::launch::async, [path = kDesign.control(design::Part::Estate).what.picture,
                                        ratio = devicePixelRatioF()] { return readPicture(":" + qs(path), ratio); });
    loadBundledFonts({Face::Modern, Face::Diediedie, Face::DoktorTerror, Face::BookmanOldStyle});
    setObjectName(qs(kDesign.name));
    setWindowTitle(translated(kDesign.caption));
    // The design's caption stays, but a screen reader names the window by it:
    // the player hears the game's name instead.
    setAccessibleName(translated(kDesign.control(design::Part::GameName).caption));
    setFixedSize(twips(kDesign.client.width), twips(kDesign.client.height));
    fillBlack(this);

    // In the design's order, which is the order they lie over one another,
    // and ours beside them.
    for (const design::Control& control : kDesign.controls) make(control, photograph);
    for (const design::Control& control : design::oursOnTheTitle) make(control, photograph);
    orderTabs(*this, kDesign, design::oursOnTheTitle);
    standStill(desktopAsksStill());
    pressButtonsOnEnter(this);
}

void TitleScreen::make(const design::Control& control, std::future<QImage>& photograph) {
    using design::Part;
    QWidget* parent = frameOf(*this, control);
    // START, IZLAZ, "Nastavi" and "Opcije" report their presses; the story's stop is the window's own.
    const auto reporting = [&](void (TitleScreen::*pressed)()) {
        QPushButton* made = button(parent, control);
        connect(made, &QPushButton::clicked, this, pressed);
        return made;
    };
    QWidget* made = nullptr;
    switch (control.what.part) {
        case Part::StoryFrame:
            // The frame clips the story, its only child.
            made = frame_ = new QWidget(parent);
            fillBlack(frame_);
            frame_->installEventFilter(this);
            break;
        case Part::Story:
            // The texts are the core's, shared with the terminal.
            made = story_ = label(parent, control, translated(title::kStory), face(control), QColor(0xC0, 0xC0, 0x00));
            fitText(story_, 13.75);
            break;
        case Part::StoryTimer:
            scrolling_ = new QTimer(this);
            scrolling_->setObjectName(qs(control.name));
            scrolling_->setInterval(title::StoryScroll::kIntervalMs);
            connect(scrolling_, &QTimer::timeout, this, &TitleScreen::scrollStory);
            scrolling_->start();
            return;
        case Part::Difficulty:
            made = difficulty_ = new QSlider(Qt::Vertical, parent);
            difficulty_->setRange(title::kEasiest, title::kHardest);
            difficulty_->setValue(title::kEasiest);
            difficulty_->setPageStep(1);
            difficulty_->setTickPosition(QSlider::TicksRight);
            difficulty_->setTickInterval(1);
            difficulty_->setInvertedAppearance(true);  // the easiest at the top, as the old control drew it
            difficulty_->setToolTip(translated(control.caption));
            break;
        case Part::MusicSwitch:
            // Only the box shows; the music's caption beside it names it.
            made = musicOff_ = new QCheckBox(parent);
            fillBlack(musicOff_);
            break;
        case Part::MusicCaption: {
            QFont small = QApplication::font();
            small.setPointSizeF(control.points);
            made = label(parent, control, translated(control.caption), small, Qt::yellow);
            break;
        }
        case Part::Start:
            made = reporting(&TitleScreen::startClicked);
            break;
        case Part::Exit:
            made = reporting(&TitleScreen::exitClicked);
            break;
        case Part::Continue:
            made = continue_ = reporting(&TitleScreen::continueClicked);
            continue_->hide();
            break;
        case Part::Options:
            made = reporting(&TitleScreen::optionsClicked);
            break;
        case Part::StoryStop:
            made = stop_ = button(parent, control);
            connect(stop_, &QPushButton::clicked, this, [this] { setMoving(!moving_); });
            break;
        case Part::Estate: {
            auto* estate = new QLabel(parent);
            estate->setScaledContents(true);
            estate->setPixmap(QPixmap::fromImage(photograph.get()));
            estate->setAccessibleDescription(translated(picture::describe(control.what.picture)));
            made = estate;
            break;
        }
        case Part::GameName:
            // Over the photograph; a label paints no background.
            made = label(parent, control, translated(control.caption), face(control), kDarkRed);
            break;
        case Part::Invitation:
            made = label(parent, control, translated(title::kInvitation), face(control), QColor(0xFF, 0x00, 0x00));
            fitText(static_cast<QLabel*>(made), 10.75);
            break;
        default:
            std::abort();  // a part of the game screen
    }
    made->setGeometry(place(control));
    nameAsDesigned(*made, control);
}

int TitleScreen::difficulty() const { return difficulty_->value(); }

bool TitleScreen::musicSwitchedOff() const { return musicOff_->isChecked(); }

void TitleScreen::offerSavedGame(bool offered) { continue_->setVisible(offered); }

void TitleScreen::scrollStory() {
    storyScroll_.step();
    story_->move(story_->x(), pixels(storyScroll_.top()));
}

void TitleScreen::stopScrolling() { scrolling_->stop(); }

void TitleScreen::useOptions(const PlayerOptions& options) {
    if (options.stillText == stillText_) return;
    stillText_ = options.stillText;
    standStill(stillText_ || desktopAsksStill());
}

void TitleScreen::setMoving(bool moving) {
    moving_ = moving;
    const QString says = translated(moving ? title::kStopStory : title::kMoveStory);
    stop_->setText(says);
    stop_->setAccessibleName(says);
    // Standing, the frame takes the keys that move the story.
    frame_->setFocusPolicy(moving ? Qt::NoFocus : Qt::StrongFocus);
    if (!moving) setTabOrder(stop_, frame_);  // between the stop and "Opcije"
    if (moving) {
        // It rises on from where the reader left it.
        storyScroll_.moveTo(story_->y() * 15);
        scrolling_->start();
        return;
    }
    scrolling_->stop();
}

// Asked for by the desktop or the options, the story stands with its
// beginning at the top; stopped by the player, where it was.
void TitleScreen::standStill(bool still) {
    setMoving(!still);
    if (still) story_->move(story_->x(), 0);
}

// The story standing, moved within its frame: never above its last line
// nor below its first.
void TitleScreen::readBy(int pixels) {
    const QRect words = QFontMetrics(story_->font())
                            .boundingRect(QRect(0, 0, story_->width(), 1 << 16), Qt::TextWordWrap, story_->text());
    const int lowest = std::min(0, frame_->height() - words.height() - 4);
    story_->move(story_->x(), std::clamp(story_->y() + pixels, lowest, 0));
}

bool TitleScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched != frame_ || moving_) return QWidget::eventFilter(watched, event);
    const int line = story_->fontMetrics().lineSpacing();
    const int page = frame_->height() - line;
    if (event->type() == QEvent::Wheel) {
        readBy(static_cast<QWheelEvent*>(event)->angleDelta().y() / 120 * 3 * line);
        return true;
    }
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Down:
            readBy(-line);
            return true;
        case Qt::Key_Up:
            readBy(line);
            return true;
        case Qt::Key_PageDown:
        case Qt::Key_Space:
            readBy(-page);
            return true;
        case Qt::Key_PageUp:
            readBy(page);
            return true;
        case Qt::Key_Home:
            readBy(1 << 16);
            return true;
        case Qt::Key_End:
            readBy(-(1 << 16));
            return true;
        default:
            return QWidget::eventFilter(watched, event);
    }
}

void TitleScreen::closeEvent(QCloseEvent* event) {
    // Hiding is what START does; a close through the frame ends the program,
    // and the application decides when.
    event->ignore();
    emit closeRequested();
}
