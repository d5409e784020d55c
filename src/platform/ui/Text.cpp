/*
 * Turns a string and its settings into positioned lines. Layout takes the styled runs, scales them
 * to screen pixels, has LayoutText break them, drops lines that must not show and aligns the rest
 * in the rectangle. The result stays in cache_: the setters here mark it invalid, while rectangle,
 * scale, colour and metrics version are compared on each call.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// The default text colour of new text widgets: dark grey, readable on light panels.
constexpr Color kDefaultTextColor{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};

// 0 left/bottom, 0.5 centre, 1 right/top.
Vec2 AnchorFractions(TextAnchor a) {
    // Relies on TextAnchor listing three columns per row from the top: MiddleRight is 5, so column
    // 2 and row 1 give {1, 0.5}.
    int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

}  // namespace

Text::Text() : Graphic(kDefaultTextColor) {}
Text::Text(std::string text) : Graphic(kDefaultTextColor), text_(std::move(text)) {}

void Text::SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    Invalidate();
}
void Text::SetFontSize(int size) {
    fontSize_ = std::max(0, size);
    Invalidate();
}
void Text::SetAlignment(TextAnchor a) {
    alignment_ = a;
    Invalidate();
}
void Text::SetSupportRichText(bool on) {
    richText_ = on;
    Invalidate();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    horizontalOverflow_ = m;
    Invalidate();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
    verticalOverflow_ = m;
    Invalidate();
}

std::vector<TextRun> Text::Runs() const {
    TextStyle base;
    base.color = color();
    base.size = static_cast<float>(fontSize_);
    base.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    base.italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    return richText_ ? ParseRichText(text_, base) : PlainRuns(text_, base);
}

std::string Text::DisplayedText() const {
    return richText_ ? JoinRuns(Runs()) : text_;
}

const TextBlock& Text::Layout(const Rect& rect, float pixelScale) const {
    uint64_t version = GlyphMetrics::CurrentVersion();
    if (cache_.valid && cache_.rect == rect && cache_.scale == pixelScale &&
        cache_.color == color() && cache_.metricsVersion == version)
        return cache_.block;

    std::vector<TextRun> runs = Runs();
    for (TextRun& r : runs) r.style.size *= pixelScale;
    // 0 is what Overflow passes, so a Wrap rectangle of zero width is raised slightly to stay
    // distinct from it.
    float maxWidth =
        horizontalOverflow_ == HorizontalWrapMode::Wrap ? std::max(rect.width, 1e-3f) : 0;
    TextBlock block = LayoutText(runs, maxWidth, GlyphMetrics::Current(), lineSpacing_);

    if (verticalOverflow_ == VerticalWrapMode::Truncate) {
        // Only whole lines are shown: drop the ones whose bottom leaves the rectangle.
        size_t keep = 0;
        // Lines of height 20 with origins at 0, -20 and -40 end at 20, 40 and 60, so a rectangle
        // of 50 keeps two. The tolerance saves an exactly fitting line from rounding.
        while (keep < block.lines.size() &&
               -block.lines[keep].origin.y + block.lines[keep].height <= rect.height + 1e-3f)
            ++keep;
        block.lines.resize(keep);
        block.height = keep ? -block.lines.back().origin.y + block.lines.back().height : 0;
        block.width = 0;
        for (const TextLine& l : block.lines) block.width = std::max(block.width, l.width);
    }

    Vec2 f = AnchorFractions(alignment_);
    // Here y grows upwards: a block of 40 in a rectangle of 100 at y 0 gets its top at 100, 70 or
    // 40 for upper, middle and lower.
    float top = rect.y + block.height + (rect.height - block.height) * f.y;
    for (TextLine& l : block.lines)
        l.origin = {rect.x + (rect.width - l.width) * f.x, top + l.origin.y};

    cache_ = {true, rect, pixelScale, color(), version, std::move(block)};
    // The reference points into the cache, so a later layout overwrites what the caller holds.
    return cache_.block;
}

}  // namespace eng
