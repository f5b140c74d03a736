#include "Media.h"
#include "audio/Effects.h"
#include "audio/Music.h"

namespace {

MediaFile sound(const char* relPath, audio::Buffer (*make)()) {
    return {relPath, [make](const QString& path) { return audio::writeWav(path.toStdString(), make()); }};
}

}  // namespace

std::vector<MediaFile> soundFiles() {
    return {
        sound("/klavir.wav", audio::pianoPiece),
        sound("/pozadina.wav", audio::ambientLoop),
        sound("/nista.wav", audio::silence),
        sound("/zvuk/vrata.wav", audio::creakingDoor),
        sound("/zvuk/poz.wav", audio::doorSlam),
        sound("/zvuk/vrisak.wav", audio::scream),
        // The timer and the crypt name the vampire's sound with different case.
        sound("/zvuk/Vampir.wav", audio::vampire),
        sound("/zvuk/vampir.wav", audio::vampire),
        sound("/zvuk/auu.wav", audio::wolfHowl),
        sound("/zvuk/sova.wav", audio::owl),
        sound("/zvuk/smeh1.wav", audio::evilLaugh),
        sound("/zvuk/aha.wav", audio::wallCollapse),
    };
}
