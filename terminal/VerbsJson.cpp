// Writes the verbs that press a button of the game screen to the file named
// by its argument, as JSON: each verb's word and short form (catalogue ids
// under the context "command") and the design's name of the control it
// presses, which design.json has too. The browser's tests play the
// terminal's transcripts by it.
#include "Verbs.h"
#include "game/Design.h"

#include <fstream>
#include <string>
#include <string_view>

namespace {

// The names are plain words; a quote or a backslash would still be kept.
std::string quoted(std::string_view name) {
    std::string out = "\"";
    for (const char c : name) out += c == '"' || c == '\\' ? std::string{'\\', c} : std::string{c};
    return out + '"';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    std::string json;
    for (const VerbRow& v : kVerbs) {
        if (!v.button) continue;
        json += json.empty() ? "[\n " : ",\n ";
        json += "{\"word\":" + quoted(v.word);
        if (!v.shortForm.empty()) json += ",\"short\":" + quoted(v.shortForm);
        json += ",\"control\":" + quoted(design::gameScreen.control(*v.button).name) + "}";
    }
    std::ofstream out(argv[1]);
    out << json << "\n]\n";
    return out.good() ? 0 : 1;
}
