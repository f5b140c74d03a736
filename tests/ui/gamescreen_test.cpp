// The real game screen, headless.
#include "ScreenFixture.h"
#include "ScreenProbe.h"
#include "actions/Goals.h"
#include "support/Boxes.h"
#include "support/EventLoop.h"
#include "support/GameProbe.h"
#include "ui/Announcer.h"
#include "ui/Dialogs.h"
#include "ui/PictureLabel.h"
#include "ui/Texts.h"
#include "ui/Twips.h"
#include "world/PictureTexts.h"
#include "world/Pictures.h"
#include "world/Sounds.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <optional>

#include <functional>

// Each private slot is one QtTest case and builds its own Fixture, so no case sees another's
// screen or game state. The only shared setting is the pretended screen reader, which cases that
// turn it on switch back off before they end.
class GameScreenTest : public QObject {
    Q_OBJECT

    using Fixture = ScreenFixture;

    // Looks a child widget or object up by its object name and aborts the whole test binary with
    // qFatal if it is missing. Every caller can therefore dereference the result without a check,
    // but a misspelt name stops all later cases, not just the current one.
    template <class T>
    static T* control(QWidget& screen, const char* name) {
        T* c = screen.findChild<T*>(name);
        if (!c) qFatal("no control %s", name);
        return c;
    }

