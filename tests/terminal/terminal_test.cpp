// mrkodol-tekst as a player and a replay see it: the real program, run with
// its input from a file or on a pseudo-terminal.
#include "terminal/Terminal.h"
#include "Program.h"
#include "support/Walkthrough.h"
#include "text/Text.h"
#include "world/PictureTexts.h"
#include "world/Pictures.h"

#include <gtest/gtest.h>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/mount.h>
#include <unistd.h>

using namespace std::string_literals;
using Lines = std::vector<std::string>;

namespace {

const std::string kScare = "Neshto te je preplashilo do srzi!";
const std::string kTooLong = "Taj red je predugachak, nisam ga ni prochitao.";

// Every test runs with a state folder of its own, empty, which holds its
// options too: what one saves or keeps no other finds.
class FreshStateFolder : public ::testing::Environment {
public:
    void SetUp() override {
        path_ = std::filesystem::temp_directory_path() / ("mrkodol-tests-" + std::to_string(getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        setenv("XDG_STATE_HOME", path_.c_str(), 1);
        setenv("XDG_CONFIG_HOME", path_.c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(path_); }

private:
    std::filesystem::path path_;
};
::testing::Environment* const kFreshState = ::testing::AddGlobalTestEnvironment(new FreshStateFolder);

std::string read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

Lines split(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

struct Recorded {
    std::string name;
    std::string commands() const { return read(MRKODOL_GAMES "/" + name + ".txt"); }
    std::vector<std::string> args() const { return words(read(MRKODOL_GAMES "/" + name + ".args")); }
    std::string transcript() const { return read(MRKODOL_GAMES "/" + name + ".transcript"); }
};

// Where two texts part, for a failure that can be read.
std::string firstDifference(const std::string& expected, const std::string& shown) {
    const Lines a = split(expected), b = split(shown);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(end)", y = i < b.size() ? b[i] : "(end)";
        if (x != y) return "line " + std::to_string(i + 1) + ":\n  expected: " + x + "\n  shown:    " + y;
    }
    return "same lines; line ends differ";
}

// A sound's caption, a line of its own in brackets.
bool isCaption(const std::string& line) { return line.size() > 2 && line.front() == '[' && line.back() == ']'; }

// What one command brought, read from a transcript: the boxes shown after
// its echo (not the scare's line, nor the sounds') and the room then on
// screen (the title after the first blank).
struct Step {
    Lines messages;
    std::string room;
};

std::vector<Step> steps(const Lines& transcript) {
    std::vector<Step> out;
    for (std::size_t i = 0; i < transcript.size(); ++i) {
        if (transcript[i].rfind("> ", 0) != 0) continue;
        Step step;
        std::size_t j = i + 1;
        for (; j < transcript.size() && !transcript[j].empty(); ++j)
            if (transcript[j] != text::tr(kScare) && !isCaption(transcript[j])) step.messages.push_back(transcript[j]);
        if (j + 1 < transcript.size()) step.room = transcript[j + 1];
        out.push_back(step);
    }
    return out;
}

// The step's command as the current language writes it.
std::string commandFor(const WalkStep& step) {
    static const char* verbs[] = {"sever", "zapad",   "jug",  "istok",    "gore",
                                  "dole",  "ispitaj", "uzmi", "upotrebi", "pogledaj"};
    const std::string verb(text::tr(text::kCommand, verbs[static_cast<int>(step.act)]));
    return step.word.empty() ? verb : verb + " " + std::string(text::tr(text::kTyped, step.word));
}

Finished play(const Recorded& game) { return runProgram(game.args(), game.commands()); }

// A walkthrough's game in the current language: its commands are the
// walkthrough's, and it plays as committed. What it printed.
std::string walked(const Recorded& game) {
    Lines expectedCommands;
    for (const WalkStep& step : walkthrough()) expectedCommands.push_back(commandFor(step));
    EXPECT_EQ(split(game.commands()), expectedCommands) << "the commands have left the walkthrough";
    const Finished run = play(game);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, game.transcript()) << firstDifference(game.transcript(), run.out);
    return run.out;
}

}  // namespace

// The same seed and commands give the committed text; when the game changes
// on purpose, `cmake --build build --target transcripts` writes it anew.
TEST(Transcript, TheWalkthroughIsTheWindowedGamesStepByStep) {
    const std::string out = walked({"walkthrough"});
    ASSERT_FALSE(HasFailure());

    // The pier comes first: START's boxes and the questions are no command.
    const std::vector<Step> shown = steps(split(out));
    ASSERT_EQ(shown.size(), walkthrough().size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const WalkStep& step = walkthrough()[i];
        EXPECT_TRUE(sameMessages(step.messages, shown[i].messages))
            << "step " << i + 1 << " (" << commandFor(step) << "): " << ::testing::PrintToString(shown[i].messages);
        EXPECT_EQ(shown[i].room, step.room) << "step " << i + 1;
    }
    EXPECT_EQ(shown.back().messages, Lines{"Pobegao si!!!!"});
    // The seed brings scares into the library and the crypt: the monsters
    // strike and the ring and the medallion hold, and the walk goes on.
    // (Plain search: std::regex trips GCC 12's maybe-uninitialized under the sanitizers.)
    const auto scareThen = [&out](const std::string& attack) {
        const std::string scare = kScare + "\n[";
        for (std::size_t at = out.find(scare); at != std::string::npos; at = out.find(scare, at + 1)) {
            const std::size_t captionEnd = out.find('\n', at + scare.size());
            if (captionEnd != std::string::npos && out[captionEnd - 1] == ']' &&
                out.compare(captionEnd + 1, attack.size() + 1, attack + "\n") == 0)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(scareThen("Zli charobnjak shalje munje na tebe!!!"));
    EXPECT_TRUE(scareThen("Vampir te napada!"));
}

// The same walk in English: every command is the Serbian one as the English
// catalogue writes it, every room the same room in English, and the end is
// the escape in English.
TEST(Transcript, TheEnglishWalkthroughIsTheSameWalkInEnglish) {
    ASSERT_TRUE(text::use("en"));
    struct Serbian {
        ~Serbian() { text::use(text::kSource); }
    } afterwards;
    const std::string out = walked({"walkthrough-en"});
    ASSERT_FALSE(HasFailure());

    const std::vector<Step> shown = steps(split(out));
    ASSERT_EQ(shown.size(), walkthrough().size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].room, text::tr(walkthrough()[i].room)) << "step " << i + 1;
    const std::string escaped(text::tr("Pobegao si!!!!"));
    EXPECT_NE(escaped, "Pobegao si!!!!");
    EXPECT_EQ(shown.back().messages, Lines{escaped});
}

TEST(Transcript, TheVampireWithoutTheMedallionEndsTheProgram) {
    const Recorded game{"death"};
    const Finished run = play(game);
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.out, game.transcript()) << firstDifference(game.transcript(), run.out);
    // The commands after the kill are never read.
    const Lines lines = split(run.out);
    ASSERT_GE(lines.size(), 2u);
    const auto lastRead =
        std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) { return line.rfind("> ", 0) == 0; });
    ASSERT_NE(lastRead, lines.rend());
    EXPECT_EQ(*lastRead, "> ispitaj kovcheg");
    EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{"Vampir te napada!", "Vampir te savladao i ubio..."}));
}

