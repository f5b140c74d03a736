#pragma once

#include <QObject>

class QSocketNotifier;

// Signals turned into events of the loop, through a pipe: Ctrl-C, Ctrl-\, a
// closed terminal or a kill ask the game to end cleanly; a resize and a return
// from Ctrl-Z ask for a redraw. When the terminal on stdin is the player's,
// its modes are put back by a stop and by a crash, before the signal goes
// on to do what it would have done.
class Signals final : public QObject {
    Q_OBJECT
public:
    explicit Signals(bool guardTerminal, QObject* parent = nullptr);
    ~Signals() override;

signals:
    void quitRequested();
    void resized();
    void resumed();

private:
    void arrived();

    QSocketNotifier* notifier_ = nullptr;
};
