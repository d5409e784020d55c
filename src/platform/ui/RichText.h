#pragma once
// Rich-text markup of text widgets: <b>, <i>, <color=#rrggbb>, <color=#rrggbbaa>,
// <color=#rgb>, <color=name>, <size=N>, each closed by its closing tag (</b>, </color> ...).
// A tag that is malformed, unknown or never closed, and a closing tag without its opening,
// is shown as the characters it is made of, so a typo in content never hides text.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/MathTypes.h"

namespace eng {

struct TextStyle {
    Color color = Color::Black();
    float size = 14.0f;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextStyle&) const = default;
};

/// Characters of one style.
struct TextRun {
    std::string text;  ///< UTF-8
    TextStyle style;
};

/// Splits `text` into runs, starting from `base`; runs of equal style are merged.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base);
/// The whole text as one run of `base` (markup off).
std::vector<TextRun> PlainRuns(std::string_view text, const TextStyle& base);
/// The characters shown: the runs' text joined.
std::string JoinRuns(const std::vector<TextRun>& runs);
/// "#rgb", "#rrggbb", "#rrggbbaa" or a colour name ("red", "lime", "orange"...).
bool ParseColor(std::string_view text, Color* out);

}  // namespace eng
