/*
 * Turns marked-up text into runs of one style each, in three passes: Tokenize cuts out the
 * recognised tags, MatchTags marks those with a partner, and ParseRichText walks the tokens with a
 * stack of styles. A tag that is unknown or unpaired comes out as written, so malformed markup
 * loses no characters. Tokens hold views into the caller's string and live only during the call,
 * while the runs own copies of their text.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace eng {
namespace {

struct NamedColor {
    const char* name;
    uint32_t rgb;
};
// The colour names of the common engine's rich text.
constexpr NamedColor kColors[] = {
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values, which a signed char gives for non-ASCII bytes,
    // hence the cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// An empty string gives 0 and true, and beyond eight digits the high bits are lost, so the caller
// has to check the length.
bool HexDigits(std::string_view s, uint32_t* out) {
    uint32_t v = 0;
    for (char c : s) {
        int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                            : -1;
        if (d < 0) return false;
        v = v * 16 + static_cast<uint32_t>(d);
    }
    *out = v;
    return true;
}

enum class TagKind { Bold, Italic, Color, Size };

struct Token {
    enum class Type { Text, Open, Close } type = Type::Text;
    std::string_view raw;  // the characters as written
    TagKind tag = TagKind::Bold;
    Color color;
    float size = 0;
    bool matched = false;  // a tag with its partner; unmatched tags show as text
};

bool TagName(std::string_view name, TagKind* out) {
    std::string n = Lower(name);
    if (n == "b")
        *out = TagKind::Bold;
    else if (n == "i")
        *out = TagKind::Italic;
    else if (n == "color")
        *out = TagKind::Color;
    else if (n == "size")
        *out = TagKind::Size;
    else
        return false;
    return true;
}

// Reads the inside of "<...>"; false when it is not a tag we understand.
bool ParseTag(std::string_view inner, Token* t) {
    if (!inner.empty() && inner[0] == '/') {
        t->type = Token::Type::Close;
        // The whole rest must be a tag name: /color=red is refused and shows as text.
        return TagName(inner.substr(1), &t->tag);
    }
    t->type = Token::Type::Open;
    size_t eq = inner.find('=');
    std::string_view name = inner.substr(0, eq);
    if (!TagName(name, &t->tag)) return false;
    bool needsValue = t->tag == TagKind::Color || t->tag == TagKind::Size;
    // A value must be there for color and size and absent for b and i, so b=1 and a bare color are
    // both refused.
    if (needsValue != (eq != std::string_view::npos)) return false;
    if (!needsValue) return true;
    std::string_view value = inner.substr(eq + 1);
    // The length test keeps a lone quote from counting as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (t->tag == TagKind::Color) return ParseColor(value, &t->color);
    float size = 0;
    auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    t->size = size;
    // from_chars stops at the first character it cannot use, so the end check refuses 12px. It
    // also reads inf and nan, which isfinite refuses.
    return ec == std::errc() && p == value.data() + value.size() && std::isfinite(size) && size > 0;
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> out;
    size_t textStart = 0, i = 0;
    auto flushText = [&](size_t end) {
        if (end > textStart)
            out.push_back([&] {
                Token t;
                t.raw = text.substr(textStart, end - textStart);
                return t;
            }());
    };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        size_t close = text.find('>', i + 1);
        size_t nextOpen = text.find('<', i + 1);
        Token tag;
        // Another '<' before the '>' rules this one out as a tag; the later one gets its own try.
        if (close != std::string_view::npos &&
            (nextOpen == std::string_view::npos || close < nextOpen) &&
            ParseTag(text.substr(i + 1, close - i - 1), &tag)) {
            flushText(i);
            tag.raw = text.substr(i, close - i + 1);
            out.push_back(tag);
            i = close + 1;
            textStart = i;
        } else {
            // textStart stays where it is, so the character goes out with the text around it.
            ++i;  // a lone '<' is an ordinary character
        }
    }
    flushText(text.size());
    return out;
}

// Pairs each closing tag with the nearest open tag of its kind; tags opened inside that pair
// and never closed stay unmatched.
void MatchTags(std::vector<Token>& tokens) {
    // Indices of opening tags still waiting for a partner, innermost last.
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (t.type == Token::Type::Open) {
            open.push_back(i);
        } else if (t.type == Token::Type::Close) {
            for (size_t k = open.size(); k-- > 0;) {
                if (tokens[open[k]].tag != t.tag) continue;
                tokens[open[k]].matched = true;
                t.matched = true;
                // Drops the partner and whatever opened after it, so matched pairs nest strictly.
                // If b opens, i opens and b closes, a later closing i finds no partner and shows
                // as text.
                open.resize(k);
                break;
            }
        }
    }
}

void Append(std::vector<TextRun>& runs, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    // Joins neighbours of equal style, so an unmatched tag does not split the run around it.
    if (!runs.empty() && runs.back().style == style) {
        runs.back().text += text;
    } else {
        runs.push_back({std::string(text), style});
    }
}

}  // namespace

bool ParseColor(std::string_view text, Color* out) {
    if (text.empty()) return false;
    if (text[0] == '#') {
        std::string_view hex = text.substr(1);
        uint32_t v = 0;
        if (!HexDigits(hex, &v)) return false;
        // Times 17 doubles the digit: 8 gives 136, the same as 88 in the six-digit form.
        auto nib = [&](int shift) { return ((v >> shift) & 0xf) * 17 / 255.0f; };
        auto byte = [&](int shift) { return ((v >> shift) & 0xff) / 255.0f; };
        // Also refuses a lone '#' and numbers too long for HexDigits.
        switch (hex.size()) {
            case 3:
                *out = {nib(8), nib(4), nib(0), 1};
                return true;
            case 6:
                *out = {byte(16), byte(8), byte(0), 1};
                return true;
            case 8:
                *out = {byte(24), byte(16), byte(8), byte(0)};
                return true;
            default:
                return false;
        }
    }
    std::string name = Lower(text);
    for (const NamedColor& c : kColors)
        if (name == c.name) {
            *out = Color::Hex(c.rgb);
            return true;
        }
    return false;
}

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base) {
    std::vector<Token> tokens = Tokenize(text);
    MatchTags(tokens);
    std::vector<TextRun> runs;
    std::vector<TextStyle> styles{base};
    for (const Token& t : tokens) {
        if (t.type == Token::Type::Text || !t.matched) {
            Append(runs, t.raw, styles.back());
        } else if (t.type == Token::Type::Close) {
            // As matched pairs nest, the top style is the one this tag's partner pushed; popping
            // restores the style before it.
            if (styles.size() > 1) styles.pop_back();
        } else {
            // Starting from the current style makes nested tags add up: size inside b gives bold
            // text of that size.
            TextStyle s = styles.back();
            switch (t.tag) {
                case TagKind::Bold:
                    s.bold = true;
                    break;
                case TagKind::Italic:
                    s.italic = true;
                    break;
                case TagKind::Color:
                    s.color = t.color;
                    break;
                case TagKind::Size:
                    s.size = t.size;
                    break;
            }
            styles.push_back(s);
        }
    }
    return runs;
}

// Empty text gives no runs, not one empty run.
std::vector<TextRun> PlainRuns(std::string_view text, const TextStyle& base) {
    std::vector<TextRun> runs;
    Append(runs, text, base);
    return runs;
}

// For runs from ParseRichText this is the visible text, with the matched tags gone.
std::string JoinRuns(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& r : runs) out += r.text;
    return out;
}

}  // namespace eng
