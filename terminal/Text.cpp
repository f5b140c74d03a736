/*
 * Implements the terminal's text helpers. visible walks typed bytes one UTF-8 sequence at a time:
 * decode finds each sequence's length, harmless judges its code point, and escape turns whatever
 * fails either test into \xNN per byte. wrap breaks at single blanks, while trimmed and lower work
 * byte by byte on ASCII.
 */
#include "Text.h"

#include <cstdio>

namespace {

// Length of the well-formed UTF-8 sequence at the start of s and its code
// point; 0 when the bytes there are not one (overlong, surrogate, cut off ...).
std::size_t decode(std::string_view s, char32_t& cp) {
    // Bytes are read as unsigned so that the masks and shifts below see 0..255 rather than
    // negative chars.
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = b(0);
    std::size_t n;
    char32_t min;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        n = 2, min = 0x80, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        n = 3, min = 0x800, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        n = 4, min = 0x10000, cp = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of s is refused before any continuation byte is read past it.
    if (s.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    // min rejects overlong forms: "\xC0\xAF" decodes to 0x2F, below 0x80, so it returns 0, as do
    // surrogates and values above U+10FFFF.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

bool harmless(char32_t cp) {
    if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F)) return false;  // C0, DEL, C1
    // Bidirectional marks, embeddings, overrides and isolates.
    if (cp == 0x061C || cp == 0x200E || cp == 0x200F) return false;
    if ((cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069)) return false;
    return true;
}

void escape(std::string& out, std::string_view bytes) {
    for (unsigned char c : bytes) {
        char hex[5];
        // "\xNN" is four characters plus the terminating NUL, hence five bytes in hex.
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        out += hex;
    }
}

}  // namespace

std::string visible(std::string_view typed) {
    std::string out;
    out.reserve(typed.size());
    while (!typed.empty()) {
        char32_t cp = 0;
        const std::size_t n = decode(typed, cp);
        // An undecodable lead byte is escaped alone and decoding resumes at the next byte, so
        // "\xFF\xFEab" comes out as \xFF\xFE then ab.
        if (n == 0) {
            escape(out, typed.substr(0, 1));
            typed.remove_prefix(1);
            continue;
        }
        if (harmless(cp))
            out += typed.substr(0, n);
        else
            escape(out, typed.substr(0, n));
        typed.remove_prefix(n);
    }
    return out;
}

std::vector<std::string> wrap(std::string_view paragraph, std::size_t width) {
    std::vector<std::string> lines;
    // With width 0 the cutting loop below would never shorten a word, so the paragraph comes back
    // whole as one line.
    if (width == 0) return {std::string(paragraph)};
    std::string line;
    std::size_t start = 0;
    // The <= runs once more after the last blank, so the final word is taken; "ab cd" at width 4
    // gives "ab", then "cd" overflows (2+1+2=5), "ab" is pushed and "cd" closes the result.
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string_view::npos) end = paragraph.size();
        std::string_view word = paragraph.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(std::move(line));
            line.clear();
        } else if (!line.empty()) {
            line += ' ';
        }
        // A word too long for any line first pushes the line before it (the test above already
        // failed), then goes out in width-sized pieces; its remainder starts the next line.
        while (word.size() > width) {
            lines.push_back(std::string(word.substr(0, width)));
            word.remove_prefix(width);
        }
        line += word;
    }
    lines.push_back(std::move(line));
    return lines;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}