// "kraj" goes back to the title, which asks for a new game (Enter keeps the
// difficulty); the dagger of the first game is still in the backpack at the
// second pier.
TEST(Transcript, KrajLeadsToANewGameWithWhatCarriesOver) {
    const Recorded game{"again"};
    const Finished run = play(game);
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.out, game.transcript()) << firstDifference(game.transcript(), run.out);
    // The second game's pier, its picture told again as the game's first.
    const std::string secondPier = run.out.substr(run.out.find("> start"));
    EXPECT_NE(secondPier.find("Pristaniste\nNalazim se na pristanistu usred mocvare.\nSlika: " +
                              std::string(picture::describe(picture::pier)) +
                              "\nIzlazi: sever.\nPrisebnost: 18/18 [##########]\nRanac: bodez.\n"),
              std::string::npos);
    EXPECT_EQ(split(run.out).back(), "> izlaz");
}

// Each line read and what the game answered to it, up to the next line read.
struct Exchange {
    std::string echo;
    std::string answer;
};

std::vector<Exchange> exchanges(const std::string& transcript) {
    std::vector<Exchange> out;
    for (const std::string& line : split(transcript)) {
        if (line.rfind("> ", 0) == 0)
            out.push_back({line, ""});
        else if (!out.empty())
            out.back().answer += line + "\n";
    }
    for (Exchange& x : out)
        if (!x.answer.empty()) x.answer.pop_back();
    return out;
}

