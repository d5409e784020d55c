// The connectivity check on a headless application: the machine is made offline with the
// same switch as --offline; nothing is sent anywhere (no ping address).
#include "promo/checkInternet.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/store/PlayerPrefs.h"

namespace {

struct Check : ::testing::Test {
    eng::Application app;
    eng::GameObject* panel = nullptr;
    checkInternet* check = nullptr;

    void SetUp() override {
        app.scenes().Register({"Test", [](eng::Scene&) {}});
        app.scenes().LoadSceneNow(0);
        panel = app.scenes().activeScene()->CreateObject("OfflinePanel");
        panel->SetActive(false);
    }

    void Begin(bool offline) {
        eng::Reachability::Of(app).SetOffline(offline);
        check = app.scenes().activeScene()->CreateObject("Check")->AddComponent<checkInternet>();
        check->PanelToShow = panel;
    }
    // Steps `seconds` of the virtual clock; the answer thread gets a moment each frame.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            app.Step();
            if (check->Running) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    bool Frozen() { return app.time().timeScale == 0; }
};

TEST_F(Check, OffByTheAbValueNeverFreezes) {
    eng::PlayerPrefs::SetInt("ABTestingRecieved", 1);
    eng::PlayerPrefs::SetInt("CheckInternet", 0);
    Begin(true);
    Run(30);
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(check->Running);
}

TEST_F(Check, OfflineFreezesAfterTheFirstWaitAndRetryResumesOnceBack) {
    Begin(true);
    Run(4.5);
    EXPECT_FALSE(Frozen()) << "not before the first 5 s";
    Run(1.5);
    ASSERT_TRUE(Frozen());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(check->IsNetConnected());

    // Still offline: the first press checks, the second is ignored, the panel stays.
    check->Retry();
    EXPECT_TRUE(check->retryClicked);
    check->Retry();
    Run(1);
    EXPECT_TRUE(Frozen());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(check->retryClicked);

    eng::Reachability::Of(app).SetOffline(false);
    Run(20);
    EXPECT_TRUE(Frozen()) << "no check runs until Retry";
    check->Retry();
    Run(1);
    if (eng::Reachability::FromInterfacesAndRoutes() == eng::NetworkReachability::NotReachable)
        GTEST_SKIP() << "this machine has no routed interface";
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(check->IsNetConnected());
}

TEST_F(Check, OnlineChecksLeaveAPauseOrSlowMotionAlone) {
    if (eng::Reachability::FromInterfacesAndRoutes() == eng::NetworkReachability::NotReachable)
        GTEST_SKIP() << "this machine has no routed interface";
    Begin(false);
    Run(1);
    app.time().timeScale = 0.3f;  // slow motion in progress
    Run(30);
    EXPECT_FLOAT_EQ(app.time().timeScale, 0.3f);
    EXPECT_TRUE(check->Running);
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
