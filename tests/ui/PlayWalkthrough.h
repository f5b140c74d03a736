#pragma once

// Plays the game on the real game screen as a player would: the boxes
// answered by a BoxAnswerer, backpack lines picked with the mouse.

#include "support/Boxes.h"
#include "support/Walkthrough.h"
#include "text/Text.h"
#include "ui/GameScreen.h"
#include "ui/Texts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

// Plays the whole walkthrough on the screen in the current language; the
// first step that went otherwise, in words, or an empty text when every step
// went as written. Another language's messages are counted, not read.
inline QString playWalkthrough(GameScreen& screen, BoxAnswerer& boxes) {
    auto* title = screen.findChild<QLabel*>("Label1");
    auto* backpack = screen.findChild<QListWidget*>("ranac");
    if (!title || !backpack) return "the game screen lacks Label1 or ranac";
    int n = 0;
    for (const WalkStep& step : walkthrough()) {
        ++n;
        const QString where = QString("step %1 (%2 %3)").arg(n).arg(qs(name(step.act)), step.word.c_str());
        boxes.messages.clear();
        const QString word = qs(text::tr(text::kTyped, step.word));
        if (step.act == Button::Examine || step.act == Button::Take) boxes.words = {word};
        if (step.act == Button::Use) {
            const QList<QListWidgetItem*> found = backpack->findItems(word, Qt::MatchExactly);
            if (found.size() != 1) return where + ": not once in the backpack";
            backpack->scrollToItem(found.first());
            QTest::mouseClick(backpack->viewport(), Qt::LeftButton, {},
                              backpack->visualItemRect(found.first()).center());
            if (!found.first()->isSelected()) return where + ": the click selected nothing";
        }

        auto* button = screen.findChild<QPushButton*>(qs(name(step.act)));
        if (!button || !button->isEnabled()) return where + ": no enabled button in " + title->text();
        QTest::mouseClick(button, Qt::LeftButton);
        // The click returns with the handler suspended at its first box or waited sound.
        if (!QTest::qWaitFor([&] { return !screen.session().screen().busy; }, 20000)) return where + ": never ended";

        std::vector<std::string> shown;
        for (const QString& m : boxes.messages) shown.push_back(m.toStdString());
        const bool source = text::current() == text::kSource;
        if (source ? !sameMessages(step.messages, shown) : shown.size() != step.messages.size())
            return where + ": " + boxes.messages.join(" | ");
        if (title->text() != translated(step.room)) return where + ": in " + title->text();
        if (!boxes.words.empty()) return where + ": the word was not asked for";
    }
    return {};
}