    // The backpack line picked, as the game has it; the list must show the same.
    static std::string picked(Fixture& f) {
        // Only the first selected item counts, and an empty selection reads as an empty string, so
        // "nothing picked" compares equal to std::string().
        const QList<QListWidgetItem*> shown = control<QListWidget>(f.screen, "ranac")->selectedItems();
        const std::string drawn = shown.isEmpty() ? std::string() : shown.first()->text().toStdString();
        // The game's own description of the screen supplies the other side of the comparison, so a
        // list that merely looks selected is not enough.
        const std::string game = f.described().selectedLine();
        // When the two agree, the agreed line comes back. Otherwise a sentence naming both comes
        // back, so the caller's QCOMPARE fails and prints the mismatch. For example, game "bodez"
        // and list "" give "the game has 'bodez', the list ''".
        return game == drawn ? game : "the game has '" + game + "', the list '" + drawn + "'";
    }

private slots:
    // Checks the opening screen straight after show(), before any tick or press: title, room name
    // and text, move buttons, bar, room picture and hidden figures.
    void newGameShowsThePierWithOnlySeverEnabled() {
        Fixture f;
        f.show();

        QCOMPARE(f.screen.windowTitle(), QString("Strava i uzas"));
        QCOMPARE(control<QLabel>(f.screen, "Label1")->text(), QString("Pristaniste"));
        QCOMPARE(control<QLabel>(f.screen, "Label2")->text(), QString("Nalazim se na pristanistu usred mocvare."));
        const char* moves[] = {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"};
        // Each of the six move buttons must be enabled exactly when it is Command1, so any extra
        // enabled move fails here.
        for (const char* name : moves)
            QCOMPARE(control<QPushButton>(f.screen, name)->isEnabled(), QString(name) == "Command1");
        // The bar "sc" starts a new game at 20.
        QCOMPARE(control<QProgressBar>(f.screen, "sc")->value(), 20);
        QVERIFY(!control<QLabel>(f.screen, "Image1")->pixmap().isNull());
        QCOMPARE(control<QLabel>(f.screen, "Image1")->accessibleName(), QString("Pristaniste"));
        // The picture's accessible description must equal the translated pier description, so a
        // screen reader hears what the picture shows.
        QCOMPARE(control<QLabel>(f.screen, "Image1")->accessibleDescription(),
                 translated(picture::describe(picture::pier)));
        // These three labels start hidden on a new game.
        QVERIFY(control<QLabel>(f.screen, "dooh")->isHidden());
        QVERIFY(control<QLabel>(f.screen, "crb")->isHidden());
        QVERIFY(control<QLabel>(f.screen, "rampir")->isHidden());
    }

    void controlsStandAtTheirDesignPlaces() {
        Fixture f;
        // The window size is fixed, and every rect below is an absolute geometry inside it, so
        // moving or resizing any control in the layout breaks this case.
        QCOMPARE(f.screen.size(), QSize(950, 768));
        struct Place {
            const char* name;
            QRect rect;
        } places[] = {
            {"Picture1", {384, 640, 89, 113}},
            {"Image2", {0, 0, 89, 113}},
            {"sc", {384, 624, 89, 17}},
            {"ranac", {784, 208, 137, 108}},
            {"Command10", {808, 352, 81, 33}},
            {"Command1", {568, 656, 49, 41}},
            {"Command2", {512, 696, 57, 41}},
            {"Command3", {568, 696, 49, 41}},
            {"Command4", {616, 696, 57, 41}},
            {"Command5", {616, 656, 57, 41}},
            {"Command6", {512, 656, 57, 41}},
            {"Command7", {808, 392, 81, 33}},
            {"Command8", {808, 424, 81, 33}},
            {"Command9", {808, 456, 81, 33}},
            {"Command12", {808, 488, 81, 33}},
            {"Label4", {800, 16, 105, 145}},
            {"dooh", {232, 120, 364, 415}},
            {"crb", {320, 304, 105, 201}},
            {"rampir", {320, 184, 169, 377}},
            {"Image1", {32, 8, 745, 609}},
            {"Label1", {32, 616, 265, 25}},
            {"Label2", {40, 640, 337, 113}},
            // Ours, under the actions, in their face.
            {"Savet", {808, 536, 81, 33}},
        };
        // Compares geometry(), which is relative to each widget's parent. The expected rects
        // therefore assume these controls sit where the design table puts them.
        for (const Place& p : places) QCOMPARE(control<QWidget>(f.screen, p.name)->geometry(), p.rect);
        QCOMPARE(control<QWidget>(f.screen, "sc")->toolTip(), QString("Prisebnost"));
        QCOMPARE(control<QWidget>(f.screen, "dooh")->toolTip(), QString("Duh"));
        // "Savet" must share the font of the action buttons so it reads as one of them.
        QCOMPARE(control<QWidget>(f.screen, "Savet")->font(), control<QWidget>(f.screen, "Command7")->font());
    }

    // A sound's caption lies over the foot of the room's picture while the
    // sound plays: at least as large as the room's description, on black,
    // covering no control; every sound's, in every language, within its box.
    void aCaptionLiesOverThePicturesFootWhileItsSoundPlays() {
        Fixture f;
        f.show();
        // The ambient timer is stopped so that only the door's sound is waited on during this
        // case.
        control<QTimer>(f.screen, "Timer1")->stop();
        f.state.y = 2;  // the courtyard: north is the front door
        // The state is changed directly, so a refresh is needed before the screen shows the
        // courtyard and its enabled moves.
        f.game().runRefresh();
        auto* caption = control<QLabel>(f.screen, "titl");
        // Maps a widget's rect into screen coordinates, so controls with different parents can be
        // compared by containment and intersection.
        const auto on = [&](const QWidget* w) { return QRect(w->mapTo(&f.screen, QPoint()), w->size()); };
        QStringList covered;
        QString during, afterwards = "never looked";
        bool solid = false;
        // The fixture calls this while a sound is being waited on. Only the first call is
        // recorded, because the sound under test comes first.
        f.onWait = [&] {
            if (!during.isEmpty()) return;  // the creak only
            during = caption->isVisible() ? caption->text() : "hidden";
            // "On black" is checked as an opaque filled background: the label must fill itself,
            // and its window colour must have full alpha.
            solid = caption->autoFillBackground() && caption->palette().color(QPalette::Window).alpha() == 255;
            QVERIFY(on(control<QWidget>(f.screen, "Image1")).contains(on(caption)));
            QVERIFY(caption->font().pointSizeF() >= control<QLabel>(f.screen, "Label2")->font().pointSizeF());
            // Walks every control in the design table. Any visible one other than the room picture
            // that overlaps the caption is collected, and the list must stay empty.
            for (const design::Control& c : design::gameScreen.controls) {
                const auto* w = f.screen.findChild<QWidget*>(qs(c.name));
                if (w && w->isVisible() && c.what.part != design::Part::RoomPicture && on(w).intersects(on(caption)))
                    covered << w->objectName();
            }
        };
        BoxAnswerer boxes;
        // Runs while the door's message box is open and records the caption if it is still
        // visible. The caption must already be gone by then.
        boxes.whileOpen = [&] { afterwards = caption->isVisible() ? caption->text() : QString(); };
        control<QPushButton>(f.screen, "Command1")->click();
        // QTRY spins the event loop until the title changes, which lets the sound wait and the box
        // complete.
        QTRY_COMPARE(control<QLabel>(f.screen, "Label1")->text(), QString("Ulazni hol"));
        QCOMPARE(during, QString("[velika vrata zashkripashe]"));
        QVERIFY(solid);
        QCOMPARE(covered, QStringList());
        QVERIFY2(afterwards.isEmpty(), qPrintable("still shown while the door's box is read: " + afterwards));

        // The caption's design box is stored in twips and converted to pixels here, matching the
        // geometry the screen uses.
        const QRect box = twipRect(design::soundCaption.box.left, design::soundCaption.box.top,
                                   design::soundCaption.box.width, design::soundCaption.box.height);
        // Measures with the caption's actual font, so a font change can make a long caption fail.
        const QFontMetrics metrics(caption->font());
        // For every language and every sound, the caption's width plus a margin of two average
        // character widths must fit the box's width, and one line's height must fit its height.
        for (const std::string_view language : text::languages()) {
            text::use(language);
            for (const SoundFile& sound : sound::all) {
                const QString words = sound.caption.empty() ? QString() : translated(sound.caption);
                QVERIFY2(metrics.horizontalAdvance(words) + 2 * metrics.averageCharWidth() <= box.width(),
                         qPrintable(words));
                QVERIFY2(metrics.height() <= box.height(), qPrintable(words));
            }
        }
        // Switches back to the source language so the translated strings checked by later cases
        // are not affected.
        text::use(text::kSource);
    }

    void focusStartsOnLookAroundAndTabsInDesignOrder() {
        Fixture f;
        f.screen.show();
        // Waiting for activation lets Qt assign the initial focus before it is checked.
        QVERIFY(QTest::qWaitForWindowActive(&f.screen));
        // The list repeats Command12 at the end, so the walk also proves that the chain wraps back
        // to the first control.
        const char* order[] = {"Command12", "Command9", "Command8", "Command7", "Command6",
                               "Command5",  "Command4", "Command3", "Command2", "Command1",
                               "Command10", "ranac",    "Savet",    "Opcije",   "Command12"};
        QWidget* w = control<QWidget>(f.screen, "Command12");
        QCOMPARE(QApplication::focusWidget(), w);
        for (const char* name : order) {
            QCOMPARE(w->objectName(), QString(name));
            // Widgets that take no focus are skipped, just as Tab skips them, so the chain is
            // compared only over focusable controls.
            w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus) w = w->nextInFocusChain();
        }
    }

