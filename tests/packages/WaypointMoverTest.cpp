// Waypoint movement: the three end-of-list modes and the events.
#include "PackagesTestSupport.h"
#include "platform/packages/WaypointMover.h"

using namespace pkgtest;

namespace {

using Waypoints = SceneFixture;

TEST_F(Waypoints, EndModesDecideTheOrderOfPointsReached) {
    // Loop jumps from point 2 straight to 0, while PingPong turns round at 2 and goes to 1 without
    // reporting the end twice. Once has only three points to report, so its run ends through
    // finished() and not through the count of seven.
    struct Case {
        WaypointMover::Mode mode;
        std::vector<int> want;  // first seven points reached
        bool finishes;
    } cases[] = {
        {WaypointMover::Mode::Loop, {0, 1, 2, 0, 1, 2, 0}, false},
        {WaypointMover::Mode::PingPong, {0, 1, 2, 1, 0, 1, 2}, false},
        {WaypointMover::Mode::Once, {0, 1, 2}, true},
    };
    for (const Case& c : cases) {
        std::vector<Ref<Transform>> points;
        for (int i = 0; i < 3; ++i) {
            GameObject* p = scene->CreateObject("wp");
            p->transform().SetPosition({static_cast<float>(i) * 2, 0, 0});
            points.emplace_back(&p->transform());
        }
        auto* mover = scene->CreateObject("mover")->AddComponent<WaypointMover>();
        mover->waypoints = points;
        mover->mode = c.mode;
        mover->speed = 4;  // 2 m apart: a point every 0.5 s
        std::vector<int> reached;
        int finished = 0;
        // The listeners hold references to locals of this pass, so the mover is destroyed before
        // the next case starts.
        mover->onWaypointReached.AddListener([&](int i) { reached.push_back(i); });
        mover->onFinished.AddListener([&] { ++finished; });
        while (reached.size() < 7 && app.time().time < 30 && !mover->finished()) app.Step();
        EXPECT_EQ(reached, c.want) << static_cast<int>(c.mode);
        EXPECT_EQ(finished, c.finishes ? 1 : 0);
        if (c.finishes) {
            // The last point is index 2 at 2 m spacing, so x = 4; the mover must stop exactly on
            // it.
            EXPECT_EQ(mover->transform().position(), Vec3(4, 0, 0));
        }
        Destroy(&mover->gameObject());
        for (auto& p : points) Destroy(&p->gameObject());
        app.Step();
    }
}

TEST_F(Waypoints, ADestroyedPointIsSkipped) {
    std::vector<GameObject*> pts;
    for (int i = 0; i < 3; ++i) {
        pts.push_back(scene->CreateObject("wp"));
        pts.back()->transform().SetPosition({0, 0, static_cast<float>(i + 1) * 3});
    }
    auto* mover = scene->CreateObject("mover")->AddComponent<WaypointMover>();
    for (auto* p : pts) mover->waypoints.emplace_back(&p->transform());
    mover->mode = WaypointMover::Mode::Once;
    mover->speed = 6;
    // Destroyed after it was added, so its entry stays in the list and the last point keeps index
    // 2.
    Destroy(pts[1]);
    std::vector<int> reached;
    mover->onWaypointReached.AddListener([&](int i) { reached.push_back(i); });
    // 120 frames are 2 s, enough for the 9 m to the last point, which take 1.5 s at speed 6.
    for (int i = 0; i < 120; ++i) app.Step();
    EXPECT_EQ(reached, (std::vector<int>{0, 2}));
    EXPECT_TRUE(mover->finished());
}

}  // namespace
