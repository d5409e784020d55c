/*
 * Translates between key names and Key codes in both directions. Letters and digits are computed
 * from their distance to Key::A and Key::Alpha0, so those runs of the enum must stay contiguous
 * and in order. The other keys share one table, searched from the top in either direction. Names
 * are normalized before the lookup, so a table name with a capital or a blank would never match.
 */
#include "platform/input/Key.h"

#include <cctype>

namespace eng {
namespace {

struct NamedKey {
    const char* name;
    Key key;
};

// Names of the keys that are not a single letter or digit; first name is the canonical one.
constexpr NamedKey kNamed[] = {
    {"space", Key::Space},
    {"return", Key::Return},
    {"enter", Key::Return},
    {"escape", Key::Escape},
    {"esc", Key::Escape},
    {"backspace", Key::Backspace},
    {"tab", Key::Tab},
    {"delete", Key::Delete},
    {"insert", Key::Insert},
    {"home", Key::Home},
    {"end", Key::End},
    {"page_up", Key::PageUp},
    {"page_down", Key::PageDown},
    {"up", Key::Up},
    {"down", Key::Down},
    {"left", Key::Left},
    {"right", Key::Right},
    {"left_shift", Key::LeftShift},
    {"right_shift", Key::RightShift},
    {"left_ctrl", Key::LeftControl},
    {"left_control", Key::LeftControl},
    {"right_ctrl", Key::RightControl},
    {"right_control", Key::RightControl},
    {"left_alt", Key::LeftAlt},
    {"right_alt", Key::RightAlt},
    {"f1", Key::F1},
    {"f2", Key::F2},
    {"f3", Key::F3},
    {"f4", Key::F4},
    {"f5", Key::F5},
    {"f6", Key::F6},
    {"f7", Key::F7},
    {"f8", Key::F8},
    {"f9", Key::F9},
    {"f10", Key::F10},
    {"f11", Key::F11},
    {"f12", Key::F12},
    {"minus", Key::Minus},
    {"-", Key::Minus},
    {"equals", Key::Equals},
    {"=", Key::Equals},
    {"comma", Key::Comma},
    {",", Key::Comma},
    {"period", Key::Period},
    {".", Key::Period},
    {"slash", Key::Slash},
    {"/", Key::Slash},
    {"mouse0", Key::Mouse0},
    {"mouse1", Key::Mouse1},
    {"mouse2", Key::Mouse2},
};

// Lower case, with blanks read as underscores ("left shift" == "left_shift").
std::string Normalize(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == ' ') c = '_';
        // std::tolower is undefined for negative values other than EOF, and a plain char may be
        // negative for non-ASCII bytes, hence the cast.
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

Key KeyFromName(std::string_view name) {
    std::string n = Normalize(name);
    // "X" is normalized to "x", 23 places after 'a', which gives Key::A + 23 = Key::X.
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z')
        return static_cast<Key>(static_cast<int>(Key::A) + (n[0] - 'a'));
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (n[0] - '0'));
    for (const NamedKey& k : kNamed)
        if (n == k.name) return k.key;
    // An empty name also ends here, since it matches no row.
    return Key::None;
}

std::string KeyName(Key key) {
    int k = static_cast<int>(key);
    if (key >= Key::A && key <= Key::Z)
        return std::string(1, static_cast<char>('a' + (k - static_cast<int>(Key::A))));
    if (key >= Key::Alpha0 && key <= Key::Alpha9)
        return std::string(1, static_cast<char>('0' + (k - static_cast<int>(Key::Alpha0))));
    // Where a key has several rows the first wins: Key::Return gives "return", though "enter" is
    // read as well.
    for (const NamedKey& n : kNamed)
        if (n.key == key) return n.name;
    // Key::Count and values outside the enum have no row either, so they also give "none".
    return "none";
}

}  // namespace eng
