#include "GameScreen.h"
#include "Fonts.h"

#include <QApplication>

namespace {

// Stands in until the sound layer is wired in.
class SilentSound final : public Sound {
public:
    void play(std::string_view, SoundMode) override {}
    bool musicSwitchedOff() const override { return false; }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Mrkodol");
    loadBundledFonts();

    GameState state;  // the one record of play for the whole run
    state.prisebnost = 20;
    SilentSound sound;
    ClockSeededRandom random;

    GameScreen screen(state, sound, random);
    screen.setComposureMaximum(20);
    screen.show();
    return QApplication::exec();
}
