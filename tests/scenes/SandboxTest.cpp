// The Sandbox scene played by a script: run until tired, swim the pond, bite the sheep to
// death and break the crate, all by holding one axis and pressing keys.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RunGame.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

TEST(SandboxScene, RunTireSwimBiteAndBreak) {
    GameSandbox box;
    std::string script = box.Script("sandbox.txt", R"(expect-scene Sandbox
expect-visible Joystick
wait 1
hold Vertical 1
press z
wait 26
press x
wait 1
press x
wait 1
press x
wait 8
press x
wait 2
release Vertical
)");
    GameRun r = box.Run("--headless --scene Sandbox --script " + script);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    const std::string& out = r.output;
    // In the order they happen along the way.
    size_t tired = out.find("Sandbox: tired"), swim = out.find("Sandbox: swim start"),
           ashore = out.find("Sandbox: swim end"), bite = out.find("Sandbox: bite hit Sheep"),
           died = out.find("Sandbox: Sheep died"), prop = out.find("Sandbox: prop exploded");
    ASSERT_NE(tired, std::string::npos) << out;
    ASSERT_NE(swim, std::string::npos) << out;
    ASSERT_NE(ashore, std::string::npos) << out;
    ASSERT_NE(bite, std::string::npos) << out;
    ASSERT_NE(died, std::string::npos) << out;
    ASSERT_NE(prop, std::string::npos) << out;
    EXPECT_LT(tired, swim);
    EXPECT_LT(swim, ashore);
    EXPECT_LT(ashore, bite);
    EXPECT_LT(died, prop);
    EXPECT_EQ(Count(out, "Sandbox: bite hit Sheep"), 3u);  // 40 a bite against 100 health
    EXPECT_EQ(Count(out, "Sandbox: prop exploded"), 1u);
    EXPECT_THAT(out, Not(HasSubstr("[error]")));
    EXPECT_THAT(out, Not(HasSubstr("[warning]")));
}

}  // namespace
