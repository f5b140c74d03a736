// The sounds as the build lays them beside the game.
#include "world/Sounds.h"
#include "Media.h"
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
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Kind chooses which checks a decoded file must pass, and the catalogue test ties it to the
// sound's caption and music flag.
enum class Kind { Silent, Effect, Music };

struct Made {
    const SoundFile* sound;
    Kind kind;
    // The generator whose fresh output IsMadeTheSameOnEveryBuild compares byte for byte with the
    // built file.
    audio::Buffer (*make)();
    std::string relPath() const { return std::string(sound->path); }
};

// The catalogue test requires these rows' paths to equal sound::all exactly, so a new catalogue
// sound needs a row here; scares[1] and vampireRises share audio::vampire, so both built files
// must match that one buffer.
const Made kSounds[] = {
    {&sound::titleMusic, Kind::Music, audio::pianoPiece}, {&sound::gameMusic, Kind::Music, audio::ambientLoop},
    {&sound::silence, Kind::Silent, audio::silence},      {&sound::doorCreaks, Kind::Effect, audio::creakingDoor},
    {&sound::doorSlams, Kind::Effect, audio::doorSlam},   {&sound::scares[0], Kind::Effect, audio::scream},
    {&sound::scares[1], Kind::Effect, audio::vampire},    {&sound::scares[2], Kind::Effect, audio::wolfHowl},
    {&sound::scares[3], Kind::Effect, audio::owl},        {&sound::scares[4], Kind::Effect, audio::evilLaugh},
    {&sound::vampireRises, Kind::Effect, audio::vampire}, {&sound::wallBreaks, Kind::Effect, audio::wallCollapse},
};

