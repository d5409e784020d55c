#include <gtest/gtest.h>

#include "RunGame.h"
#include "platform/core/Application.h"
#include "platform/packages/Vibration.h"
#include "profile/PrefsManager.h"
#include "scenes/GameBoot.h"

namespace {

TEST(Boot, HapticsFollowTheProfilesVibrationSetting) {
    GameSandbox box;
    eng::Application app;
    ASSERT_TRUE(BootGame(app, GameOptions{box.dir(), ""}));
    auto& vibration = eng::Vibration::Get();
    vibration.Vibrate();
    PrefsManager::SetVibration(0);
    vibration.Vibrate();
    vibration.Vibrate();
    PrefsManager::SetVibration(1);
    vibration.Vibrate();
    EXPECT_EQ(vibration.deliveredCount(), 2);
    EXPECT_EQ(vibration.droppedCount(), 2);
}

}  // namespace
