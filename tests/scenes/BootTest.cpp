#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "RunGame.h"
#include "platform/core/Application.h"
#include "platform/packages/Toast.h"
#include "platform/packages/Vibration.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/QualitySettings.h"
#include "platform/store/PlayerPrefs.h"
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

// A disk that fills during play: the first failed write tells the player on screen, once;
// the value written before is still there.
TEST(Boot, AProfileWriteThatFailsSaysSoOnce) {
    GameSandbox box;
    eng::Application app;
    ASSERT_TRUE(BootGame(app, GameOptions{box.dir(), ""}));
    PrefsManager::SetCoinsValue(100);
    {
        // A file size limit of 0 fails every write as a full disk does.
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved;
        none.rlim_cur = 0;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
        PrefsManager::SetCoinsValue(200);
        PrefsManager::SetCurrentLevel(4);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    }
    const eng::Toast& toast = eng::Toast::Get();
    ASSERT_NE(toast.current(), nullptr);
    EXPECT_THAT(toast.current()->text, ::testing::StartsWith(std::string(kProfileWriteFailedToast) +
                                                             "writing key \"COINSEARNED\" failed"));
    EXPECT_EQ(toast.pendingCount(), 0u);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 100);
}

// A first start on a software rasteriser stores the low level; a stored choice and a hardware
// driver are left alone; headless runs (no device) apply the stored level.
TEST(Boot, QualityLevelFitsTheGraphicsDevice) {
    struct Case {
        const char* renderer;  // null: headless, no device
        int stored;            // -1: the player has chosen nothing
        int applied;
        int storedAfter;  // -1: still nothing stored
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", -1, kSoftwareRendererQuality,
         kSoftwareRendererQuality},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 6, 6, 6},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", -1, 6, -1},
        {nullptr, -1, 6, -1},
        {nullptr, 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.renderer ? c.renderer : "headless");
        GameSandbox box;
        eng::Application app;
        if (c.renderer) eng::GraphicsDevice::Set(app, c.renderer, "vendor");
        eng::PlayerPrefs::Open(ProfileFile(box.dir()));
        if (c.stored >= 0) PrefsManager::SetGameQuality(c.stored);
        ASSERT_TRUE(BootGame(app, GameOptions{box.dir(), ""}));
        EXPECT_EQ(eng::QualitySettings::GetQualityLevel(), c.applied);
        EXPECT_EQ(eng::PlayerPrefs::HasKey(PrefsManager::gameQuality), c.storedAfter >= 0);
        if (c.storedAfter >= 0) {
            EXPECT_EQ(PrefsManager::GetGameQuality(), c.storedAfter);
        }
    }
}

TEST(Boot, SoftwareRasterisersAreRecognised) {
    for (const char* name : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Google SwiftShader",
                             "Software Rasterizer"})
        EXPECT_TRUE(eng::GraphicsDevice::IsSoftwareRenderer(name)) << name;
    for (const char* name :
         {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce GTX 1060/PCIe/SSE2", ""})
        EXPECT_FALSE(eng::GraphicsDevice::IsSoftwareRenderer(name)) << name;
}

}  // namespace
