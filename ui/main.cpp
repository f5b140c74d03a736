#include "GameScreen.h"
#include "Fonts.h"
#include "QtSound.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Mrkodol");
    loadBundledFonts();

    GameState state;  // the one record of play for the whole run
    state.prisebnost = 20;
    // The music plays until the title screen's switch is wired in here.
    QtSound sound([] { return false; });
    ClockSeededRandom random;

    GameScreen screen(state, sound, random);
    screen.setComposureMaximum(20);
    screen.show();
    return QApplication::exec();
}