    void everyControlIsNamedForScreenReaders() {
        Fixture f;
        // Carrying the dagger gives the backpack list one line, so its child can be named below.
        f.state.dagger.carried = true;
        f.show();
        const char* controls[] = {"Command1", "Command2", "Command3", "Command4",  "Command5",  "Command6",
                                  "Command7", "Command8", "Command9", "Command10", "Command12", "Label1",
                                  "Label2",   "Label4",   "Image1",   "Image2",    "sc",        "ranac",
                                  "dooh",     "crb",      "rampir",   "Savet"};
        // Every listed control must expose an accessibility interface with a non-empty name. The
        // failure message is the control's name.
        for (const char* name : controls) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control<QWidget>(f.screen, name));
            QVERIFY2(a, name);
            QVERIFY2(!a->text(QAccessible::Name).isEmpty(), name);
        }
        auto name = [&](const char* control) {
            return QAccessible::queryAccessibleInterface(GameScreenTest::control<QWidget>(f.screen, control))
                ->text(QAccessible::Name);
        };
        QCOMPARE(name("Command1"), QString("Sever"));
        QCOMPARE(name("Savet"), QString("Savet"));
        QCOMPARE(name("Label2"), QString("Nalazim se na pristanistu usred mocvare."));
        QCOMPARE(name("Image1"), QString("Pristaniste"));
        // Every picture says what it shows, as a seeing player learns it.
        for (const char* picture : {"Image1", "Image2", "dooh", "crb", "rampir"})
            QVERIFY2(QAccessible::queryAccessibleInterface(control<QWidget>(f.screen, picture))
                             ->text(QAccessible::Description)
                             .size() > 40,
                     picture);
        // The list's accessible children mirror its items, here the single "bodez".
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(control<QWidget>(f.screen, "ranac"));
        QCOMPARE(list->childCount(), 1);
        QCOMPARE(list->child(0)->text(QAccessible::Name), QString("bodez"));
    }

    // "Savet" answers in the game's box, a grade further at each press, and
    // presses nothing: the room, the state and the line picked stay.
    void savetAnswersInABoxAndChangesNothing() {
        Fixture f;
        // The timer is stopped so no tick changes the state between the snapshot and the final
        // comparison.
        control<QTimer>(f.screen, "Timer1")->stop();
        f.state.dagger.carried = true;
        f.show();
        // A line is picked first so the case can prove that "Savet" leaves the selection alone.
        f.session.pick(0);
        // A full copy of the state, compared at the end with GameState's equality.
        const GameState before = f.state;
        BoxAnswerer boxes;
        // Each press must add exactly one message and end the busy period before the next press.
        // This is how the grade advancing once per press is observed.
        for (int press = 1; press <= 3; ++press) {
            QTest::mouseClick(control<QPushButton>(f.screen, "Savet"), Qt::LeftButton);
            QTRY_COMPARE(boxes.messages.size(), press);
            QTRY_VERIFY(!f.described().busy);
        }
        const Goal& house = goalBook().front();
        // The first goal's nudge, then its clue, then a fixed next-step sentence: three grades for
        // three presses.
        QCOMPARE(boxes.messages, (QStringList{qs(house.nudge), qs(house.clue), "Sledeci korak: pritisni \"Sever\"."}));
        QCOMPARE(f.state, before);
        QCOMPARE(picked(f), std::string("bodez"));
        QCOMPARE(control<QLabel>(f.screen, "Label1")->text(), QString("Pristaniste"));
    }

    void portraitAnswersAScreenReadersPressAsAClick() {
        Fixture f;
        f.show();
        auto* portrait = control<QLabel>(f.screen, "Image2");
        // The image is kept as a QImage so it can be compared after the press replaces the pixmap.
        const QImage before = portrait->pixmap().toImage();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(portrait);
        QVERIFY(a && a->actionInterface());
        QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Triggers the press through the accessibility action interface, the path a screen reader
        // takes, not a mouse click.
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        const QImage after = portrait->pixmap().toImage();
        QVERIFY(!after.isNull());
        QVERIFY(after != before);
        // The file is converted to the pixmap's image format, so equality compares pixels rather
        // than formats.
        QCOMPARE(after,
                 QImage(QCoreApplication::applicationDirPath() + "/resursi/ludak.gif").convertToFormat(after.format()));
    }

    void composureBarClampsOutOfRangeValues() {
        Fixture f;
        // In this game the bar clamps to the range 0 to 10, as the cases below show.
        f.session.openGame(10, false);
        auto* bar = control<QProgressBar>(f.screen, "sc");
        // The bar draws what the game's screen description shows after a refresh.
        for (const auto& [composure, shown] : {std::pair{-4, 0}, std::pair{25, 10}, std::pair{7, 7}}) {
            f.state.composure = composure;
            // The bar is only redrawn by a refresh, so changing the state alone would leave the
            // old value.
            f.game().runRefresh();
            QCOMPARE(bar->value(), shown);
        }
    }

    void missingPictureLeavesTheControlEmptyWithoutADialog() {
        Fixture f;
        // Loads a file that does not exist. The case expects an empty picture and no modal error
        // dialog.
        control<PictureLabel>(f.screen, "Image2")
            ->loadFile(QCoreApplication::applicationDirPath() + "/resursi/nema-te-slike.gif");
        QVERIFY(control<QLabel>(f.screen, "Image2")->pixmap().isNull());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // Each box opens window-modal and the call returns at once; its answer
    // comes once, however often the box is answered, and the box goes.
    void messageBoxHasTheTextOneOkAndNoIcon() {
        Fixture f;
        f.screen.show();
        // Counts calls to the answer callback. The box must call it exactly once.
        int closed = 0;
        // The call returns at once, so the callback must not have run yet when the box is
        // inspected.
        messageBox(&f.screen, "Vampir te napada!", [&] { ++closed; });
        // QPointer turns null when the box is destroyed, which is how the last line sees the box
        // go.
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box && box->isVisible());
        QCOMPARE(closed, 0);
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QCOMPARE(box->parentWidget(), &f.screen);
        QCOMPARE(box->windowTitle(), QGuiApplication::applicationDisplayName());
        QCOMPARE(box->text(), QString("Vampir te napada!"));
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        // Clicking the single button delivers the answer.
        QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
        QCOMPARE(closed, 1);
        // A second answer on the same box must not reach the callback again.
        box->reject();  // a stray second answer
        QCOMPARE(closed, 1);
        // QTRY, because the box is only gone once the event loop has run after the answer.
        QTRY_VERIFY(!box);
    }

    void inputBoxGivesTheTextOrEmptyOnCancel_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        // Return hands back the typed text "kada". Escape cancels and hands back an empty string
        // even though text was typed.
        QTest::newRow("Return") << int(Qt::Key_Return) << "kada";
        QTest::newRow("Escape") << int(Qt::Key_Escape) << "";
    }

    void inputBoxGivesTheTextOrEmptyOnCancel() {
        QFETCH(int, key);
        QFETCH(QString, typed);
        Fixture f;
        f.screen.show();
        std::vector<std::string> answers;
        // Each answer is stored, so the case can check both its value and that it came once.
        inputBox(&f.screen, "Sta da ispitam?", [&](const QString& text) { answers.push_back(text.toStdString()); });
        QPointer<QInputDialog> dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(answers.empty());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->windowTitle(), QGuiApplication::applicationDisplayName());
        QCOMPARE(dialog->labelText(), QString("Sta da ispitam?"));
        auto* field = dialog->findChild<QLineEdit*>();
        QVERIFY(field);
        // The field carries the prompt as its accessible name, so a screen reader announces the
        // question on entering it.
        QCOMPARE(field->accessibleName(), QString("Sta da ispitam?"));
        // QTRY, because the dialog's focus is set once the event loop runs.
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(field, "kada");
        QTest::keyClick(field, Qt::Key(key));
        // Exactly one answer, equal to the row's expected text.
        QCOMPARE(answers, std::vector<std::string>{typed.toStdString()});
        // A stray accept after the answer must not add a second entry.
        dialog->accept();  // a stray second answer
        QCOMPARE(answers.size(), size_t(1));
        QTRY_VERIFY(!dialog);
    }

    // The words the game offers stand in a list under the field, after it
    // for Tab, each named by its word for a screen reader: Enter on one fills
    // the field and gives it the focus back, and only the next Enter
    // answers; a click fills it too; typing narrows the list to the words
    // begun. A box that offers nothing has no list.
    void theInputBoxOffersTheWordsShownByKeyboardAndByName() {
        Fixture f;
        control<QTimer>(f.screen, "Timer1")->stop();
        f.show();
        // Moves the state directly to a room with nothing to examine, then refreshes so the
        // buttons match.
        f.state.y = 3;  // the hall: nothing in it to examine
        f.state.floor = 1;
        f.game().runRefresh();
        QTest::mouseClick(control<QPushButton>(f.screen, "Command7"), Qt::LeftButton);
        QPointer<QInputDialog> nothing = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        QVERIFY(nothing);
        // With no words offered, the dialog must have no list child at all.
        QVERIFY2(!nothing->findChild<QListWidget*>(), "nothing to examine has been named here");
        {
            BoxAnswerer cancels;  // the box, and then "Nishta nisam nashao"
            QTRY_VERIFY(!f.described().busy);
            // The answerer must meet exactly one input box it was not prepared for: the one opened
            // above.
            QCOMPARE(cancels.unexpectedInputs, 1);
        }
        // The first dialog must be destroyed before the second is opened, so activeModalWidget
        // below finds the new one.
        QTRY_VERIFY(!nothing);

        f.state.x = 1;  // the dining room: "stola", "police"
        // The refresh is needed so the examine box offers the dining room's words.
        f.game().runRefresh();

        QTest::mouseClick(control<QPushButton>(f.screen, "Command7"), Qt::LeftButton);
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* field = dialog->findChild<QLineEdit*>();
        auto* words = dialog->findChild<QListWidget*>();
        QVERIFY(field && words);
        QCOMPARE(words->accessibleName(), QString("Ponudjene rechi"));
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(words);
        QVERIFY(list);
        QStringList named;
        for (int i = 0; i < list->childCount(); ++i) named << list->child(i)->text(QAccessible::Name);
        // The list's accessible children are named by their words, in the order shown.
        QCOMPARE(named, (QStringList{"polica", "sto"}));

        QTRY_COMPARE(QApplication::focusWidget(), field);
        // Tab from the field moves to the list, which follows it in the tab order.
        QTest::keyClick(field, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), words);
        // Down from the first row makes "sto" current.
        QTest::keyClick(words, Qt::Key_Down);
        QCOMPARE(words->currentItem()->text(), QString("sto"));
        // Enter on a word copies it into the field and returns focus to the field. It must not
        // answer the box.
        QTest::keyClick(words, Qt::Key_Return);
        QCOMPARE(field->text(), QString("sto"));
        QCOMPARE(QApplication::focusWidget(), field);
        // The box is still open, and the game still reports an input box, so no answer was given.
        QVERIFY2(dialog->isVisible() && f.described().box.kind == Screen::Box::Kind::Input, "a word only fills");

        // Typing completes: the list keeps the words begun, Tab and Enter take the first.
        const auto listed = [words] {
            QStringList shown;
            for (int row = 0; row < words->count(); ++row)
                if (!words->item(row)->isHidden()) shown << words->item(row)->text();
            return shown;
        };
        field->clear();
        QTest::keyClicks(field, "s");
        // "s" keeps only the words beginning with it.
        QCOMPARE(listed(), QStringList{"sto"});
        QTest::keyClick(field, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), words);
        // Enter in the list takes the only visible word.
        QTest::keyClick(words, Qt::Key_Return);
        QCOMPARE(field->text(), QString("sto"));
        QTest::keyClick(field, Qt::Key_Backspace);
        // Backspace turns "sto" into "st", which still begins "sto".
        QCOMPARE(listed(), QStringList{"sto"});
        QTest::keyClicks(field, "x");
        // "stx" begins no offered word, so nothing is shown.
        QCOMPARE(listed(), QStringList{});
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        // Clearing the field brings every word back, in the original order.
        QCOMPARE(listed(), (QStringList{"polica", "sto"}));

        const QListWidgetItem* polica = words->item(0);
        // A mouse click on the first row fills the field the same way, and the box stays open.
        QTest::mouseClick(words->viewport(), Qt::LeftButton, {}, words->visualItemRect(polica).center());
        QCOMPARE(field->text(), QString("polica"));
        QVERIFY(dialog->isVisible());

        BoxAnswerer boxes;
        // Only this Enter in the field answers, with "polica", and the game's reply arrives as a
        // message.
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(!f.described().busy);
        QCOMPARE(boxes.messages, QStringList{"Polica je prepuna razlicitog posudja.Ipak u ochi najpre upada bleshtavi "
                                             "pehar od zlata!"});
    }

    // Nothing runs inside a box: the click that opens one returns with the
    // handler suspended, the screen takes no click from the window system
    // while the box is open, and the answer, given later from the event
    // loop, carries the handler on to its end.
    void aBoxIsAnsweredFromTheEventLoopWithTheScreenBlocked() {
        Fixture f;
        control<QTimer>(f.screen, "Timer1")->stop();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.screen));
        // Moves the state to the dining room, then refreshes so the screen matches.
        f.state.x = 1;  // the dining room
        f.state.y = 3;
        f.game().runRefresh();
        auto* look = control<QPushButton>(f.screen, "Command12");
        auto* portrait = control<PictureLabel>(f.screen, "Image2");
        // The spies count clicks that actually reach these two widgets.
        QSignalSpy looked(look, &QPushButton::clicked);
        QSignalSpy faced(portrait, &PictureLabel::clicked);
        auto clickThroughTheWindow = [&](QWidget* w) {
            // Sends the click to the native window rather than to the widget, so it takes the
            // window-system path on which Qt applies modal blocking.
            QTest::mouseClick(f.screen.windowHandle(), Qt::LeftButton, {}, w->mapTo(&f.screen, w->rect().center()));
        };

        QTest::mouseClick(control<QPushButton>(f.screen, "Command7"), Qt::LeftButton);
        // The click has already returned, yet the game is still busy: the handler is suspended at
        // its box.
        QVERIFY(f.described().busy);
        QCOMPARE(f.described().box.kind, Screen::Box::Kind::Input);
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->labelText(), QString("Sta da ispitam?"));

        clickThroughTheWindow(look);
        clickThroughTheWindow(portrait);
        // While the box is open, neither click reaches its widget.
        QCOMPARE(looked.count(), 0);
        QCOMPARE(faced.count(), 0);

        auto* field = dialog->findChild<QLineEdit*>();
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(field, "prozor");
        QTest::keyClick(field, Qt::Key_Return);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box && box->isVisible());
        // Answering the input box does not finish the handler. It opens a message box, and the
        // game stays busy.
        QCOMPARE(box->text(), QString("Nishta nisam nashao"));
        QVERIFY(f.described().busy);
        // Accepting the last box resumes the handler to its end synchronously, so busy is false
        // straight after.
        box->accept();
        QVERIFY(!f.described().busy);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        // The same clicks reach the screen once no box is open.
        clickThroughTheWindow(look);
        clickThroughTheWindow(portrait);
        QCOMPARE(looked.count(), 1);
        QCOMPARE(faced.count(), 1);
    }

    // Timer1 keeps no cadence of its own: it sleeps as long as the game says
    // and then tells it the time, and the game ticks.
    void theAmbientTimerWakesTheGameWhenItsTickIsDue() {
        Fixture f;
        // begin() is used here, not show(), because this case needs the ambient timer running.
        f.begin();
        auto* timer = control<QTimer>(f.screen, "Timer1");
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        // Armed as a single shot of one game tick, not as a repeating timer.
        QCOMPARE(timer->interval(), Game::kTickMs);
        QElapsedTimer waited;
        waited.start();
        // A non-empty portrait path shows that the game has ticked. Three ticks is the allowed
        // upper bound.
        QVERIFY(QTest::qWaitFor([&] { return !f.described().portrait.empty(); }, 3 * Game::kTickMs));
        // Ticking well before one tick's time would mean the timer ran its own cadence.
        QVERIFY2(waited.elapsed() >= Game::kTickMs / 2, "ticked before the game's time");
        QVERIFY(timer->isActive());
        // Re-armed after the tick, for no longer than one tick.
        QVERIFY(timer->interval() <= Game::kTickMs);
    }

    void ticksAndScreenReaderPressesWhileABoxIsOpenStartNothing() {
        Fixture f;
        f.show();
        f.state.x = 1;
        f.state.y = 5;
        f.state.floor = 2;  // the library: looking around opens the wizard's box
        // Draws are queued for the random source and consumed in order. The three sets in the loop
        // are for the ticks the comment above describes.
        f.random.queueDraw(2, 10);
        for (int i = 0; i < 3; ++i) {  // ticks that would scare
            f.random.queueDraw(5, 9);
            f.random.queueDraw(1, 5);
            f.random.queueDraw(1, 20);
        }
        control<QTimer>(f.screen, "Timer1")->stop();  // ticks come faster below

        BoxAnswerer boxes;
        int ticks = 0;
        bool pressed = false;
        // While the wizard's box is open, a 1 ms timer ticks the game and a screen reader press
        // hits the look-around button. Neither may start anything.
        boxes.whileOpen = [&] {
            QTimer fast;
            connect(&fast, &QTimer::timeout, [&] {
                ++ticks;
                f.game().tick();
            });
            fast.start(1);
            pressed = accessiblePress(control<QPushButton>(f.screen, "Command12"));
            // Waits until every queued draw is used. If that does not happen, ticks is zeroed so
            // the check after it fails.
            if (!QTest::qWaitFor([&] { return f.random.values.empty(); }, 3000)) ticks = 0;
        };
        // The log length before the click. No new entry may appear, so no scare sound plays.
        const size_t before = f.log.size();
        QTest::mouseClick(control<QPushButton>(f.screen, "Command12"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!f.described().busy, 10000);

        QVERIFY(pressed);
        QVERIFY(ticks >= 3);
        QCOMPARE(boxes.messages, QStringList{"Zli charobnjak shalje munje na tebe!!!"});
        QCOMPARE(f.log.size(), before);            // no scare sound
        QVERIFY(!f.described().portrait.empty());  // the face still moved
        QVERIFY(f.random.values.empty());
        // A tick during the box must not start a refresh inside the running one.
        QCOMPARE(GameProbe::nestedRefreshes(f.game()), 0);
        QVERIFY(!f.described().busy);
    }

    // The same keyboard play with and without a screen reader: the screen
    // and the focus are the same after every step; only a reader is told
    // anything, and only what changed.
    void keyboardPlayTellsAScreenReaderAndChangesNothingElse() {
        struct Step {
            const char* what;
            std::function<void(Fixture&)> act;
            const char* focus;
            // A told entry ending in '*' is matched as a prefix; any other entry must match
            // exactly.
            QStringList told;  // openings of the news
        };
        // Gives the button focus, then sends the key to whatever holds the focus. A step whose
        // focus moved to another widget therefore still types into the real focus.
        auto key = [](Fixture& f, const char* button, Qt::Key k) {
            control<QPushButton>(f.screen, button)->setFocus();
            QTest::keyClick(QApplication::focusWidget(), k);
        };
        const Step steps[] = {
            {"a new game",
             [](Fixture& f) {
                 f.show();
                 QVERIFY(QTest::qWaitForWindowActive(&f.screen));
             },
             "Command12",
             {"Pristaniste. Nalazim se na pristanistu usred mocvare. " + translated(picture::describe(picture::pier)) +
              " [huji vetar, daleko zvoni zvono]"}},
            {"Space on Sever",
             [&](Fixture& f) { key(f, "Command1", Qt::Key_Space); },
             "Command1",
             {"Ispred kuce. Naisao sam na nekakvo imanje.Iza*"}},
            {"Enter on Sever",
             [&](Fixture& f) { key(f, "Command1", Qt::Key_Return); },
             "Command1",
             {"Dvoriste. Stojim*"}},
            {"Pogledaj okolo in the hall",
             [&](Fixture& f) {
                 f.state.y = 3;
                 key(f, "Command12", Qt::Key_Space);
             },
             "Command12",
             {"Ulazni hol. Nalazim se*"}},
            {"Zapad, the way back closed",
             [&](Fixture& f) { key(f, "Command2", Qt::Key_Space); },
             "Command4",
             {"Trpezarija. Ovde*"}},
            {"Pogledaj okolo, nothing changed",
             [&](Fixture& f) { key(f, "Command12", Qt::Key_Enter); },
             "Command12",
             {"Trpezarija. Ovde*"}},
            {"Uzmi cancelled",
             [&](Fixture& f) {
                 key(f, "Command8", Qt::Key_Space);
                 auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
                 QVERIFY(dialog);
                 QCOMPARE(dialog->findChild<QLineEdit*>()->accessibleName(), QString("Sta da uzmem"));
                 dialog->reject();
                 // The cancelled dialog may leave the screen inactive, so it is activated before
                 // the focus is read.
                 f.screen.activateWindow();  // as the window manager does when a box closes
                 QVERIFY(QTest::qWaitForWindowActive(&f.screen));
             },
             "Command8",
             {}},
            // Told once the answers to its boxes have ended the handler.
            {"Uzmi bodez, the dagger gone from the table",
             [&](Fixture& f) {
                 BoxAnswerer boxes;
                 boxes.words = {"bodez"};
                 key(f, "Command8", Qt::Key_Space);
                 QTRY_VERIFY(!f.described().busy);
                 QCOMPARE(boxes.messages, QStringList{"Uzeo sam bodez!"});
                 f.screen.activateWindow();
                 QVERIFY(QTest::qWaitForWindowActive(&f.screen));
             },
             "Command8",
             {"Trpezarija. *"}},
            {"a scare",
             [](Fixture& f) {
                 // Queues the draws the next tick consumes, then ticks by hand with the timer
                 // stopped.
                 for (int n : {9, 5, 20}) f.random.queueDraw(1, n);
                 f.game().tick();
                 QTRY_VERIFY(!f.described().busy);
             },
             "Command8",
             {"Neshto te je preplashilo do srzi! [vrisak]", "Prisebnost 19 od 20 [huji vetar, daleko zvoni zvono]"}},
        };

        struct Seen {
            QString focus;
            QStringList screen;
            QStringList told;
        };
        // Plays every step once in a fresh fixture, either pretending a screen reader or not, and
        // records focus, a widget snapshot and the news after each step.
        auto play = [&](bool reader) {
            ScreenProbe::pretendScreenReader(reader);
            std::vector<Seen> seen;
            Fixture f;
            control<QTimer>(f.screen, "Timer1")->stop();
            // Records each message the announcer tells. Its first argument is the text.
            QSignalSpy told(f.screen.findChild<Announcer*>(), &Announcer::told);
            for (const Step& step : steps) {
                // Cleared before each step so each Seen holds only that step's news.
                told.clear();
                step.act(f);
                // News waits for the event loop: the step's own, then any more it posted.
                const qsizetype due = reader ? step.told.size() : 0;
                (void)QTest::qWaitFor([&] { return told.size() >= due; });
                (void)deliverPosted();
                Seen s;
                s.focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
                // The snapshot covers every descendant widget: class, name, geometry, visibility,
                // enabledness and label text. Any visible difference between the runs shows up
                // here.
                for (const QWidget* w : f.screen.findChildren<QWidget*>()) {
                    const auto* label = qobject_cast<const QLabel*>(w);
                    s.screen << QString("%1 %2 %3,%4 %5x%6 %7 %8 %9")
                                    .arg(w->metaObject()->className(), w->objectName())
                                    .arg(w->x())
                                    .arg(w->y())
                                    .arg(w->width())
                                    .arg(w->height())
                                    .arg(w->isVisible())
                                    .arg(w->isEnabled())
                                    .arg(label ? label->text() : QString());
                }
                for (const QList<QVariant>& news : told) s.told << news.at(0).toString();
                seen.push_back(s);
            }
            // Reset so the next run, or the next case, starts without a pretended reader.
            ScreenProbe::pretendScreenReader(false);
            return seen;
        };
        const std::vector<Seen> alone = play(false);
        const std::vector<Seen> heard = play(true);

        for (size_t i = 0; i < std::size(steps); ++i) {
            const Step& step = steps[i];
            // The screen must be identical with and without a reader.
            QVERIFY2(alone[i].screen == heard[i].screen, step.what);
            QVERIFY2(alone[i].focus == step.focus, qPrintable(QString(step.what) + ": " + alone[i].focus));
            QVERIFY2(heard[i].focus == step.focus, qPrintable(QString(step.what) + ": " + heard[i].focus));
            // Without a reader nothing is told. With one, the news count must match the step's
            // expectation.
            QVERIFY2(alone[i].told.isEmpty(), step.what);
            QVERIFY2(heard[i].told.size() == step.told.size(),
                     qPrintable(QString(step.what) + ": " + heard[i].told.join(" | ")));
            for (qsizetype n = 0; n < step.told.size(); ++n) {
                const QString& want = step.told[n];
                const bool ok =
                    want.endsWith('*') ? heard[i].told[n].startsWith(want.chopped(1)) : heard[i].told[n] == want;
                QVERIFY2(ok, qPrintable(QString(step.what) + ": " + heard[i].told[n]));
            }
        }
    }

    // A refresh disables every move before it enables the open ones. Focus
    // must stay on the move pressed if it is open again, or go to the next
    // open move: Qt alone hands it on to "KRAJ", next in the tab order, and
    // a second Space ends the game.
    void aSecondSpaceOnAMoveWalksOnAndNeverPressesKraj_data() {
        QTest::addColumn<bool>("reader");
        QTest::addColumn<int>("startY");
        QTest::addColumn<QString>("move");
        // The expected end values of state x, y and floor, in that order.
        QTest::addColumn<QList<int>>("end");  // x, y, spr
        for (bool reader : {false, true}) {
            const char* who = reader ? "screen reader" : "no screen reader";
            // Sever stays open at the gate and keeps the focus.
            QTest::addRow("Sever from the pier, %s", who) << reader << 0 << "Command1" << QList<int>{2, 2, 1};
            // Zapad is closed in the dining room; focus goes on to Istok, back to the hall.
            QTest::addRow("Zapad from the hall, %s", who) << reader << 3 << "Command2" << QList<int>{2, 3, 1};
        }
    }

    void aSecondSpaceOnAMoveWalksOnAndNeverPressesKraj() {
        QFETCH(bool, reader);
        QFETCH(int, startY);
        QFETCH(QString, move);
        QFETCH(QList<int>, end);
        ScreenProbe::pretendScreenReader(reader);
        Fixture f;
        control<QTimer>(f.screen, "Timer1")->stop();
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.screen));
        f.state.y = startY;
        f.game().runRefresh();
        // The move is focused before the two Spaces, so the second Space goes wherever focus went
        // after the first move's refresh.
        control<QPushButton>(f.screen, qPrintable(move))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        ScreenProbe::pretendScreenReader(false);

        // The window is still the game window, so "KRAJ" never received the second Space.
        QCOMPARE(f.described().window, Screen::Window::Game);  // "KRAJ" never pressed
        QCOMPARE((QList<int>{f.state.x, f.state.y, f.state.floor}), end);
    }

    // Tabbing into the backpack: the line a screen reader tells on entering
    // is the one "Upotrebi" uses; without one nothing is selected, as before.
    void enteringTheBackpackSelectsItsFirstLineOnlyForAScreenReader() {
        for (bool reader : {false, true}) {
            ScreenProbe::pretendScreenReader(reader);
            Fixture f;
            // Two lines, so there is a first line to select and a second that is not it.
            f.state.dagger.carried = f.state.shovel.carried = true;
            f.show();
            QVERIFY(QTest::qWaitForWindowActive(&f.screen));
            // Focus starts on the button before the list in the tab order, so one Tab enters the
            // list.
            control<QPushButton>(f.screen, "Command10")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString("ranac"));
            // Must deliver something: the reader's selection is posted, not done during the focus
            // change.
            QVERIFY(deliverPosted());  // the reader's line is picked once the list has chosen its own
            QCOMPARE(picked(f), std::string(reader ? "bodez" : ""));
            ScreenProbe::pretendScreenReader(false);
        }
    }

    // A refresh while the player is in the backpack, as a scare's is. With a
    // screen reader he keeps his line, or gets the first if his is gone, and
    // it is selected: the line heard is the line used. Without one the
    // refresh leaves no line, as before.
    void aRefreshKeepsTheBackpackLineOnlyForAScreenReader() {
        const struct {
            const char* what;
            bool reader;
            bool shovelStays;
            int row;
            std::string picked;
        } cases[] = {
            {"no screen reader", false, true, -1, ""},
            {"his line stays", true, true, 1, "lopata"},
            {"his line is gone", true, false, 0, "bodez"},
        };
        for (const auto& c : cases) {
            ScreenProbe::pretendScreenReader(c.reader);
            Fixture f;
            f.state.dagger.carried = f.state.shovel.carried = f.state.compass.carried = true;
            f.show();
            QVERIFY(QTest::qWaitForWindowActive(&f.screen));
            auto* list = control<QListWidget>(f.screen, "ranac");
            list->setFocus();
            // Row 1 with the three items carried is "lopata". The next check confirms that the
            // game agrees.
            list->setCurrentRow(1);
            QCOMPARE(picked(f), std::string("lopata"));
            // Either keeps or drops the shovel, so the refresh below finds the line still there or
            // gone.
            f.state.shovel.carried = c.shovelStays;
            // Looking around refreshes the screen while the list has the focus.
            accessiblePress(control<QPushButton>(f.screen, "Command12"));
            QVERIFY2(list->currentRow() == c.row, c.what);
            QVERIFY2(picked(f) == c.picked, c.what);
        }
        ScreenProbe::pretendScreenReader(false);
    }

    void aPressDuringAWaitedSoundIsCarriedOutAfterItUnderTheBusyCursor() {
        Fixture f;
        f.show();
        auto* north = control<QPushButton>(f.screen, "Command1");
        bool pressed = false;
        Qt::CursorShape during = Qt::ArrowCursor;
        int yDuring = -1;
        // Stopped so the scare comes only from the hand-timed tick below.
        control<QTimer>(f.screen, "Timer1")->stop();  // one scare only
        f.onWait = [&] {
            during = f.screen.cursor().shape();
            // A press made while the sound is being waited on must be held, not carried out at
            // once.
            pressed = accessiblePress(north);  // a screen reader's press: no mouse needed
            // Recording y during the wait shows whether the press had already moved the player.
            yDuring = f.state.y;
        };
        f.random.queueDraw(4, 9);
        f.random.queueDraw(3, 5);
        f.random.queueDraw(1, 20);
        // Ticks from the event loop, so this test's wait can return while the scare's sound waits.
        QTimer::singleShot(1, &f.screen, [&] { f.game().tick(); });
        QVERIFY(QTest::qWaitFor([&] { return f.state.y == 1; }, 3000));

        QVERIFY(pressed);
        // y was still 0 during the wait, so the held press ran only afterwards and moved the
        // player to y 1.
        QCOMPARE(yDuring, 0);
        QCOMPARE(during, Qt::BusyCursor);
        // The busy cursor is shown during the wait and restored after.
        QCOMPARE(f.screen.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(control<QLabel>(f.screen, "Label1")->text(), QString("Ispred kuce"));
    }

    void theFaceMovesDuringABoxOpenedAfterAScare() {
        // "Ispitaj" pressed during a scare opens its box when the scare ends,
        // from within the tick; the ticks that follow must still reach the game.
        Fixture f;
        f.show();
        // Every wait presses "Ispitaj", so its box opens once the scare's sound ends.
        f.onWait = [&] { accessiblePress(control<QPushButton>(f.screen, "Command7")); };
        f.random.queueDraw(4, 9);
        f.random.queueDraw(3, 5);
        // After these three draws the queue is empty, and the case relies on the zeros that
        // follow.
        f.random.queueDraw(1, 20);  // then zeros: frame 1, and scares the box holds back
        int frameInBox = 0;
        control<QTimer>(f.screen, "Timer1")->stop();  // ticks come faster below
        QTimer ticking;
        connect(&ticking, &QTimer::timeout, [&] { f.game().tick(); });
        auto* timer = &ticking;
        QTimer answer;
        // Polls every 5 ms. Any message box is accepted. When the examine box appears, it waits
        // for the face to reach the named frame, stops ticking and cancels the box.
        connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            if (QTest::qWaitFor([&] { return f.described().portrait == "/resursi/lurak1.gif"; }, 2000)) frameInBox = 1;
            // Stopping here keeps a second scare, and with it a second press, from happening.
            timer->stop();  // the next tick would scare again, and press again
            dialog->reject();
        });
        answer.start(5);
        ticking.start(5);
        // Ends once more than one log entry exists and the game is idle.
        QVERIFY(QTest::qWaitFor([&] { return f.log.size() > 1 && !f.described().busy; }, 5000));
        timer->stop();
        QCOMPARE(frameInBox, 1);
        // The scare sound is played exactly once, so no second scare ran.
        QCOMPARE(std::count(f.log.begin(), f.log.end(), "play /zvuk/auu.wav mode 0"), 1L);
    }

    void aLinePickedDuringAWaitIsUsedByTheHeldUpotrebi() {
        Fixture f;
        f.state.compass.carried = f.state.dagger.carried = true;
        f.show();
        auto* list = control<QListWidget>(f.screen, "ranac");
        f.onWait = [&] {
            // During the wait, a click on row 1 picks the second line and "Upotrebi" is pressed.
            // The held press must use that line.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
            accessiblePress(control<QPushButton>(f.screen, "Command9"));
        };
        f.random.queueDraw(4, 9);
        f.random.queueDraw(3, 5);
        f.random.queueDraw(1, 20);
        BoxAnswerer boxes;
        f.game().tick();
        QVERIFY(QTest::qWaitFor([&] { return !boxes.messages.isEmpty(); }, 3000));
        // The reply belongs to the line picked during the wait.
        QCOMPARE(boxes.messages, QStringList{"X=2 ; Y=0  1Sprat"});
        // After "Upotrebi" has run, its own refresh leaves nothing picked.
        QCOMPARE(picked(f), std::string());  // Use's own refresh picks nothing
    }

    void backpackSelectionIsReadAndClearedByARefresh() {
        Fixture f;
        f.state.dagger.carried = f.state.shovel.carried = true;
        f.show();
        auto* list = control<QListWidget>(f.screen, "ranac");
        QCOMPARE(list->count(), 2);
        QCOMPARE(picked(f), std::string());
        // Selecting directly in the list must also show in the game's description.
        list->item(1)->setSelected(true);
        QCOMPARE(picked(f), std::string("lopata"));
        // A refresh reads the selection and then clears it in both the list and the game.
        f.game().runRefresh();
        QCOMPARE(picked(f), std::string());
    }
};

// QTEST_MAIN creates the application and runs each private slot, feeding the _data rows to their
// cases. The .moc include is needed because the Q_OBJECT class lives in this source file.
QTEST_MAIN(GameScreenTest)
#include "gamescreen_test.moc"
