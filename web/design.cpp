// Prints both windows' design table, with what each control is to the game,
// the title's and the page's texts and what the designs' pictures show (in
// Serbian, the catalogues' ids) and the languages as JSON, for the site to
// lay its windows out and bind its controls from: run by node at build time.
#include "game/Design.h"
#include "Names.h"
#include "PageTexts.h"
#include "game/Title.h"
#include "text/Text.h"
#include "world/PictureTexts.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

const char* faceName(Face face) {
    static const char* const names[] = {
        "Diediedie", "DoktorTerror", "BeyondWonderland", "ComicSansMS", "BookmanOldStyle", "Modern", ""};
    return names[static_cast<int>(face)];
}

std::string box(const design::Box& b) {
    return "{\"left\":" + std::to_string(b.left) + ",\"top\":" + std::to_string(b.top) +
           ",\"width\":" + std::to_string(b.width) + ",\"height\":" + std::to_string(b.height) + "}";
}

// What the control is to the game: its part, and what it presses or shows where it does.
std::string what(const design::What& w) {
    std::string out = "\"part\":" + quoted(names::of(w.part));
    if (w.button) out += ",\"button\":" + quoted(names::of(*w.button));
    if (w.monster) out += ",\"monster\":" + quoted(names::of(*w.monster));
    if (!w.picture.empty()) out += ",\"picture\":" + quoted(w.picture);
    return out;
}

std::string control(const design::Control& c) {
    return "{\"name\":" + quoted(c.name) + "," + what(c.what) + ",\"caption\":" + quoted(c.caption) +
           ",\"box\":" + box(c.box) + ",\"face\":" + quoted(faceName(c.face)) +
           ",\"points\":" + std::to_string(c.points) + ",\"weight\":" + std::to_string(c.weight) +
           ",\"frame\":" + quoted(c.frame) + ",\"accessibleName\":" + quoted(c.spoken()) + "}";
}

// `added`: the controls of ours beside the design's.
std::string window(const design::Window& w, std::span<const design::Control> added = {}) {
    std::string controls;
    std::string tabs;
    const auto list = [](std::string& to, const std::string& item, const char* between) {
        to += (to.empty() ? "" : between) + item;
    };
    for (const design::Control& c : w.controls) list(controls, control(c), ",\n    ");
    for (const design::Control& c : added) list(controls, control(c), ",\n    ");
    for (std::string_view name : design::tabOrder(w, added)) list(tabs, quoted(name), ",");
    return "{\"name\":" + quoted(w.name) + ",\"caption\":" + quoted(w.caption) + ",\"client\":" + box(w.client) +
           ",\n   \"controls\":[\n    " + controls + "],\n   \"tabOrder\":[" + tabs + "]}";
}

}  // namespace

int main() {
    std::string texts;
    for (const page::Text& t : page::kTexts)
        texts += (texts.empty() ? "" : ",") + quoted(t.name) + ":" + quoted(t.text);
    // The pictures of the windows' designs, which the page shows itself; the
    // game's own come with their words in the screen description.
    std::string pictures;
    for (const picture::Described& d : picture::descriptions())
        if (d.picture.starts_with("/dizajn/"))
            pictures += (pictures.empty() ? "" : ",\n  ") + quoted(d.picture) + ":" + quoted(d.text);
    std::string languages;
    for (std::string_view l : text::languages()) languages += (languages.empty() ? "" : ",") + quoted(l);
    std::printf(
        "{\"gameScreen\":%s,\n \"titleScreen\":%s,\n \"title\":{\"story\":%s,\"invitation\":%s,"
        "\"stopStory\":%s,\"moveStory\":%s,\"easiest\":%d,\"hardest\":%d,\"storyIntervalMs\":%d},\n \"texts\":{%s},\n "
        "\"pictures\":{%s},\n \"languages\":[%s]}\n",
        window(design::gameScreen, design::oursOnTheGameScreen).c_str(),
        window(design::titleScreen, design::oursOnTheTitle).c_str(), quoted(title::kStory).c_str(),
        quoted(title::kInvitation).c_str(), quoted(title::kStopStory).c_str(), quoted(title::kMoveStory).c_str(),
        title::kEasiest, title::kHardest, title::StoryScroll::kIntervalMs, texts.c_str(), pictures.c_str(),
        languages.c_str());
}