struct Decoded {
    int rate = 0, channels = 0, format = 0;
    std::vector<double> samples;  // the first channel, -1..1
    // Only meaningful after decode() has set rate.
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// Reads every frame as 16-bit shorts and keeps only the first channel, scaled by 1/32768 so -32768
// becomes -1 and 32767 just under 1.
bool decode(const std::string& path, Decoded& out) {
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f) return false;
    // sf_readf_short fills interleaved frames, so the buffer holds frames × channels shorts and
    // frame i's first channel sits at i × channels.
    std::vector<short> pcm(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t got = sf_readf_short(f, pcm.data(), info.frames);
    sf_close(f);
    out.rate = info.samplerate;
    out.channels = info.channels;
    out.format = info.format;
    for (sf_count_t i = 0; i < got; ++i)
        out.samples.push_back(pcm[static_cast<std::size_t>(i * info.channels)] / 32768.0);
    // The fields are filled even on a short read, but the result is true only when every frame was
    // read and there was at least one.
    return got == info.frames && got > 0;
}

// Half-open range [from, to); an empty range gives 0.
double peakOf(const std::vector<double>& s, std::size_t from, std::size_t to) {
    double p = 0;
    for (std::size_t i = from; i < to; ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

// The caller must pass a non-empty range, since the mean divides by its length.
double rmsOf(const std::vector<double>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += s[i] * s[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

// Lets gtest print a Made parameter as its path.
void PrintTo(const Made& s, std::ostream* os) { *os << s.relPath(); }

// Plain string concatenation with no separator inserted, so the join relies on the path's own
// leading '/'.
std::string inBuild(const std::string& relPath) { return MRKODOL_BUILD_DIR + relPath; }

}  // namespace

// The generator makes every sound of the catalogue, under its path, and
// nothing else; each as the table below says it should sound.
TEST(Sounds, TheGeneratorMakesTheCatalogueAndNothingElse) {
    std::set<std::string> made, catalogue, tested;
    // insert().second is false for a path already seen, so a duplicate generator output fails
    // here.
    for (const MediaFile& file : soundFiles()) EXPECT_TRUE(made.insert(file.relPath.toStdString()).second);
    for (const SoundFile& sound : sound::all) catalogue.emplace(sound.path);
    for (const Made& row : kSounds) {
        tested.insert(row.relPath());
        // Silence alone is uncaptioned, music alone captioned as it starts.
        EXPECT_EQ(row.sound->caption.empty(), row.kind == Kind::Silent) << row.relPath();
        EXPECT_EQ(row.sound->music, row.kind == Kind::Music) << row.relPath();
    }
    // Set equality in both directions: nothing generated outside the catalogue and nothing in the
    // catalogue left ungenerated.
    EXPECT_EQ(made, catalogue);
    // Every catalogue sound must also have a row in kSounds, so none goes untested.
    EXPECT_EQ(tested, catalogue);
}

// Every "/....wav" literal in a source's text. (Plain search: std::regex trips
// GCC 12's maybe-uninitialized under the sanitizers.)
std::vector<std::string> wavLiterals(const std::string& text) {
    std::vector<std::string> found;
    // Each search resumes one past the last match, so adjacent literals are all found.
    for (auto end = text.find(".wav\""); end != std::string::npos; end = text.find(".wav\"", end + 1)) {
        auto begin = end;
        // Walks back over letters, digits, '_' and '/'; for "/a/owl.wav" the walk stops at the
        // opening quote, and end + 4 takes in ".wav".
        while (begin > 0 && (std::isalnum(static_cast<unsigned char>(text[begin - 1])) || text[begin - 1] == '_' ||
                             text[begin - 1] == '/'))
            --begin;
        // Kept only when the walk reached a quote and the literal starts with '/': "owl.wav" is
        // dropped, and so is "a-b.wav", whose walk stops at the hyphen.
        if (begin > 0 && text[begin - 1] == '"' && text[begin] == '/')
            found.push_back(text.substr(begin, end + 4 - begin));
    }
    return found;
}

TEST(Sounds, NoSoundIsNamedOutsideTheCatalogue) {
    // A "....wav" literal anywhere in the game's sources but world/Sounds.h
    // would be a sound the generator does not know of.
    const fs::path catalogue = fs::path(MRKODOL_SOURCE_DIR) / "world" / "Sounds.h";
    std::set<std::string> named, elsewhere;
    for (const char* dir : {"state", "world", "actions", "game", "sound", "ui", "terminal"})
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(MRKODOL_SOURCE_DIR) / dir)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (const std::string& path : wavLiterals(text))
                (entry.path() == catalogue ? named : elsewhere)
                    .insert(entry.path().filename().string() + ": " + path);
        }
    // Guards the test against passing vacuously: if the scan read nothing, elsewhere would be
    // empty too.
    EXPECT_EQ(named.size(), std::size(sound::all)) << "the scan found too little";
    EXPECT_EQ(elsewhere, std::set<std::string>{});
}

class EachSound : public ::testing::TestWithParam<Made> {};

TEST_P(EachSound, DecodesAsSixteenBitPcmAndSoundsAsItShould) {
    const Made& sound = GetParam();
    Decoded d;
    // ASSERT stops the test before any sample is indexed when decoding fails.
    ASSERT_TRUE(decode(inBuild(sound.relPath()), d)) << sound.relPath();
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
            // Steps are first differences and bends second differences; starting at 2 gives each
            // vector n − 2 entries.
            for (std::size_t i = 2; i < n; ++i) {
                steps.push_back(std::fabs(d.samples[i] - d.samples[i - 1]));
                bends.push_back(std::fabs(d.samples[i] - 2 * d.samples[i - 1] + d.samples[i - 2]));
            }
            const auto& x = d.samples;
            // The wrap from x[n-1] to x[0] is checked as a step and as the two bends that span it,
            // each against the file's own 99th percentile.
            EXPECT_LE(std::fabs(x[0] - x[n - 1]), usual(steps));
            EXPECT_LE(std::fabs(x[0] - 2 * x[n - 1] + x[n - 2]), usual(bends));
            EXPECT_LE(std::fabs(x[1] - 2 * x[0] + x[n - 1]), usual(bends));
            break;
        }
    }
}

TEST_P(EachSound, IsMadeTheSameOnEveryBuild) {
    const Made& sound = GetParam();
    // The process id keeps parallel test processes from sharing one temporary file.
    const fs::path fresh = fs::temp_directory_path() / ("mrkodol-media-test-" + std::to_string(::getpid()) + ".wav");
    ASSERT_TRUE(audio::writeWav(fresh.string(), sound.make()));
    auto bytes = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const bool same = bytes(fresh) == bytes(inBuild(sound.relPath()));
    // The file is removed before the expectation, so a mismatch still cleans up.
    fs::remove(fresh);
    EXPECT_TRUE(same) << sound.relPath();
}

// Test names are the paths stripped to letters and digits, as gtest parameter names allow no '/'
// or '.'.
INSTANTIATE_TEST_SUITE_P(Media, EachSound, ::testing::ValuesIn(kSounds), [](const auto& info) {
    std::string name = info.param.relPath();
    name.erase(
        std::remove_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }),
        name.end());
    return name;
});
