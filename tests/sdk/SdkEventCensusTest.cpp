// Subscriptions to the SDK stand-ins' events are counted for the soak's census: every way a
// list gains or loses callbacks keeps the count right, so a count that grows is a leak.
#include <gtest/gtest.h>

#include <memory>

#include "platform/sdk/SdkEvent.h"

TEST(SdkEventCensus, TheCountFollowsSubscribeClearCopyAndDestroy) {
    const long base = eng::LiveSubscriptions();
    auto now = [&] { return eng::LiveSubscriptions() - base; };
    {
        eng::SdkEvent<int> a;
        a += [](int) {};
        a += [](int) {};
        EXPECT_EQ(now(), 2);
        eng::SdkEvent<int> b = a;  // a copy holds its own subscriptions
        EXPECT_EQ(now(), 4);
        b.Clear();
        EXPECT_EQ(now(), 2);
        b += [](int) {};
        b = a;
        EXPECT_EQ(now(), 4);
        auto moved = std::make_unique<eng::SdkEvent<int>>(std::move(a));
        EXPECT_EQ(now(), 6) << "a moved list is copied: both keep and count their callbacks";
        moved.reset();
        EXPECT_EQ(now(), 4);
    }
    EXPECT_EQ(now(), 0);
}
