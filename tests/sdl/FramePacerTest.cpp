#include <gtest/gtest.h>

#include "platform/backend/sdl/FramePacer.h"

namespace {

// A cap of 50 frames a second (20 ms): frames that end early wait for their moment, late
// ones wait for nothing, and one more than a frame late starts the schedule afresh.
TEST(FramePacer, EarlyFramesWaitLateOnesDoNotAndALongStallStartsAfresh) {
    struct Step {
        double end;  // when the frame ended, ms
        double wait;
        const char* what;
    } steps[] = {
        {0, 0, "the first frame sets the schedule"},
        {5, 15, "early: waits until 20"},
        {24, 16, "after its wait it was due at 40"},
        {90, 0, "30 ms past its moment at 60 (more than a frame): no wait, due again from 90"},
        {95, 15, "due at 110"},
        {140, 0, "10 ms past its moment at 130 (less than a frame): no wait"},
        {141, 9, "the schedule holds: due at 150"},
    };
    eng::FramePacer pacer;
    for (const Step& s : steps)
        EXPECT_NEAR(pacer.WaitAfter(s.end / 1000, 50) * 1000, s.wait, 1e-6) << s.what;
    EXPECT_EQ(pacer.WaitAfter(0.2, 0), 0) << "no cap";
    EXPECT_EQ(pacer.WaitAfter(0.3, 50), 0) << "the cap back: a schedule from now";
    EXPECT_NEAR(pacer.WaitAfter(0.301, 50), 0.019, 1e-9);
}

}  // namespace
