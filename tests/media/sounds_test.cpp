// The sounds as the build lays them beside the game.
#include "audio/Effects.h"
#include "audio/Music.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum class Kind { Silent, Effect, Music };

struct SoundFile {
    const char* relPath;
    Kind kind;
    audio::Buffer (*make)();
};

const SoundFile kSounds[] = {
    {"/klavir.wav", Kind::Music, audio::pianoPiece},     {"/pozadina.wav", Kind::Music, audio::ambientLoop},
    {"/nista.wav", Kind::Silent, audio::silence},        {"/zvuk/vrata.wav", Kind::Effect, audio::creakingDoor},
    {"/zvuk/poz.wav", Kind::Effect, audio::doorSlam},    {"/zvuk/vrisak.wav", Kind::Effect, audio::scream},
    {"/zvuk/Vampir.wav", Kind::Effect, audio::vampire},  {"/zvuk/vampir.wav", Kind::Effect, audio::vampire},
    {"/zvuk/auu.wav", Kind::Effect, audio::wolfHowl},    {"/zvuk/sova.wav", Kind::Effect, audio::owl},
    {"/zvuk/smeh1.wav", Kind::Effect, audio::evilLaugh}, {"/zvuk/aha.wav", Kind::Effect, audio::wallCollapse},
};

struct Decoded {
    int rate = 0, channels = 0, format = 0;
    std::vector<double> samples;  // the first channel, -1..1
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

bool decode(const std::string& path, Decoded& out) {
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f) return false;
    std::vector<short> pcm(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t got = sf_readf_short(f, pcm.data(), info.frames);
    sf_close(f);
    out.rate = info.samplerate;
    out.channels = info.channels;
    out.format = info.format;
    for (sf_count_t i = 0; i < got; ++i)
        out.samples.push_back(pcm[static_cast<std::size_t>(i * info.channels)] / 32768.0);
    return got == info.frames && got > 0;
}

double peakOf(const std::vector<double>& s, std::size_t from, std::size_t to) {
    double p = 0;
    for (std::size_t i = from; i < to; ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

double rmsOf(const std::vector<double>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += s[i] * s[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

void PrintTo(const SoundFile& s, std::ostream* os) { *os << s.relPath; }

std::string inBuild(const char* relPath) { return std::string(MRKODOL_BUILD_DIR) + relPath; }

}  // namespace

TEST(Sounds, EverySoundTheGameNamesIsMade) {
    // Every "....wav" literal in the game's sources must be one of ours.
    const std::regex literal("\"(/[A-Za-z0-9_/]+\\.wav)\"");
    std::set<std::string> named;
    for (const char* dir : {"state", "world", "actions", "game", "sound", "ui", "terminal"})
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(MRKODOL_SOURCE_DIR) / dir)) {
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m) named.insert((*m)[1]);
        }
    EXPECT_TRUE(named.count("/pozadina.wav") && named.count("/nista.wav")) << "the scan found too little";
    for (const std::string& path : named)
        EXPECT_TRUE(
            std::any_of(std::begin(kSounds), std::end(kSounds), [&](const SoundFile& s) { return path == s.relPath; }))
            << path << " is named by the game but not made";
}

class EachSound : public ::testing::TestWithParam<SoundFile> {};

TEST_P(EachSound, DecodesAsSixteenBitPcmAndSoundsAsItShould) {
    const SoundFile& sound = GetParam();
    Decoded d;
    ASSERT_TRUE(decode(inBuild(sound.relPath), d)) << sound.relPath;
    EXPECT_EQ(d.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    const std::size_t n = d.samples.size();
    const double peak = peakOf(d.samples, 0, n);

    switch (sound.kind) {
        case Kind::Silent:
            EXPECT_EQ(peak, 0.0);
            EXPECT_LE(d.seconds(), 0.5);
            break;
        case Kind::Effect: {
            EXPECT_LT(d.seconds(), 3.0) << "a waited sound holds the game";
            EXPECT_GT(d.seconds(), 1.0);
            EXPECT_GT(rmsOf(d.samples, 0, n), 0.05) << "too quiet to hear";
            EXPECT_LT(peak, 0.95) << "clipped";
            // The output may swallow the last tenth of a second: it must be silence.
            const std::size_t tail = static_cast<std::size_t>(0.18 * d.rate);
            EXPECT_LT(peakOf(d.samples, n - tail, n), 0.001);
            // And it starts sounding at once, not after a pause.
            EXPECT_GT(peakOf(d.samples, 0, static_cast<std::size_t>(0.1 * d.rate)), 0.01);
            break;
        }
        case Kind::Music: {
            EXPECT_GE(d.seconds(), 30.0);
            EXPECT_LE(d.seconds(), 60.0);
            EXPECT_GT(rmsOf(d.samples, 0, n), 0.03);
            EXPECT_LT(peak, 0.95);
            // Looping: the step from the last sample to the first, and the bend
            // there, are no bigger than what the music does anyway.
            auto usual = [](std::vector<double> v) {
                std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() * 99 / 100), v.end());
                return v[v.size() * 99 / 100];
            };
            std::vector<double> steps, bends;
            for (std::size_t i = 2; i < n; ++i) {
                steps.push_back(std::fabs(d.samples[i] - d.samples[i - 1]));
                bends.push_back(std::fabs(d.samples[i] - 2 * d.samples[i - 1] + d.samples[i - 2]));
            }
            const auto& x = d.samples;
            EXPECT_LE(std::fabs(x[0] - x[n - 1]), usual(steps));
            EXPECT_LE(std::fabs(x[0] - 2 * x[n - 1] + x[n - 2]), usual(bends));
            EXPECT_LE(std::fabs(x[1] - 2 * x[0] + x[n - 1]), usual(bends));
            break;
        }
    }
}

TEST_P(EachSound, IsMadeTheSameOnEveryBuild) {
    const SoundFile& sound = GetParam();
    const fs::path fresh = fs::temp_directory_path() / ("mrkodol-media-test-" + std::to_string(::getpid()) + ".wav");
    ASSERT_TRUE(audio::writeWav(fresh.string(), sound.make()));
    auto bytes = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const bool same = bytes(fresh) == bytes(inBuild(sound.relPath));
    fs::remove(fresh);
    EXPECT_TRUE(same) << sound.relPath;
}

INSTANTIATE_TEST_SUITE_P(Media, EachSound, ::testing::ValuesIn(kSounds), [](const auto& info) {
    std::string name = info.param.relPath;
    name.erase(
        std::remove_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }),
        name.end());
    return name;
});
