/*
 * Lists each sound the media generator writes, pairing its path from world/Sounds.h with a writer
 * that synthesizes the buffer and saves it as WAV; audio::vampire serves two entries.
 */
#include "world/Sounds.h"
#include "Media.h"
#include "audio/Effects.h"
#include "audio/Music.h"

namespace {

// The sound under the path world/Sounds.h gives it.
MediaFile made(const SoundFile& sound, audio::Buffer (*make)()) {
    // The sound is synthesized only when the writer runs, and the path converts using its size, so
    // it needs no terminator.
    return {QString::fromUtf8(sound.path.data(), static_cast<qsizetype>(sound.path.size())),
            [make](const QString& path) { return audio::writeWav(path.toStdString(), make()); }};
}

}  // namespace

std::vector<MediaFile> soundFiles() {
    return {
        made(sound::titleMusic, audio::pianoPiece), made(sound::gameMusic, audio::ambientLoop),
        made(sound::silence, audio::silence),       made(sound::doorCreaks, audio::creakingDoor),
        made(sound::doorSlams, audio::doorSlam),    made(sound::scares[0], audio::scream),
        made(sound::scares[1], audio::vampire),     made(sound::scares[2], audio::wolfHowl),
        made(sound::scares[3], audio::owl),         made(sound::scares[4], audio::evilLaugh),
        made(sound::vampireRises, audio::vampire),  made(sound::wallBreaks, audio::wallCollapse),
        made(sound::hushed, audio::hush),
    };
}
