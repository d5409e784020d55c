/*
 * Checks the text of a setting against its rule and words that rule for error messages.
 * ReadSettings calls FollowsRule, which picks one of the byte-wise checkers, and on refusal puts
 * DescribeRule's text into the message. Length is limited by ReadSettings, not here.
 */
#include "platform/store/SettingsTable.h"

#include <cctype>

namespace eng {

namespace {

// Refuses control bytes, tab and newline included; bytes from 0x80 up pass, so UTF-8 text is
// accepted without being validated.
bool Printable(std::string_view text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

bool HttpAddress(std::string_view text) {
    std::string_view rest;
    if (text.starts_with("http://"))
        rest = text.substr(7);
    else if (text.starts_with("https://"))
        rest = text.substr(8);
    else
        return false;
    if (rest.empty() || rest.front() == '/' || rest.front() == ':') return false;
    for (unsigned char c : rest)
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\\' || c == '<' || c == '>') return false;
    return true;
}

bool Ipv4(std::string_view text) {
    int parts = 0;
    size_t i = 0;
    // With < instead, "1.2.3.4." would end after four parts and pass; <= makes one more round,
    // whose empty part is refused.
    while (i <= text.size()) {
        size_t dot = text.find('.', i);
        std::string_view part = text.substr(i, dot == std::string_view::npos ? dot : dot - i);
        // At most three digits keep v within 999, so it cannot overflow; leading zeros pass and
        // "010" counts as ten.
        if (part.empty() || part.size() > 3) return false;
        int v = 0;
        for (char c : part) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
            v = v * 10 + (c - '0');
        }
        if (v > 255) return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        i = dot + 1;
    }
    return parts == 4;
}

bool Identifier(std::string_view text) {
    for (unsigned char c : text)
        if (!std::isalnum(c) && c != '-' && c != '_' && c != '.') return false;
    return true;
}

}  // namespace

bool FollowsRule(std::string_view text, TextRule rule) {
    // Decided before the switch because HttpAddress and Ipv4 would refuse an empty text.
    if (text.empty()) return true;
    switch (rule) {
        case TextRule::Any:
            return Printable(text);
        case TextRule::HttpAddress:
            return HttpAddress(text);
        case TextRule::Ipv4:
            return Ipv4(text);
        case TextRule::Identifier:
            return Identifier(text);
    }
    return false;
}

std::string DescribeRule(TextRule rule) {
    std::string what;
    switch (rule) {
        case TextRule::Any:
            what = "printable text";
            break;
        case TextRule::HttpAddress:
            what = "an http:// or https:// address";
            break;
        case TextRule::Ipv4:
            what = "an IPv4 address such as 192.0.2.1";
            break;
        case TextRule::Identifier:
            what = "letters, digits, '-', '_' and '.'";
            break;
    }
    return what + " of at most " + std::to_string(JsonReader::kMaxStringChars) +
           " characters, or \"\" for none";
}

}  // namespace eng
