/*
 * Turns the terminal game's command line into Options, or into a text to print and a status to
 * exit with. The language switch is applied first, so every later message is in that language.
 * Help and version answer next, ahead of every other check. Each valued switch is then checked in
 * turn, and the first bad one ends parsing with status 2. Options::over lays this run's switches
 * over the options the player keeps.
 */
#include "Options.h"

#include "Text.h"
#include "game/Title.h"
#include "state/Random.h"
#include "text/Text.h"

#include <QCommandLineParser>

#include <charconv>
#include <utility>

namespace {

// Marked for translation; %1 and %2 are filled with the difficulty range by
// title::withDifficultyRange when --help prints it.
constexpr std::string_view kUsage = text::mark(
    "Upotreba: mrkodol-tekst [opcije]\n"
    "Mrkodol, horor avantura, u terminalu.\n"
    "\n"
    "  --tezina N             tezina igre od %1 do %2; onda se ne pita\n"
    "  --bez-muzike           bez pozadinske muzike; onda se ne pita\n"
    "  --tiho                 bez ikakvog zvuka\n"
    "  --seme N               stalno seme slucajnosti (ceo broj): iste komande daju isti zapis\n"
    "  --nastavi              nastavlja sachuvanu igru; onda se ne pita\n"
    "  --jezik JEZIK          jezik igre (sr, en); inache ga bira okruzhenje (LANGUAGE, LANG)\n"
    "  --glasnoca-muzike N    glasnoca muzike, od 0 do 100 (%)\n"
    "  --glasnoca-efekata N   glasnoca svih drugih zvukova, od 0 do 100 (%)\n"
    "  --bez-titlova          bez titlova zvukova, kao [vrisak]\n"
    "  --blazhi-strah         strah bez naglih glasnih zvukova\n"
    "  --miran-tekst          prica stoji u mestu\n"
    "  --help                 ova pomoc\n"
    "  --version              verzija programa\n"
    "\n"
    "Kada ulaz nije terminal, igra ne cheka Enter posle poruka, svaki procitan red\n"
    "ispisuje posle \"> \", a sat igre otkucava jednom posle svakog pritiska dugmeta\n"
    "umesto na svakih 1,5 s. Tako\n"
    "\n"
    "  mrkodol-tekst --seme 7 --tiho < igra.txt > zapis.txt\n"
    "\n"
    "sa istim semenom i istim komandama uvek daje isti zapis.\n"
    "\n"
    "Igra se chuva u $XDG_STATE_HOME/mrkodol/ (inache ~/.local/state/mrkodol/),\n"
    "isto kao igra u prozorima. Opcije koje igrach izabere u prozorima chuvaju se u\n"
    "$XDG_CONFIG_HOME/mrkodol/opcije (inache ~/.config/mrkodol/opcije) i vazhe i ovde,\n"
    "osim kada ulaz nije terminal; opcije komandne linije vazhe samo za to igranje.\n");

// Typed by someone: shown harmlessly.
std::string shown(const QString& s) { return visible(s.toStdString()); }

}  // namespace

// Volumes replace the kept ones only where a switch gave them.
PlayerOptions Options::over(PlayerOptions kept) const {
    if (musicVolume) kept.musicVolume = *musicVolume;
    if (effectsVolume) kept.effectsVolume = *effectsVolume;
    // Captions can only be turned off, and calmer scares and still text only turned on, so a
    // switch never undoes a kept choice in the other direction: kept captions true with
    // --bez-titlova gives false, while kept false without it stays false.
    kept.captions = kept.captions && !noCaptions;
    kept.calmerScares = kept.calmerScares || calmerScares;
    kept.stillText = kept.stillText || stillText;
    return kept;
}

