/*
 * Turns styled runs into positioned lines. Shape decodes the runs into one flat list of glyphs
 * with their advances, LayoutText walks that list word by word and decides where lines end, and
 * LineBuilder regroups the chosen glyphs into runs per line. Measuring goes through GlyphMetrics,
 * kept per application beside a version number that rises with each replacement. Glyphs refer back
 * to the runs by index and byte range, so the runs must outlive the layout call.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/core/Application.h"

namespace eng {
namespace {

constexpr float kApproxAdvance = 0.55f;
constexpr float kApproxLineHeight = 1.15f;

struct MetricsSlot {
    GlyphMetrics metrics = GlyphMetrics::Approximate();
    uint64_t version = 1;
};

MetricsSlot* CurrentSlot() {
    Application* app = Application::TryCurrent();
    return app ? &app->Global<MetricsSlot>() : nullptr;
}

struct Glyph {
    char32_t cp;
    size_t run;
    size_t begin, end;  // bytes in the run's text
    float advance;
};

std::vector<Glyph> Shape(const std::vector<TextRun>& runs, const GlyphMetrics& m) {
    std::vector<Glyph> out;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& s = runs[r].text;
        for (size_t i = 0; i < s.size();) {
            size_t begin = i;
            char32_t cp = NextCodepoint(s, i);
            // A newline stays in the list as a glyph of zero width, so LayoutText can break on it
            // and still read the text size of its run.
            float adv = cp == U'\n' ? 0.0f : m.advance(cp, runs[r].style.size, runs[r].style.bold);
            out.push_back({cp, r, begin, i, adv});
        }
    }
    return out;
}

// Builds lines from glyph ranges; each line is a list of glyph indices.
class LineBuilder {
  public:
    LineBuilder(const std::vector<TextRun>& runs, const std::vector<Glyph>& glyphs,
                const GlyphMetrics& m, float spacing)
        : runs_(runs), glyphs_(glyphs), m_(m), spacing_(spacing) {}

    float width() const { return width_; }
    bool empty() const { return current_.empty(); }
    void Add(size_t g) {
        current_.push_back(g);
        width_ += glyphs_[g].advance;
    }
    /// Ends the line; `sizeHint` gives the height of an empty line.
    void Finish(float sizeHint) {
        TextLine line;
        float maxSize = 0;
        for (size_t k = 0; k < current_.size(); ++k) {
            const Glyph& g = glyphs_[current_[k]];
            const TextRun& run = runs_[g.run];
            maxSize = std::max(maxSize, run.style.size);
            // Text is appended to the last LineRun only if this glyph follows the previous one
            // directly in the same source run. Otherwise a new LineRun starts, with its x at the
            // line width so far: after a first run 20 wide, the second starts at x = 20.
            bool sameRun = !line.runs.empty() && k > 0 && glyphs_[current_[k - 1]].run == g.run &&
                           glyphs_[current_[k - 1]].end == g.begin;
            if (!sameRun) line.runs.push_back({{}, run.style, line.width, 0});
            LineRun& lr = line.runs.back();
            lr.text.append(run.text, g.begin, g.end - g.begin);
            lr.width += g.advance;
            line.width += g.advance;
        }
        // The largest text size on the line sets its height. An empty line has no glyph to
        // measure, so it takes the hint.
        line.height = m_.lineHeight(maxSize > 0 ? maxSize : sizeHint) * spacing_;
        block.lines.push_back(std::move(line));
        current_.clear();
        width_ = 0;
    }

    TextBlock block;

  private:
    const std::vector<TextRun>& runs_;
    const std::vector<Glyph>& glyphs_;
    const GlyphMetrics& m_;
    float spacing_;
    std::vector<size_t> current_;
    float width_ = 0;
};

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t';
}

}  // namespace

GlyphMetrics GlyphMetrics::Approximate() {
    GlyphMetrics m;
    m.advance = [](char32_t, float size, bool) { return kApproxAdvance * size; };
    m.lineHeight = [](float size) { return kApproxLineHeight * size; };
    return m;
}

const GlyphMetrics& GlyphMetrics::Current() {
    // Used when there is no current application, so that text can still be measured.
    static const GlyphMetrics fallback = Approximate();
    MetricsSlot* s = CurrentSlot();
    return s ? s->metrics : fallback;
}

void GlyphMetrics::SetCurrent(GlyphMetrics m) {
    MetricsSlot* s = CurrentSlot();
    if (!s) return;
    // Layout calls both functions without checking them, so a set with either one empty is
    // replaced as a whole.
    if (!m.advance || !m.lineHeight) m = Approximate();
    s->metrics = std::move(m);
    ++s->version;
}

uint64_t GlyphMetrics::CurrentVersion() {
    MetricsSlot* s = CurrentSlot();
    // Slots start at version 1, so 0 is left to mean that there is no application.
    return s ? s->version : 0;
}

// Needs i < s.size(). The lead byte tells how many bytes follow, and each of those adds six bits:
// E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC. Each path advances i by at least one, so
// a loop over the string ends.
char32_t NextCodepoint(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t extra = c < 0x80           ? 0
                   : (c >> 5) == 0x6  ? 1
                   : (c >> 4) == 0xe  ? 2
                   : (c >> 3) == 0x1e ? 3
                                      : 9;
    if (extra == 0) {
        ++i;
        return c;
    }
    if (extra > 3 || i + extra >= s.size()) {  // not a lead byte, or cut short
        ++i;
        return U'\uFFFD';
    }
    char32_t cp = c & (0x3f >> extra);
    for (size_t k = 1; k <= extra; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xc0) != 0x80) {
            // Steps over the lead byte alone, so the byte that broke the sequence is decoded on
            // its own next time.
            ++i;
            return U'\uFFFD';
        }
        cp = (cp << 6) | (cc & 0x3f);
    }
    i += extra + 1;
    return cp;
}

TextBlock LayoutText(const std::vector<TextRun>& runs, float maxWidth, const GlyphMetrics& m,
                     float lineSpacing) {
    std::vector<Glyph> glyphs = Shape(runs, m);
    LineBuilder lb(runs, glyphs, m, lineSpacing);
    const bool wrap = maxWidth > 0;
    const float limit = maxWidth + 1e-3f;  // rounding must not push an exact fit to a new line
    auto sizeOf = [&](size_t g) { return runs[glyphs[g].run].style.size; };
    bool wrapped = false;  // the current line began at a wrap: leading blanks are dropped
    size_t i = 0;
    while (i < glyphs.size()) {
        if (glyphs[i].cp == U'\n') {
            lb.Finish(sizeOf(i));
            wrapped = false;
            ++i;
            continue;
        }
        // Each pass takes the blanks from i and the word after them, either of which may be empty,
        // and measures them together before placing anything.
        size_t blanksEnd = i;
        float blanks = 0;
        while (blanksEnd < glyphs.size() && IsBlank(glyphs[blanksEnd].cp))
            blanks += glyphs[blanksEnd++].advance;
        size_t wordEnd = blanksEnd;
        float word = 0;
        while (wordEnd < glyphs.size() && !IsBlank(glyphs[wordEnd].cp) &&
               glyphs[wordEnd].cp != U'\n')
            word += glyphs[wordEnd++].advance;

        bool fits = !wrap || lb.width() + blanks + word <= limit;
        // At size 20 an approximate glyph is 11 wide. With a limit of 60, "aaa bbb" places 33,
        // then needs 44 more, so the line ends, the blank is dropped and "bbb" starts the next
        // line. Blanks that open the text or follow a newline are kept, because wrapped is false
        // there.
        if (!fits && !lb.empty()) {
            lb.Finish(sizeOf(i));
            wrapped = true;
        } else if (!(wrapped && lb.empty())) {
            for (size_t g = i; g < blanksEnd; ++g) lb.Add(g);
        }
        for (size_t g = blanksEnd; g < wordEnd; ++g) {
            // A word longer than a whole line is cut where it overflows.
            if (wrap && !lb.empty() && lb.width() + glyphs[g].advance > limit) {
                lb.Finish(sizeOf(g));
                wrapped = true;
            }
            lb.Add(g);
        }
        i = wordEnd;
    }
    // A final newline opens one more empty line, so "a\n" gives two lines, while empty text gives
    // none. Blanks dropped at a last wrap leave the builder empty and add no line.
    if (!lb.empty() || (!glyphs.empty() && glyphs.back().cp == U'\n'))
        lb.Finish(runs.empty() ? 0 : runs.back().style.size);

    TextBlock block = std::move(lb.block);
    float y = 0;
    for (TextLine& line : block.lines) {
        line.origin = {0, -y};
        y += line.height;
        block.width = std::max(block.width, line.width);
    }
    block.height = y;
    return block;
}

}  // namespace eng
