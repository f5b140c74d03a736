#include "Announcer.h"
#include "Texts.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleObject>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace {

// Orca reads a notification aloud when it is shown, and leaves out the word
// "notification" when it sits in a status bar: the player hears the news
// alone. Neither object is drawn or listed among the window's children, so
// nothing changes on screen or in the order the player tabs through.
class Unseen : public QAccessibleObject {
public:
    Unseen(QObject* object, QAccessible::Role role, std::function<QAccessibleInterface*()> parent,
           std::function<QString()> name)
        : QAccessibleObject(object), role_(role), parent_(std::move(parent)), name_(std::move(name)) {}

    void setChild(QAccessibleInterface* child) { child_ = child; }

    QAccessibleInterface* parent() const override { return parent_(); }
    QAccessibleInterface* child(int index) const override { return index == 0 ? child_ : nullptr; }
    int childCount() const override { return child_ ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override { return child && child == child_ ? 0 : -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? name_() : QString(); }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override { return {}; }
    QWindow* window() const override {
        QAccessibleInterface* p = parent();
        return p ? p->window() : nullptr;
    }

private:
    QAccessible::Role role_;
    std::function<QAccessibleInterface*()> parent_;
    std::function<QString()> name_;
    QAccessibleInterface* child_ = nullptr;
};

}  // namespace

Announcer::Announcer(QWidget* window)
    : QObject(window), window_(window), statusBar_(new QObject(this)), notice_(new QObject(this)) {
    auto* bar = new Unseen(
        statusBar_, QAccessible::StatusBar, [w = window_] { return QAccessible::queryAccessibleInterface(w); },
        [] { return QString(); });
    QAccessible::registerAccessibleInterface(bar);
    auto* notice = new Unseen(
        notice_, QAccessible::Notification, [bar] { return bar; }, [this] { return lastNotice_; });
    QAccessible::registerAccessibleInterface(notice);
    bar->setChild(notice);
    noticeFace_ = notice;
    window_->installEventFilter(this);
}

Announcer::~Announcer() = default;

namespace {

bool pretending = false;

void tellLine(QAbstractItemView* list) {
    if (!list->hasFocus() || !list->currentIndex().isValid()) return;
    // The line told is the line used: "Upotrebi" acts on the selection.
    if (!list->selectionModel()->hasSelection())
        list->selectionModel()->select(list->currentIndex(), QItemSelectionModel::ClearAndSelect);
    QAccessibleEvent line(list, QAccessible::Focus);
    line.setChild(list->currentIndex().row());
    QAccessible::updateAccessibility(&line);
}

}  // namespace

bool Announcer::active() { return pretending || QAccessible::isActive(); }

void Announcer::pretendActive(bool active) { pretending = active; }

void Announcer::shown(const Screen& screen) {
    title_ = QString::fromStdString(screen.title);
    description_ = QString::fromStdString(screen.description);
    room_ = screen.room;
    const int value = screen.composureShown();
    composure_ = value;
    composureMaximum_ = screen.composureMaximum;
    // The first value is the game's start, not news; the bar itself says it.
    if (spokenComposure_ < 0) spokenComposure_ = value;
}

void Announcer::lookAround() { repeatRoom_ = true; }

void Announcer::handlerEnded() {
    // The line before the news: each cuts short what the screen reader was
    // saying, and the news matters more.
    findKeptLine();
    speakWhenActive();
}

void Announcer::tellLineOnFocus(QAbstractItemView* list) {
    lists_.push_back(list);
    list->installEventFilter(this);
}

void Announcer::remakingLines(QAbstractItemView* list) {
    // A second refresh in one handler finds the lines remade, his not yet found again.
    if (keptLines_ || !active() || !list->hasFocus() || !list->currentIndex().isValid()) return;
    keptLines_ = list;
    keptLine_ = list->currentIndex().data().toString();
}

void Announcer::findKeptLine() {
    QAbstractItemView* list = keptLines_;
    keptLines_ = nullptr;
    if (!list || !list->hasFocus()) return;
    const QAbstractItemModel* model = list->model();
    const QModelIndex first = model->index(0, 0, list->rootIndex());
    if (!first.isValid()) return;
    const QModelIndexList same = model->match(first, Qt::DisplayRole, keptLine_, 1, Qt::MatchExactly);
    list->selectionModel()->setCurrentIndex(same.isEmpty() ? first : same.first(), QItemSelectionModel::NoUpdate);
    tellLine(list);
}

void Announcer::speakWhenActive() {
    if (!active()) return;
    if (window_->isActiveWindow()) {
        speak();
        return;
    }
    waitingForActivation_ = true;
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    auto* list = qobject_cast<QAbstractItemView*>(watched);
    if (list && event->type() == QEvent::FocusIn && active() &&
        std::find(lists_.begin(), lists_.end(), list) != lists_.end()) {
        // After the list's own handler has chosen the line it starts on.
        QTimer::singleShot(0, list, [list] { tellLine(list); });
    }
    if (watched == window_ && event->type() == QEvent::WindowActivate && waitingForActivation_) {
        waitingForActivation_ = false;
        // After the window's own activation has gone out to the screen reader,
        // which would otherwise cut the news short.
        QTimer::singleShot(0, this, [this] {
            if (window_->isActiveWindow())
                speak();
            else
                waitingForActivation_ = true;
        });
    }
    return QObject::eventFilter(watched, event);
}

namespace {

// Sentences run together as a reader pauses between them.
QString then(const QString& first, const QString& next) {
    if (first.isEmpty() || next.isEmpty()) return first + next;
    const bool ended = first.endsWith('.') || first.endsWith('!') || first.endsWith('?');
    return first + (ended ? " " : ". ") + next;
}

}  // namespace

void Announcer::speak() {
    QString news;
    const QString room = then(title_, description_);
    if (!room.isEmpty() && (room_ != spokenRoom_ || repeatRoom_)) news = room;
    spokenRoom_ = room_;
    repeatRoom_ = false;
    if (composure_ >= 0 && composure_ != spokenComposure_)
        news = then(news, translated("Prisebnost %1 od %2").arg(composure_).arg(composureMaximum_));
    spokenComposure_ = composure_;
    if (news.isEmpty()) return;

    // One notice: a second one would cut the first short.
    lastNotice_ = news;
    QAccessibleEvent shown(noticeFace_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit told(news);
}