namespace {

// A whole number from `lowest` to `highest`, blanks around it allowed.
std::optional<int> wholeWithin(std::string_view typed, int lowest, int highest) {
    // Only the blanks around the number are dropped; blanks inside it still fail the check against
    // end.
    typed = trimmed(typed);
    int value = -1;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    // typed.empty() is tested before typed.front(), which must not be read on an empty view. The
    // '-' test catches "-0", which from_chars reads as 0 and which would otherwise pass a range
    // starting at 0. A leading '+' fails already, since from_chars does not accept it.
    if (typed.empty() || error != std::errc() || end != typed.data() + typed.size() || typed.front() == '-' ||
        value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// Both volume switches take 0 to 100 inclusive.
std::optional<int> parsePercent(std::string_view typed) { return wholeWithin(typed, 0, 100); }

}  // namespace

// Uses the same bounds the help text prints, through title::kEasiest and title::kHardest.
std::optional<int> parseDifficulty(std::string_view typed) {
    return wholeWithin(typed, title::kEasiest, title::kHardest);
}

ParsedOptions parseOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    // A single dash before a word is read as a long option, so "-tiho" works as "--tiho".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption difficulty("tezina", {}, "N");
    const QCommandLineOption noMusic("bez-muzike");
    const QCommandLineOption silent("tiho");
    const QCommandLineOption seed("seme", {}, "N");
    const QCommandLineOption continueSaved("nastavi");
    const QCommandLineOption language("jezik", {}, "JEZIK");
    const QCommandLineOption musicVolume("glasnoca-muzike", {}, "N");
    const QCommandLineOption effectsVolume("glasnoca-efekata", {}, "N");
    const QCommandLineOption noCaptions("bez-titlova");
    const QCommandLineOption calmerScares("blazhi-strah");
    const QCommandLineOption stillText("miran-tekst");
    const QCommandLineOption help(QStringList{"help", "h", "pomoc"});
    const QCommandLineOption version("version");
    parser.addOptions({difficulty, noMusic, silent, seed, continueSaved, language, musicVolume, effectsVolume,
                       noCaptions, calmerScares, stillText, help, version});

    ParsedOptions out;
    // Sets status 2 and the text for stderr, followed by a pointer to --help, and returns a copy
    // of out for the caller to pass straight back.
    const auto mistake = [&](const std::string& what) {
        out.exitStatus = 2;
        out.text = "mrkodol-tekst: " + what + std::string(text::tr("\nPogledajte: mrkodol-tekst --help\n"));
        return out;
    };

    // A failed parse is blamed on the first unknown option where there is one; otherwise a switch
    // is missing its value.
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            return mistake(std::string(text::tr("nepoznata opcija \"")) + shown(parser.unknownOptionNames().first()) +
                           "\"");
        return mistake(std::string(text::tr("opciji nedostaje vrednost")));
    }
    // First, so that everything said from here on is said in it.
    if (parser.isSet(language)) {
        const std::string typed = parser.value(language).toStdString();
        // An unknown language stops at once, listing every language text::languages() knows,
        // separated by commas.
        if (!text::use(typed)) {
            std::string known;
            for (const std::string_view l : text::languages()) known += (known.empty() ? "" : ", ") + std::string(l);
            return mistake(std::string(text::tr("jezik je jedan od ")) + known + std::string(text::tr(", a ne \"")) +
                           visible(typed) + "\"");
        }
    }
    // Answers even when other arguments are wrong, because positional arguments and values are
    // checked only after this.
    if (parser.isSet(help)) {
        out.exitStatus = 0;
        out.text = title::withDifficultyRange(text::tr(kUsage));
        return out;
    }
    if (parser.isSet(version)) {
        out.exitStatus = 0;
        out.text = "mrkodol-tekst " MRKODOL_VERSION "\n";
        return out;
    }
    // The game takes no arguments apart from switches, and only the first stray one is named.
    if (!parser.positionalArguments().isEmpty())
        return mistake(std::string(text::tr("ne znam shta je \"")) + shown(parser.positionalArguments().first()) +
                       "\"");

    if (parser.isSet(difficulty)) {
        const std::string typed = parser.value(difficulty).toStdString();
        out.options.difficulty = parseDifficulty(typed);
        if (!out.options.difficulty)
            return mistake(title::withDifficultyRange(text::tr("tezina je ceo broj od %1 do %2, a ne \"")) +
                           visible(typed) + "\"");
    }
    if (parser.isSet(seed)) {
        const std::string typed = parser.value(seed).toStdString();
        out.options.seed = parseSeed(typed);
        if (!out.options.seed)
            return mistake(std::string(text::tr("seme je ceo broj od 0 do 18446744073709551615, a ne \"")) +
                           visible(typed) + "\"");
    }
    // Each pair ties a switch to the field it fills, so both volumes share one check; the first
    // bad value ends the loop and the parse.
    for (const auto& [option, volume] :
         {std::pair{&musicVolume, &out.options.musicVolume}, std::pair{&effectsVolume, &out.options.effectsVolume}}) {
        if (!parser.isSet(*option)) continue;
        const std::string typed = parser.value(*option).toStdString();
        *volume = parsePercent(typed);
        if (!*volume)
            return mistake(std::string(text::tr("glasnoca je ceo broj od 0 do 100, a ne \"")) + visible(typed) + "\"");
    }
    // Presence alone sets these flags; none of them takes a value.
    out.options.noCaptions = parser.isSet(noCaptions);
    out.options.calmerScares = parser.isSet(calmerScares);
    out.options.stillText = parser.isSet(stillText);
    out.options.musicOff = parser.isSet(noMusic);
    out.options.silent = parser.isSet(silent);
    out.options.continueSaved = parser.isSet(continueSaved);
    return out;
}
