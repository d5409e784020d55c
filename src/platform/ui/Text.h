#pragma once
// A text widget: a string (with rich-text markup unless switched off), a font size in canvas
// units, an alignment inside its rectangle, wrapping and truncation.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextLayout.h"

namespace eng {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
  public:
    Text();
    explicit Text(std::string text);

    const std::string& text() const { return text_; }
    void SetText(std::string t);
    /// Canvas units.
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    /// Name of the font the renderer uses; empty for its default.
    const std::string& font() const { return font_; }
    FontStyle fontStyle() const { return fontStyle_; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    void SetSupportRichText(bool on);
    void SetHorizontalOverflow(HorizontalWrapMode m);
    void SetVerticalOverflow(VerticalWrapMode m);
    float lineSpacing() const { return lineSpacing_; }

    /// The styled runs of the text, sizes in canvas units, colour from color().
    std::vector<TextRun> Runs() const;
    /// The characters a reader sees: the text without its markup.
    std::string DisplayedText() const;
    /// Lines laid out in `rect` (screen pixels) at `pixelScale` screen pixels per canvas
    /// unit, with GlyphMetrics::Current(); line origins are screen positions of their
    /// top-left corners. Cached until the text, its settings, the rect or the metrics change.
    const TextBlock& Layout(const Rect& rect, float pixelScale) const;

  private:
    void Invalidate() { cache_.valid = false; }

    std::string text_;
    std::string font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1.0f;

    struct Cache {
        bool valid = false;
        Rect rect;
        float scale = 0;
        Color color;
        uint64_t metricsVersion = 0;
        TextBlock block;
    };
    mutable Cache cache_;
};

}  // namespace eng