// Whatever a line holds: a clear answer or the game's own fallback, the
// game as it was, and a transcript that cannot drive a terminal. Each line
// is typed at the prompt and as the word of each action at the pier, where
// "kapija" alone would be answered.
TEST(BadInput, LinesChangeNothingAndShowHarmlessly) {
    struct Case {
        const char* what;
        std::string line;
    };
    std::string controls;
    for (char c = 1; c < 32; ++c)
        if (c != '\n') controls += c;
    controls += '\x7f';
    // As long as a line may be, after "ispitaj ".
    const std::size_t longest = kLongestLine - 8;
    std::string paste;
    while (paste.size() + 6 <= longest) paste += "kapija";
    const Case cases[] = {
        {"empty", ""},
        {"blanks", "   \t "},
        {"the longest line", std::string(longest, 'k')},
        {"the longest paste of the word", paste},
        {"an escape sequence", "\x1b[2J\x1b[31mkapija\x1b]0;naslov\x07"},
        {"NUL inside", "kapija\0sever"s},
        {"every control byte", controls},
        {"C1 controls",
         "\xc2\x9b"
         "31mkapija"},
        {"invalid UTF-8", "\xff\xfekapija\xc3"},
        {"an overlong slash", "\xc0\xaf"},
        {"right-to-left override", "\u202ekapija"},
        {"Hebrew", "\u05e7\u05de\u05d9\u05df"},
        {"emoji", "\U0001F525kapija\U0001F47B"},
        {"a trailing blank", "kapija "},
        {"capitals", "Kapija"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string& bad = c.line;
        std::string input = "pogledaj\n" + bad + "\nispitaj\n" + bad + "\nuzmi\n" + bad + "\nupotrebi\n" + bad + "\n";
        if (!bad.empty()) input += "ispitaj " + bad + "\n";
        input += "pogledaj\nranac\nispitaj kapija\n";
        const Finished run = runProgram({"--seme", "1", "--tezina", "0", "--tiho"}, input);
        ASSERT_EQ(run.status, 0) << run.err;

        const std::vector<Exchange> x = exchanges(run.out);
        ASSERT_EQ(x.size(), bad.empty() ? 11u : 12u);
        const std::string room = x[0].answer;  // "pogledaj" at the pier
        ASSERT_NE(room.find("\nPristaniste\n"), std::string::npos);
        const bool blank = bad.find_first_not_of(" \t") == std::string::npos;
        EXPECT_EQ(x[1].answer, blank ? "" : "Ne razumem. Upishi pomoc za spisak komandi.");
        EXPECT_EQ(x[2].answer, "Sta da ispitam?");
        EXPECT_EQ(x[3].answer, "Nishta nisam nashao\n" + room);
        EXPECT_EQ(x[4].answer, "Sta da uzmem");
        EXPECT_EQ(x[5].answer, room);
        EXPECT_EQ(x[6].answer, "Sta da upotrebim?");
        EXPECT_EQ(x[7].answer, room);
        if (!bad.empty()) {
            EXPECT_EQ(x[8].answer, "Nishta nisam nashao\n" + room);
        }
        const std::size_t n = x.size();
        EXPECT_EQ(x[n - 3].answer, room);  // the game as it was
        EXPECT_EQ(x[n - 2].answer, "Ranac je prazan.");
        EXPECT_EQ(x[n - 1].answer, "Zardjala kapija...\n" + room);

        // Nothing a terminal would act on, and valid UTF-8 throughout.
        for (unsigned char b : run.out) ASSERT_TRUE(b == '\n' || (b >= 0x20 && b != 0x7f)) << int(b);
        EXPECT_EQ(run.out.find("\xc2\x9b"), std::string::npos);
        EXPECT_EQ(run.out.find("\u202e"), std::string::npos);
        EXPECT_TRUE(QString::fromUtf8(run.out.data(), qsizetype(run.out.size())).toUtf8() ==
                    QByteArray(run.out.data(), qsizetype(run.out.size())));
    }
}

// A line longer than any the program reads is refused whole, however long,
// and the read it came for takes the next line; one just as long as may be
// is read as any other. The program never holds such a line: 64 MB of it
// cost no more memory than a short one. The input is written to a file a
// piece at a time, since what this test held would count in the program's
// peak.
TEST(BadInput, ALineTooLongIsRefusedAndTheNextOnePlays) {
    struct Case {
        const char* what;
        std::size_t length;
        const char* end;
        bool read;
    };
    const Case cases[] = {
        {"as long as may be", kLongestLine, "\n", true},
        {"as long, ended CR LF", kLongestLine, "\r\n", true},
        {"a byte longer", kLongestLine + 1, "\n", false},
        {"64 MB", 64u << 20, "\n", false},
    };
    const std::filesystem::path input =
        std::filesystem::temp_directory_path() / ("mrkodol-long-line-" + std::to_string(getpid()));
    long shortPeakKb = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // At the prompt, and as the word the examine box asks for.
            std::ofstream file(input, std::ios::binary);
            const auto line = [&] {
                const std::string piece(std::min<std::size_t>(c.length, 1 << 20), 'k');
                for (std::size_t left = c.length; left > 0; left -= std::min(left, piece.size()))
                    file.write(piece.data(), static_cast<std::streamsize>(std::min(left, piece.size())));
                file << c.end;
            };
            file << "pogledaj\n";
            line();
            file << "ranac\nispitaj\n";
            line();
            file << "kapija\n";
        }
        const Finished run = runProgramFrom({"--seme", "1", "--tezina", "0", "--tiho"}, input);
        std::filesystem::remove(input);
        ASSERT_EQ(run.status, 0) << run.err;

        const std::vector<Exchange> x = exchanges(run.out);
        ASSERT_EQ(x.size(), 6u);
        const std::string room = x[0].answer;
        ASSERT_NE(room.find("\nPristaniste\n"), std::string::npos);
        EXPECT_EQ(x[2].answer, "Ranac je prazan.");
        EXPECT_EQ(x[3].answer, "Sta da ispitam?");
        for (const Exchange& line : {x[1], x[4]}) {
            if (c.read) {
                EXPECT_EQ(line.echo, "> " + std::string(kLongestLine, 'k'));
            } else {
                // Only its start is echoed.
                EXPECT_EQ(line.echo.rfind("> kkkk", 0), 0u);
                EXPECT_LT(line.echo.size(), 100u);
            }
        }
        if (c.read) {
            EXPECT_EQ(x[1].answer, "Ne razumem. Upishi pomoc za spisak komandi.");
            EXPECT_EQ(x[4].answer, "Nishta nisam nashao\n" + room);
            EXPECT_EQ(x[5].answer, "Ne razumem. Upishi pomoc za spisak komandi.");
        } else {
            EXPECT_EQ(x[1].answer, kTooLong);
            EXPECT_EQ(x[4].answer, kTooLong);
            EXPECT_EQ(x[5].answer, "Zardjala kapija...\n" + room);  // the box took the next line
        }
        if (c.length < (1u << 20))
            shortPeakKb = std::max(shortPeakKb, run.peakKb);
        else
            EXPECT_LT(run.peakKb, shortPeakKb + 16 * 1024) << "KB at most, against " << shortPeakKb << " KB";
    }
}

TEST(Options, MistakesAreToldAndHelpAndVersionAnswer) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string says;  // on stderr for a mistake, else on stdout
    };
    const Case cases[] = {
        {{"--tezina", "11"}, 2, "mrkodol-tekst: tezina je ceo broj od 0 do 10, a ne \"11\""},
        {{"--tezina", "-1"}, 2, "tezina je ceo broj od 0 do 10, a ne \"-1\""},
        {{"--tezina", "3x"}, 2, "tezina je ceo broj od 0 do 10, a ne \"3x\""},
        {{"--tezina", "\x1b[2J"}, 2, "a ne \"\\x1B[2J\""},
        {{"--tezina"}, 2, "opciji nedostaje vrednost"},
        {{"--seme", "7.5"}, 2, "seme je ceo broj"},
        {{"--glasnoca-efekata", "101"}, 2, "mrkodol-tekst: glasnoca je ceo broj od 0 do 100, a ne \"101\""},
        {{"--seme", "99999999999999999999"}, 2, "seme je ceo broj"},
        {{"--brzo"}, 2, "nepoznata opcija \"brzo\""},
        {{"igra.txt"}, 2, "ne znam shta je \"igra.txt\""},
        {{"--help"}, 0, "Upotreba: mrkodol-tekst [opcije]"},
        {{"--version"}, 0, "mrkodol-tekst 0.1\n"},
        {{"--jezik", "de"}, 2, "mrkodol-tekst: jezik je jedan od sr, en, a ne \"de\""},
        {{"--jezik"}, 2, "opciji nedostaje vrednost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        const Finished run = runProgram(c.args, "");
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE((c.status == 0 ? run.out : run.err).find(c.says), std::string::npos) << run.out << run.err;
        if (c.status != 0) {
            EXPECT_EQ(run.out, "");
        }
    }
}

