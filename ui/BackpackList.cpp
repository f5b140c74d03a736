#include "BackpackList.h"

#include "Announcer.h"

#include <QSignalBlocker>

BackpackList::BackpackList(Announcer& announcer, QWidget* parent) : QListWidget(parent), announcer_(announcer) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    QPalette p = palette();
    p.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0x00));
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> chosen = selectedItems();
        emit picked(chosen.isEmpty() ? -1 : row(chosen.first()));
    });
    announcer_.tellLineOnFocus(this);
}

void BackpackList::draw(const Screen& screen) {
    // Drawn as the game has it: not a pick of the player's.
    const QSignalBlocker drawing(this);
    QStringList lines;
    for (const std::string& line : screen.backpack) lines << QString::fromStdString(line);
    QStringList shown;
    for (int i = 0; i < count(); ++i) shown << item(i)->text();
    // Every refresh lists the lines anew, as the game does: the list's
    // current line goes with them.
    if (lines != shown || screen.refreshes != refreshes_) {
        refreshes_ = screen.refreshes;
        announcer_.remakingLines(this);
        clear();
        addItems(lines);
    }
    if (QListWidgetItem* line = item(screen.selected)) {
        if (!line->isSelected()) line->setSelected(true);
    } else if (!selectedItems().isEmpty()) {
        clearSelection();
    }
}
