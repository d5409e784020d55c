#pragma once
// Breaking styled text into lines. Glyph sizes come from GlyphMetrics: the model uses an
// approximate metric (every character 0.55 x its size wide, lines 1.15 x the size apart) so
// that headless runs lay text out the same everywhere; a renderer with real fonts installs
// its own metrics with GlyphMetrics::SetCurrent.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/ui/RichText.h"

namespace eng {

struct GlyphMetrics {
    /// Horizontal advance of `codepoint` at `size` (any unit; the result is in that unit).
    std::function<float(char32_t codepoint, float size, bool bold)> advance;
    /// Distance between the tops of two lines at `size`.
    std::function<float(float size)> lineHeight;

    static GlyphMetrics Approximate();
    /// The metrics of the current application (Approximate until a renderer sets others).
    static const GlyphMetrics& Current();
    static void SetCurrent(GlyphMetrics m);
    /// Changes whenever SetCurrent is called, so cached layouts can tell they are stale.
    static uint64_t CurrentVersion();
};

/// Characters of one style on one line.
struct LineRun {
    std::string text;  ///< UTF-8
    TextStyle style;
    float x = 0;  ///< from the line's left edge
    float width = 0;
};

struct TextLine {
    std::vector<LineRun> runs;
    float width = 0;
    float height = 0;
    /// Top-left corner: relative to the block's top-left (y = 0, -h1, -h1-h2 ...) from
    /// LayoutText; in screen pixels after Text::Layout.
    Vec2 origin;
};

struct TextBlock {
    std::vector<TextLine> lines;
    float width = 0;   ///< widest line
    float height = 0;  ///< sum of the line heights
};

/// Lays `runs` out in lines of at most `maxWidth` (<= 0: no limit). Lines break at '\n';
/// words wrap at blanks (the blanks at a wrap are dropped); a word wider than a line is cut
/// between characters, at least one character per line. `lineSpacing` scales line heights.
TextBlock LayoutText(const std::vector<TextRun>& runs, float maxWidth, const GlyphMetrics& metrics,
                     float lineSpacing = 1.0f);

/// Decodes one UTF-8 character at `i` and advances `i`; invalid bytes read as U+FFFD.
char32_t NextCodepoint(const std::string& s, size_t& i);

}  // namespace eng
