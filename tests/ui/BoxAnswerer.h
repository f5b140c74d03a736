#pragma once

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

#include <deque>

// Answers whatever modal box is open: input boxes with the next word, message
// boxes with OK, noting their texts. It polls, since boxes open inside the
// click and one box may follow another.
class BoxAnswerer : public QObject {
public:
    std::deque<QString> words;
    QStringList messages;
    int unexpectedInputs = 0;

    BoxAnswerer() {
        connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::answer);
        timer_.start(5);
    }

private:
    void answer() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            messages << box->text();
            box->accept();
        } else if (auto* dialog = qobject_cast<QInputDialog*>(w)) {
            if (words.empty()) {
                ++unexpectedInputs;
                dialog->reject();
                return;
            }
            dialog->setTextValue(words.front());
            words.pop_front();
            dialog->accept();
        }
    }

    QTimer timer_;
};
