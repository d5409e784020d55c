// Work posted from other threads runs on the main thread, in order, only when the frame
// reaches its drain point; a call that posts again waits for the next frame.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/core/Application.h"
#include "platform/sdk/MainThreadQueue.h"

TEST(MainThreadQueue, RunsPostedWorkOnTheMainThreadInOrderAtTheNextFrame) {
    eng::Application app;
    auto& q = eng::MainThreadQueue::Of(app);
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::thread worker([&] {
        EXPECT_FALSE(q.OnMainThread());
        for (int i = 0; i < 3; ++i)
            q.Post([&, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
    });
    worker.join();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(q.Pending(), 3u);
    app.Step();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());

    q.Post([&] { q.Post([&] { order.push_back(9); }); });
    app.Step();
    EXPECT_EQ(order.size(), 3u);
    app.Step();
    EXPECT_EQ(order.back(), 9);
}