// The program speaks what the locale chooses (the test's own is C.UTF-8, see
// CMakeLists.txt), and --jezik overrides it, wherever it stands.
TEST(Options, TheLocaleChoosesTheLanguageAndJezikOverridesIt) {
    struct Case {
        const char* lang;
        std::vector<std::string> args;
        std::string opens;
    };
    const Case cases[] = {
        {"C.UTF-8", {"--help"}, "Upotreba: mrkodol-tekst [opcije]\n"},
        {"en_US.UTF-8", {"--help"}, "Usage: mrkodol-tekst [options]\n"},
        {"de_DE.UTF-8", {"--help"}, "Upotreba: mrkodol-tekst [opcije]\n"},
        {"C.UTF-8", {"--help", "--jezik", "en"}, "Usage: mrkodol-tekst [options]\n"},
        {"en_US.UTF-8", {"--jezik", "sr", "--help"}, "Upotreba: mrkodol-tekst [opcije]\n"},
    };
    const char* const was = std::getenv("LANG");
    const std::string saved = was ? was : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.args.front());
        setenv("LANG", c.lang, 1);
        const Finished run = runProgram(c.args, "");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out.rfind(c.opens, 0), 0u) << run.out;
    }
    if (was)
        setenv("LANG", saved.c_str(), 1);
    else
        unsetenv("LANG");
}

namespace {

// The modes that matter: a shell needs its line editing, echo and signals back.
void expectRestored(const termios& before, const termios& after) {
    const tcflag_t local = ICANON | ECHO | ISIG | IEXTEN;
    EXPECT_EQ(after.c_lflag & local, before.c_lflag & local);
    EXPECT_EQ(after.c_iflag & ICRNL, before.c_iflag & ICRNL);
}

// The seed whose first tick of the ambient timer scares.
const std::vector<std::string> kPlayer = {"--seme", "13", "--tezina", "0", "--bez-muzike", "--tiho"};
const std::string kPierPrompt = "Ranac je prazan.\r\n\r\n> ";

// Enter for START's two boxes, then the pier's prompt.
::testing::AssertionResult reachThePier(OnTerminal& terminal) {
    for (int box = 0; box < 2; ++box) {
        const std::size_t from = terminal.output().size();
        if (!terminal.waitFor("[Enter] ", from)) return ::testing::AssertionFailure() << terminal.output();
        terminal.type("\r");
    }
    if (!terminal.waitFor(kPierPrompt)) return ::testing::AssertionFailure() << terminal.output();
    return ::testing::AssertionSuccess();
}

}  // namespace

// A scare lands while the player types: its line and the room come above
// the prompt, which returns with the half-typed command; the rest of it
// completes the same line.
TEST(Player, AScareWhileTypingLeavesThePromptAndTheTypedTextIntact) {
    OnTerminal terminal(kPlayer);
    ASSERT_TRUE(reachThePier(terminal));
    const std::size_t pier = terminal.output().size();
    terminal.type("ispitaj ka");
    ASSERT_TRUE(terminal.waitFor(kScare)) << terminal.output();
    const std::size_t scare = terminal.output().find(kScare);
    // Typed before the first tick, 1.5 s after the pier.
    ASSERT_LT(terminal.output().find("ispitaj ka", pier), scare);
    ASSERT_TRUE(terminal.waitFor("Prisebnost: 19/20 [#########-]\r\n\r\n> ispitaj ka", scare)) << terminal.output();
    terminal.type("pija\r");
    ASSERT_TRUE(terminal.waitFor("> ispitaj kapija\r\nZardjala kapija...\r\n[Enter] ", scare))
        << terminal.output().substr(scare);

    // The box waits for Enter, then the room and the prompt come back.
    const std::size_t box = terminal.output().size();
    terminal.type("\r");
    ASSERT_TRUE(terminal.waitFor("Izlazi: sever.\r\n", box)) << terminal.output().substr(box);
    ASSERT_TRUE(terminal.waitFor("\r\n> ", box));
    terminal.type("\x04");
    const Finished end = terminal.finish();
    EXPECT_EQ(end.status, 0);
    expectRestored(terminal.before(), terminal.modes());
}

// What the player types while a waited sound plays stays unread; the line
// then answers the box that follows the sound, and is run as no command.
// Without a sound server the door keeps its time, 2.5 s, silently.
TEST(Player, ALineTypedDuringASoundAnswersTheBoxAfterIt) {
    OnTerminal terminal({"--seme", "5", "--tezina", "0", "--bez-muzike"});
    ASSERT_TRUE(reachThePier(terminal));
    const std::size_t pier = terminal.output().size();
    // At once: the third "sever" slams the front door, the fourth comes while it sounds.
    terminal.type("sever\rsever\rsever\rsever\r");
    const std::string door = "se zalupishe iza tebe!\r\n[Enter] sever\r\n";
    ASSERT_TRUE(terminal.waitFor(door, pier)) << terminal.output().substr(pier);
    const std::size_t box = terminal.output().find(door, pier);
    ASSERT_TRUE(terminal.waitFor("Ulazni hol\r\n", box)) << terminal.output().substr(box);
    ASSERT_TRUE(terminal.waitFor("\r\n> ", box));

    // Still in the hall: the line went to the box, not north.
    const std::size_t hall = terminal.output().size();
    terminal.type("pogledaj\r");
    ASSERT_TRUE(terminal.waitFor("Prisebnost: ", hall)) << terminal.output().substr(hall);
    EXPECT_NE(terminal.output().find("pogledaj\r\n\r\nUlazni hol\r\n", hall), std::string::npos)
        << terminal.output().substr(hall);
    terminal.type("\x04");
    EXPECT_EQ(terminal.finish().status, 0);
}

