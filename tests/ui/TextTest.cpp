#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextBackdrop.h"
#include "platform/ui/TextLayout.h"

using namespace eng;

namespace {

std::vector<std::string> LineTexts(const TextBlock& b) {
    std::vector<std::string> out;
    for (const TextLine& l : b.lines) {
        std::string s;
        for (const LineRun& r : l.runs) s += r.text;
        out.push_back(s);
    }
    return out;
}

// Size 20: every character is 11 units wide, lines are 23 apart.
TEST(TextWrap, ApproximateMetricWrapsWordsAndCutsLongOnes) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"hello world foo", 120, {"hello", "world foo"}},
        {"hello world", 121, {"hello world"}},  // exactly 11 characters fit
        {"abcdefghijkl", 55, {"abcde", "fghij", "kl"}},
        {"one two\nthree", 0, {"one two", "three"}},  // no limit: only hard breaks
        {"a\n\nb", 100, {"a", "", "b"}},
        {"ab    cd", 30, {"ab", "cd"}},  // blanks at the wrap are dropped
        {"  indented", 0, {"  indented"}},
        {"", 100, {}},
    };
    GlyphMetrics m = GlyphMetrics::Approximate();
    TextStyle s;
    s.size = 20;
    for (const Case& c : cases) {
        TextBlock b = LayoutText(PlainRuns(c.text, s), c.width, m);
        EXPECT_EQ(LineTexts(b), c.lines) << c.text;
        for (const TextLine& l : b.lines) {
            if (c.width > 0) {
                EXPECT_LE(l.width, c.width + 1e-3f) << c.text;
            }
        }
    }
    TextBlock two = LayoutText(PlainRuns("hello world foo", s), 120, m);
    EXPECT_FLOAT_EQ(two.lines[1].origin.y, -23.0f);
    EXPECT_FLOAT_EQ(two.height, 46.0f);
}

TEST(RichTextRuns, TagsSplitTextIntoStyledRuns) {
    TextStyle base;
    base.color = Color::White();
    auto runs = ParseRichText(
        "<color=#ff0000>red</color> plain <b>bold <size=30>big</size></b>"
        "<color=lime>!</color>",
        base);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "red");
    EXPECT_EQ(runs[0].style.color, Color(1, 0, 0, 1));
    EXPECT_EQ(runs[1].text, " plain ");
    EXPECT_EQ(runs[1].style, base);
    EXPECT_EQ(runs[2].text, "bold ");
    EXPECT_TRUE(runs[2].style.bold);
    EXPECT_EQ(runs[3].text, "big");
    EXPECT_TRUE(runs[3].style.bold);
    EXPECT_EQ(runs[3].style.size, 30);
    EXPECT_EQ(runs[4].style.color, Color(0, 1, 0, 1));
    EXPECT_FALSE(runs[4].style.bold);
}

TEST(RichTextRuns, MalformedOrUnclosedTagsShowAsText) {
    struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"<color=red>unclosed", "<color=red>unclosed"},
        {"</b>stray close", "</b>stray close"},
        {"<color=#zz>bad</color>", "<color=#zz>bad</color>"},
        {"<size=abc>x</size>", "<size=abc>x</size>"},
        {"<blink>x</blink>", "<blink>x</blink>"},
        {"a < b > c", "a < b > c"},
        {"<b", "<b"},
        {"<b><i>x</b>", "<i>x"},  // the inner unclosed tag shows, the pair works
        {"3 <<b>4</b>", "3 <4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinRuns(ParseRichText(c.text, TextStyle{})), c.shown) << c.text;
}

TEST(TextWidget, AlignsAndTruncatesInsideItsRect) {
    Application app;
    Text text("aaa\nbbbbbb\ncc");
    text.SetFontSize(10);  // 5.5 wide per character at scale 1, lines 11.5 apart
    text.SetAlignment(TextAnchor::MiddleCenter);
    const Rect rect{100, 100, 200, 30};
    // Scale 2: 11 pixels per character, 23 per line; only one whole line fits 30 pixels.
    const TextBlock& b = text.Layout(rect, 2.0f);
    ASSERT_EQ(b.lines.size(), 1u);
    EXPECT_FLOAT_EQ(b.lines[0].origin.x, 100 + (200 - 33) / 2.0f);
    EXPECT_FLOAT_EQ(b.lines[0].origin.y, 100 + 15 + 11.5f);  // centred vertically

    text.SetVerticalOverflow(VerticalWrapMode::Overflow);
    text.SetAlignment(TextAnchor::LowerRight);
    const TextBlock& all = text.Layout(rect, 2.0f);
    ASSERT_EQ(all.lines.size(), 3u);
    EXPECT_FLOAT_EQ(all.lines[1].origin.x, 300 - 66);
    EXPECT_FLOAT_EQ(all.lines[2].origin.y, 100 + 23);  // the last line sits on the bottom

    text.SetText("<b>tag</b>");
    EXPECT_EQ(text.DisplayedText(), "tag");
    text.SetSupportRichText(false);
    EXPECT_EQ(text.DisplayedText(), "<b>tag</b>");
}

}  // namespace

// A text backdrop follows its text: narrow for a short one, at most its maximum width for a
// long one, which wraps and makes it taller; a new text resizes it at the next LateUpdate.
TEST(TextBackdrop, FitsItsTextWithinItsMaximumWidth) {
    Application app;
    app.scenes().Register({"Test", [](Scene&) {}});
    app.scenes().LoadSceneNow(0);
    GameObject* back = app.scenes().activeScene()->CreateObject("Tip");
    back->AddComponent<RectTransform>();
    GameObject* label = app.scenes().activeScene()->CreateObject("TipText", &back->transform());
    label->AddComponent<RectTransform>();
    auto* text = label->AddComponent<Text>("Tap BITE");
    text->SetFontSize(20);  // the approximate metric: 11 units a character, lines 23 apart
    auto* fit = back->AddComponent<TextBackdrop>();
    fit->text = text;
    fit->padding = {10, 5};
    fit->maxWidth = 200;
    fit->Fit();
    const Vec2 small = back->GetComponent<RectTransform>()->sizeDelta();
    EXPECT_FLOAT_EQ(small.x, 8 * 11 + 20);
    EXPECT_FLOAT_EQ(small.y, 23 + 10);
    text->SetText("Swim to the hut by the river and eat what you find there");
    app.Step();
    const Vec2 big = back->GetComponent<RectTransform>()->sizeDelta();
    EXPECT_LE(big.x, 200);
    EXPECT_GT(big.x, 150);
    EXPECT_GE(big.y, 3 * 23 + 10) << "the long text wraps";
}
