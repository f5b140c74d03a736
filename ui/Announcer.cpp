#include "Announcer.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleObject>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <utility>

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

bool Announcer::active() { return pretending_ || QAccessible::isActive(); }

void Announcer::rested(const QString& news) {
    // The line before the news: each cuts short what the screen reader was
    // saying, and the news matters more.
    findKeptLine();
    tell(news);
}

void Announcer::tell(const QString& words, bool boxOpen) {
    if (words.isEmpty() || !active()) return;
    // What came while the window waited to be active is told with it.
    news_ = news_.isEmpty() ? words : news_ + ' ' + words;
    if (!boxOpen && window_->isActiveWindow())
        speak();
    else
        waitingForActivation_ = true;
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

void Announcer::speak() {
    // One notice: a second one would cut the first short.
    lastNotice_ = std::exchange(news_, QString());
    if (lastNotice_.isEmpty()) return;
    QAccessibleEvent shown(noticeFace_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit told(lastNotice_);
}