// However the program ends, the terminal gets its modes back.
TEST(Player, EveryEndingGivesTheTerminalBack) {
    struct Case {
        const char* what;
        std::string keys;  // typed at the pier's prompt
        int sig;           // then sent, when not 0
        bool exitsWithZero;
    };
    const Case cases[] = {
        {"Ctrl-C while typing", "sev\x03", 0, true},
        {"Ctrl-\\ while typing", "sev\x1c", 0, true},
        {"Ctrl-D", "\x04", 0, true},
        {"kraj, then IZLAZ", "kraj\rizlaz\r", 0, true},
        {"a closed terminal", "sev", SIGHUP, true},
        {"kill", "", SIGTERM, true},
        {"a crash", "sev", SIGSEGV, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OnTerminal terminal(kPlayer);
        ASSERT_TRUE(reachThePier(terminal));
        // Readline has the terminal now: no echo, no line editing by the tty.
        EXPECT_EQ(terminal.modes().c_lflag & (ICANON | ECHO), 0u);
        terminal.type(c.keys);
        if (c.sig) {
            terminal.waitFor("> " + c.keys, 0, std::chrono::seconds(2));
            terminal.signal(c.sig);
        }
        const Finished end = terminal.finish();
        if (c.exitsWithZero) {
            EXPECT_EQ(end.status, 0) << end.signal;
        } else {
            EXPECT_TRUE(end.signal != 0 || end.status > 0);
        }
        expectRestored(terminal.before(), terminal.modes());
    }
}

// Ctrl-Z gives the shell its terminal back while the game is stopped; on
// its return the game has the terminal's modes again, redraws the prompt
// with what was typed, and plays on.
TEST(Player, CtrlZGivesTheTerminalBackUntilTheGameReturns) {
    OnTerminal terminal(kPlayer);
    ASSERT_TRUE(reachThePier(terminal));
    const termios playing = terminal.modes();
    terminal.type("sev");
    ASSERT_TRUE(terminal.waitFor("> sev"));
    terminal.type("\x1a");
    ASSERT_TRUE(terminal.stopped()) << terminal.output();
    expectRestored(terminal.before(), terminal.modes());

    const std::size_t stop = terminal.output().size();
    terminal.signal(SIGCONT);
    ASSERT_TRUE(terminal.waitFor("> sev", stop)) << terminal.output().substr(stop);
    EXPECT_EQ(terminal.modes().c_lflag, playing.c_lflag);
    terminal.type("er\r");
    EXPECT_TRUE(terminal.waitFor("Ispred kuce\r\n", stop)) << terminal.output().substr(stop);
    terminal.type("\x04");
    EXPECT_EQ(terminal.finish().status, 0);
    expectRestored(terminal.before(), terminal.modes());
}

// A paste that would take the line past the longest is refused at once,
// with what was typed before it, and the prompt is empty for the next line;
// so is a flood of keys that the terminal does not mark as a paste, up to
// its Enter. A paste that fits is typed as readline types it.
TEST(Player, ALineTooLongIsRefusedAndTheNextOnePlays) {
    const auto pasted = [](const std::string& text) { return "\x1b[200~" + text + "\x1b[201~"; };
    OnTerminal terminal(kPlayer);
    ASSERT_TRUE(reachThePier(terminal));
    std::size_t from = terminal.output().size();
    terminal.type("ispitaj " + pasted("kapija") + "\r");
    ASSERT_TRUE(terminal.waitFor("Zardjala kapija...\r\n[Enter] ", from)) << terminal.output().substr(from);
    from = terminal.output().size();
    terminal.type("\r");
    ASSERT_TRUE(terminal.waitFor("Izlazi: sever.\r\n", from)) << terminal.output().substr(from);
    ASSERT_TRUE(terminal.waitFor("\r\n> ", from));

    from = terminal.output().size();
    terminal.type("sev" + pasted(std::string(1 << 16, 'k')));
    ASSERT_TRUE(terminal.waitFor(kTooLong, from)) << terminal.output().substr(from);
    terminal.type("sever\r");
    ASSERT_TRUE(terminal.waitFor("Ispred kuce\r\n", from)) << terminal.output().substr(from);
    ASSERT_TRUE(terminal.waitFor("\r\n> ", terminal.output().find("Ispred kuce", from)));

    from = terminal.output().size();
    terminal.type(std::string(kLongestLine + 1000, 'k') + "\rjug\r");
    ASSERT_TRUE(terminal.waitFor("Pristaniste\r\n", from)) << terminal.output().substr(from);
    const std::string shown = terminal.output().substr(from);
    EXPECT_NE(shown.find(kTooLong), std::string::npos);
    EXPECT_EQ(shown.find(kTooLong), shown.rfind(kTooLong)) << "told once";
    EXPECT_EQ(shown.find("Ne razumem"), std::string::npos) << "the rest of the line was no command";
    terminal.type("\x04");
    EXPECT_EQ(terminal.finish().status, 0);
}

// On a terminal the windows' colours: yellow text, red titles.
TEST(Player, ColoursUnlessNoColorIsSet) {
    OnTerminal terminal(kPlayer, true);
    ASSERT_TRUE(reachThePier(terminal));
    EXPECT_NE(terminal.output().find("\x1b[1;91mPristaniste\x1b[0m"), std::string::npos);
    EXPECT_NE(terminal.output().find("\x1b[93mNalazim se na pristanistu usred mocvare.\x1b[0m"), std::string::npos);
}

namespace {

// A state folder of the test's own, which holds the player's options too, in
// the environment the program inherits.
class StateFolder {
public:
    StateFolder() : path_(std::filesystem::temp_directory_path() / ("mrkodol-state-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        setenv("XDG_STATE_HOME", path_.c_str(), 1);
        setenv("XDG_CONFIG_HOME", path_.c_str(), 1);
    }
    ~StateFolder() { std::filesystem::remove_all(path_); }
    std::filesystem::path saved() const { return path_ / "mrkodol" / "sachuvana-igra"; }
    std::filesystem::path options() const { return path_ / "mrkodol" / "opcije"; }
    // The saves kept aside beside the saved game (not a write's new file
    // that a kill left unfinished).
    std::vector<std::string> aside() const {
        std::vector<std::string> out;
        if (std::filesystem::exists(saved().parent_path()))
            for (const auto& entry : std::filesystem::directory_iterator(saved().parent_path()))
                if (entry.path().filename().string().find(".nechitljiva-") != std::string::npos)
                    out.push_back(entry.path().filename().string());
        return out;
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string linesFrom(const Lines& commands, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) out += commands[i] + "\n";
    return out;
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The draws a saved game's random source had made.
long drawsIn(const std::string& save) {
    const std::size_t at = save.find("\nrandom ");
    const std::size_t blank = save.find(' ', at + 8), end = save.find('\n', at + 1);
    return std::stol(save.substr(blank + 1, end - blank - 1));
}

constexpr std::string_view kScareLine = "Neshto te je preplashilo do srzi!";

// The transcript from the echo of the n-th command on (from 0).
std::string fromCommand(const std::string& transcript, std::size_t n) {
    std::size_t at = 0;
    for (std::size_t seen = 0;; ++seen) {
        at = transcript.find("\n> ", at);
        if (at == std::string::npos) return {};
        ++at;
        if (seen == n) return transcript.substr(at);
    }
}

}  // namespace

// A game broken off after any command and continued with --nastavi gives,
// from there on, exactly what the unbroken game gives, in either language.
TEST(Saving, AGameBrokenOffAndContinuedGoesOnAsTheUnbrokenOne) {
    for (const char* name : {"walkthrough", "walkthrough-en"}) {
        const Recorded game{name};
        const Lines commands = split(game.commands());
        const std::string unbroken = game.transcript();
        for (const std::size_t cut : {std::size_t{3}, std::size_t{21}, std::size_t{47}}) {
            SCOPED_TRACE(std::string(name) + ", cut after command " + std::to_string(cut));
            StateFolder state;
            const Finished first = runProgram(game.args(), linesFrom(commands, 0, cut));
            ASSERT_EQ(first.status, 0) << first.err;
            // Another seed: the saved game's random source goes on where it stood.
            std::vector<std::string> args = game.args();
            args.insert(args.end(), {"--nastavi", "--seme", "1"});
            const Finished second = runProgram(args, linesFrom(commands, cut, commands.size()));
            ASSERT_EQ(second.status, 0) << second.err;
            const std::string expected = fromCommand(unbroken, cut), shown = fromCommand(second.out, 0);
            EXPECT_EQ(shown, expected) << firstDifference(expected, shown);
        }
    }
}

// However a run is cut short, at whichever step of whichever write, the next
// start finds the last whole save (none before the first is written): never
// one it has to refuse.
TEST(Saving, AKillAtAnyStepOfAWriteLeavesAWholeSaveOrNone) {
    const Recorded game{"walkthrough"};
    std::vector<std::string> next = game.args();
    next.push_back("--nastavi");
    for (const char* step : {"mid-write", "after-flush", "before-rename"})
        for (const int write : {1, 2, 6}) {
            const std::string fault = std::string(step) + ":" + std::to_string(write);
            SCOPED_TRACE(fault);
            StateFolder state;
            setenv("MRKODOL_SAVE_FAULT", fault.c_str(), 1);
            const Finished killed = runProgram(game.args(), game.commands());
            unsetenv("MRKODOL_SAVE_FAULT");
            ASSERT_EQ(killed.signal, SIGKILL) << killed.out.substr(killed.out.size() - 500);
            EXPECT_EQ(std::filesystem::exists(state.saved()), write > 1);

            const Finished continued = runProgram(next, "");
            EXPECT_EQ(continued.status, 0) << continued.err;
            EXPECT_EQ(continued.out.find("Sachuvana igra ne mozhe da se prochita"), std::string::npos) << continued.out;
            EXPECT_TRUE(state.aside().empty());
            EXPECT_EQ(continued.out.find("Pristaniste") != std::string::npos, write == 1)
                << "a new game only when none was kept";
        }
}

// Left alone, the game writes nothing: the ambient timer ticks on, and only
// a scare, or the end, keeps where its draws stand.
TEST(Saving, AGameLeftAloneWritesNothingUntilItEnds) {
    StateFolder state;
    OnTerminal player({"--seme", "3", "--tezina", "0", "--bez-muzike", "--tiho"});
    ASSERT_TRUE(player.waitFor("[Enter]")) << player.output();  // START's first box
    std::size_t read = player.output().size();
    player.type("\r");
    ASSERT_TRUE(player.waitFor("[Enter]", read)) << player.output();  // and its second
    read = player.output().size();
    player.type("\r");
    ASSERT_TRUE(player.waitFor("Pristaniste", read)) << player.output();
    player.type("sever\r");
    ASSERT_TRUE(player.waitFor("Ispred kuce")) << player.output();
    const auto written = std::filesystem::last_write_time(state.saved());
    const std::string atTheMove = fileText(state.saved());
    const std::size_t shown = player.output().size();
    player.waitFor("(three ticks of the ambient timer)", shown, std::chrono::milliseconds(4700));
    if (player.output().find(text::tr(kScareLine), shown) == std::string::npos) {
        EXPECT_EQ(std::filesystem::last_write_time(state.saved()), written) << "written while idle";
    }
    player.type("\x04");  // Ctrl-D
    EXPECT_EQ(player.finish().status, 0);
    EXPECT_GT(drawsIn(fileText(state.saved())), drawsIn(atTheMove) + 6) << "the ticks' draws kept at the end";
}

// A disk that fills up after the first save: the game plays on, says at its
// end that the night was not kept to the end, and the next start continues
// what was kept.
TEST(Saving, AFullDiskIsToldAtTheEnd) {
    StateFolder state;
    if (mount("tmpfs", state.path().c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "a disk to fill up takes root: " << std::strerror(errno);
    struct Unmount {
        const std::filesystem::path& at;
        ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
    } unmount{state.path()};
    std::ofstream(state.path() / "filler") << std::string(60 * 1024, '#');  // a page left, for the first save

    const Recorded game{"walkthrough"};
    const Finished run = runProgram(game.args(), linesFrom(split(game.commands()), 0, 8));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Igra nije sachuvana do kraja: nema mesta za chuvanje."), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Izvadio sam chep"), std::string::npos) << "the game plays on";

    std::filesystem::remove(state.path() / "filler");
    std::vector<std::string> args = game.args();
    args.push_back("--nastavi");
    const Finished next = runProgram(args, "");
    EXPECT_NE(next.out.find(walkthrough()[0].room), std::string::npos) << next.out;
}

// A file that is no saved game is told, kept aside and a new game played;
// a folder that takes no file is told once, and the game plays on.
TEST(Saving, ABadSaveIsToldAndKeptAsideAndAnUnwritableFolderIsToldOnce) {
    const Recorded game{"walkthrough"};
    std::vector<std::string> args = game.args();
    args.push_back("--nastavi");
    {
        StateFolder state;
        std::filesystem::create_directories(state.saved().parent_path());
        std::ofstream(state.saved()) << "mrkodol-save 1\ndifficulty 0\n";  // cut short
        const Finished run = runProgram(args, linesFrom(split(game.commands()), 0, 3));
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("Sachuvana igra ne mozhe da se prochita: zapis je prekinut."), std::string::npos)
            << run.out;
        ASSERT_EQ(state.aside().size(), 1u);
        EXPECT_EQ(state.aside().front().rfind("sachuvana-igra.nechitljiva-", 0), 0u);
        EXPECT_NE(run.out.find("Ispred kuce"), std::string::npos) << "a new game is played";
    }
    {
        StateFolder state;
        std::ofstream(state.path() / "mrkodol") << "a file where the folder would be";
        const Finished run = runProgram(game.args(), game.commands());
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string told = "Igra ne mozhe da se sachuva: folder za chuvanje ne mozhe da se napravi.";
        EXPECT_NE(run.out.find(told), std::string::npos) << run.out.substr(0, 2000);
        EXPECT_EQ(run.out.find(told), run.out.rfind(told)) << "told once";
        EXPECT_NE(run.out.find("Pobegao si!!!!"), std::string::npos) << "the game plays to its end";
    }
}

// On a terminal the title asks whether to continue; "da" goes on where the game stood.
TEST(Player, TheTitleOffersTheSavedGame) {
    StateFolder state;
    runProgram({"--seme", "5", "--tezina", "0", "--tiho"}, "sever\nsever\n");
    ASSERT_TRUE(std::filesystem::exists(state.saved()));
    OnTerminal player({"--tiho"});
    ASSERT_TRUE(player.waitFor("Nastaviti sachuvanu igru? da ili ne [da]:")) << player.output();
    const std::size_t asked = player.output().size();
    player.type("\r");
    EXPECT_TRUE(player.waitFor("Dvoriste", asked)) << player.output().substr(asked);
    EXPECT_EQ(player.output().find("Tezina igre", asked), std::string::npos) << "a continued game asks nothing more";
    player.signal(SIGINT);
    player.finish();
}

// A player who knows nothing types only what the hints quote: "savet" until
// an answer quotes a command line, then that line, in either language. He
// walks the whole night to the escape, and the night won's answer is KRAJ.
TEST(Player, WhoTypesOnlyWhatTheHintsQuoteEscapes) {
    for (const char* name : {"walkthrough", "walkthrough-en"}) {
        SCOPED_TRACE(name);
        const Recorded game{name};
        const std::vector<std::string> args = game.args();
        const bool english = std::find(args.begin(), args.end(), "en") != args.end();
        text::use(english ? "en" : text::kSource);
        const std::string hint(text::tr(text::kCommand, "savet"));
        OnPipe player(args);
        // The quoted line of the answer the hints come to; the text of each hint on the way.
        const auto askUntilQuoted = [&] {
            for (int ask = 0; ask < 3; ++ask) {
                const std::size_t from = player.output().size();
                player.type(hint + "\n");
                const std::string echo = "> " + hint + "\n";
                if (!player.waitFor(echo, from) ||
                    !player.waitFor("\n", player.output().find(echo, from) + echo.size()))
                    break;
                const std::size_t told = player.output().find(echo, from) + echo.size();
                const std::string said = player.output().substr(told, player.output().find('\n', told) - told);
                if (const std::size_t open = said.find('"'); open != std::string::npos)
                    return said.substr(open + 1, said.find('"', open + 1) - open - 1);
            }
            ADD_FAILURE() << "three hints and no command quoted:\n"
                          << player.output().substr(player.output().size() / 2);
            return std::string();
        };
        // Each hint is read once the line before it has had all its answer.
        const std::string escaped = std::string(text::tr("Pobegao si!!!!")) + "\n";
        int typed = 0;
        std::string line = askUntilQuoted();
        for (; !line.empty() && player.output().find(escaped) == std::string::npos && typed < 200; ++typed) {
            player.type(line + "\n");
            line = askUntilQuoted();
        }
        EXPECT_NE(player.output().find(escaped), std::string::npos);
        EXPECT_EQ(typed, static_cast<int>(walkthrough().size()));
        const std::string quit = line;
        EXPECT_EQ(quit, text::tr(text::kCommand, "kraj"));
        player.type(quit + "\n");
        const Finished end = player.finish();
        EXPECT_EQ(end.status, 0) << end.out;
        EXPECT_EQ(end.out.find(text::tr("Ne razumem. Upishi pomoc za spisak komandi.")), std::string::npos);
        text::use(text::kSource);
    }
}

// At a terminal "savet" is completed as the other commands are, and its box
// waits for Enter as theirs do.
TEST(Player, SavetCompletesAndTellsInABox) {
    OnTerminal terminal({"--seme", "5", "--tezina", "0", "--bez-muzike", "--tiho"});
    ASSERT_TRUE(reachThePier(terminal));
    const std::size_t pier = terminal.output().size();
    terminal.type("sav\t");
    ASSERT_TRUE(terminal.waitFor("savet", pier)) << terminal.output().substr(pier);
    terminal.type("\r");
    const std::string nudge = "Mochvara ti ne nudi nishta. Ono shto trazhish mora da je u kuci.";
    ASSERT_TRUE(terminal.waitFor("savet \r\n" + nudge + "\r\n[Enter] ", pier)) << terminal.output().substr(pier);
    const std::size_t box = terminal.output().size();
    terminal.type("\r");
    ASSERT_TRUE(terminal.waitFor("\r\n> ", box)) << terminal.output().substr(box);
    terminal.type("\x04");
    EXPECT_EQ(terminal.finish().status, 0);
}

// Tab completes a command, and the word of "ispitaj" or "uzmi" to one the
// game offers, after the command and in the input box's own prompt: at the
// gate its "kapija", with no blank after it (a blank would be part of the
// word), and nothing to take. The same in English.
TEST(Player, TabCompletesTheWordsTheGameOffers) {
    struct Case {
        std::string language, north, examine, take, word, message, asks;
    };
    const Case cases[] = {
        {"sr", "sever", "ispitaj", "uzmi", "kapija", "Zardjala kapija...", "Sta da ispitam?"},
        {"en", "north", "examine", "take", "gate", "A rusty gate...", "What should I examine?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        StateFolder state;  // no saved game to ask about
        // A seed with no scare in its first thirty ticks, so none lands between the keys.
        OnTerminal terminal({"--seme", "5", "--tezina", "0", "--bez-muzike", "--tiho", "--jezik", c.language});
        for (int box = 0; box < 2; ++box) {
            const std::size_t from = terminal.output().size();
            ASSERT_TRUE(terminal.waitFor("[Enter] ", from)) << terminal.output();
            terminal.type("\r");
        }
        ASSERT_TRUE(terminal.waitFor("\r\n\r\n> ")) << terminal.output();
        const std::size_t pier = terminal.output().size();
        terminal.type(c.north + "\r");
        ASSERT_TRUE(terminal.waitFor("\r\n\r\n> ", pier)) << terminal.output().substr(pier);

        const std::size_t gate = terminal.output().size();
        terminal.type(c.examine.substr(0, 4) + "\t" + c.word.substr(0, 2) + "\t\r");
        ASSERT_TRUE(terminal.waitFor(c.examine + " " + c.word + "\r\n" + c.message + "\r\n[Enter] ", gate))
            << terminal.output().substr(gate);
        terminal.type("\r");
        ASSERT_TRUE(terminal.waitFor("\r\n\r\n> ", gate)) << terminal.output().substr(gate);

        const std::size_t asked = terminal.output().size();
        terminal.type(c.examine + "\r");
        ASSERT_TRUE(terminal.waitFor(c.asks + "\r\n> ", asked)) << terminal.output().substr(asked);
        terminal.type("\t\r");
        ASSERT_TRUE(terminal.waitFor("> " + c.word + "\r\n" + c.message + "\r\n[Enter] ", asked))
            << terminal.output().substr(asked);
        terminal.type("\r");
        ASSERT_TRUE(terminal.waitFor("\r\n\r\n> ", asked)) << terminal.output().substr(asked);

        const std::size_t take = terminal.output().size();
        terminal.type(c.take + " \tx\r");
        ASSERT_TRUE(terminal.waitFor("x\r\n", take)) << terminal.output().substr(take);
        std::string echoed = terminal.output().substr(take, terminal.output().find("x\r\n", take) + 3 - take);
        std::erase(echoed, '\a');  // readline's bell: nothing to complete to
        EXPECT_EQ(echoed, c.take + " x\r\n");
        ASSERT_TRUE(terminal.waitFor("\r\n\r\n> ", take)) << terminal.output().substr(take);
        terminal.type("\x04");
        EXPECT_EQ(terminal.finish().status, 0);
    }
}

namespace {

// What the title says on a terminal up to its first question, then Ctrl-C.
std::string titleOnTerminal(const std::vector<std::string>& args) {
    OnTerminal player(args);
    EXPECT_TRUE(player.waitFor("Tezina igre, od 0 do 10 [")) << player.output();
    player.signal(SIGINT);
    player.finish();
    return player.output();
}

}  // namespace

// The options the windows keep hold at a terminal, not in a transcript; a
// switch holds for its run alone; a file that cannot be read is told once
// and set aside. The title music's caption shows which hold.
TEST(Player, KeptOptionsHoldAndASwitchOnlyForItsRun) {
    StateFolder state;
    const std::string caption = "[svira klavir]";
    EXPECT_EQ(titleOnTerminal({"--tiho", "--bez-titlova"}).find(caption), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(state.options())) << "a switch is not kept";
    EXPECT_NE(titleOnTerminal({"--tiho"}).find(caption), std::string::npos);

    std::filesystem::create_directories(state.options().parent_path());
    std::ofstream(state.options()) << "mrkodol-opcije 1\ncaptions 0\nmusicVolume 40\n";
    EXPECT_EQ(titleOnTerminal({"--tiho"}).find(caption), std::string::npos);
    const Finished replay = runProgram({"--tiho", "--tezina", "0", "--bez-muzike"}, "");
    EXPECT_EQ(replay.out.rfind(caption + "\n", 0), 0u) << "a transcript reads no kept options:\n" << replay.out;
    EXPECT_EQ(fileText(state.options()), "mrkodol-opcije 1\ncaptions 0\nmusicVolume 40\n") << "read, never written";

    std::ofstream(state.options()) << "\x7f"
                                      "ELF";
    const std::string told = "Opcije ne mogu da se prochitaju.";
    const std::string first = titleOnTerminal({"--tiho"});
    EXPECT_NE(first.find(told), std::string::npos) << first;
    EXPECT_EQ(first.find(told), first.rfind(told)) << "told once";
    EXPECT_NE(first.find(caption), std::string::npos) << "the options as designed";
    EXPECT_FALSE(std::filesystem::exists(state.options()));
    bool aside = false;
    for (const auto& entry : std::filesystem::directory_iterator(state.options().parent_path()))
        aside = aside || entry.path().filename().string().rfind("opcije.nechitljiva-", 0) == 0;
    EXPECT_TRUE(aside);
    EXPECT_EQ(titleOnTerminal({"--tiho"}).find(told), std::string::npos) << "told once, not at every start";
}
