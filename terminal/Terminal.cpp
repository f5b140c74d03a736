#include "Terminal.h"

#include "Text.h"
#include "text/Text.h"

#include <QCoreApplication>

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// The windows' colours: yellow text, red titles; what a picture shows in
// a paler slant, apart from what the hero says. Only on a terminal, and not
// when NO_COLOR asks for none.
bool colours() {
    static const bool on = [] {
        const char* no = std::getenv("NO_COLOR");
        return isatty(STDOUT_FILENO) && !(no && *no);
    }();
    return on;
}

std::string_view colour(Style style) {
    switch (style) {
        case Style::Text:
            return "\x1b[93m";
        case Style::Title:
            return "\x1b[1;91m";
        case Style::Alarm:
            return "\x1b[1;91m";
        case Style::Picture:
            return "\x1b[3;33m";
        case Style::Plain:
            break;
    }
    return {};
}

// Long texts break between words on a terminal; a transcript keeps each
// paragraph on one line.
std::size_t width() {
    winsize size{};
    if (!isatty(STDOUT_FILENO) || ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col < 20) return 0;
    return size.ws_col - 1u;
}

}  // namespace

void Terminal::print(std::string_view text, Style style) {
    if (!quitting_) printLast(text, style);
}

void Terminal::printLast(std::string_view text, Style style) {
    const std::string_view on = colours() ? colour(style) : std::string_view();
    const std::size_t columns = width();
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph = text.substr(start, end - start);
        for (const std::string& line : wrap(paragraph, columns)) {
            if (!on.empty() && !line.empty()) {
                out += on;
                out += line;
                out += "\x1b[0m";
            } else {
                out += line;
            }
            out += '\n';
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    write(out);
}

void Terminal::refused() { print(text::tr("Taj red je predugachak, nisam ga ni prochitao.")); }

void Terminal::quit() {
    if (quitting_) return;
    quitting_ = true;
    stopReading();
    // Whatever is open, a box, a sound or a question, goes with the loop.
    QCoreApplication::exit(0);
}
