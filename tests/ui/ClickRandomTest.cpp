// The soak's stray taps: "click-random F [SKIP]" clicks the clickable widget at fraction F of
// those on screen, leaving out those whose path holds SKIP.
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/backend/headless/ScriptDriver.h"
#include "ui/UiTestSupport.h"

namespace {

struct ClickRandom : uitest::UiFixture {
    int a = 0, b = 0, quit = 0;
    void SetUp() override {
        UiFixture::SetUp();
        MakeButton(canvas, "A", uitest::At(0, 0, 100, 50), &a);
        MakeButton(canvas, "B", uitest::At(200, 0, 100, 50), &b);
        MakeButton(canvas, "QuitButton", uitest::At(400, 0, 100, 50), &quit);
    }
    void Play(const std::string& text) {
        eng::ScriptDriver script;
        std::string error;
        ASSERT_TRUE(script.LoadText(text, "t.txt", &error)) << error;
        EXPECT_EQ(eng::HeadlessRunner::Run(app, {-1, 60}, &script), 0);
    }
};

TEST_F(ClickRandom, TheFractionPicksAmongTheClickableWidgetsLeavingOutSkippedOnes) {
    Play(
        "click-random 0\nwait-frames 2\nclick-random 0.9 Quit\nwait-frames 2\n"
        "click-random 0.9\nwait-frames 2\n");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1) << "0.9 of the two that are not quit buttons is the second";
    EXPECT_EQ(quit, 1) << "0.9 of all three is the third";
}

TEST_F(ClickRandom, NothingToClickIsNoFault) {
    canvas->SetActive(false);
    Play("click-random 0.5\n");
    EXPECT_EQ(a + b + quit, 0);
}

}  // namespace
