#include <SDL2/SDL.h>
#include <stb_image.h>

#include <filesystem>
#include <vector>

#include "SdlFixture.h"
#include "platform/backend/sdl/GlRenderer.h"
#include "platform/core/Component.h"
#include "platform/input/Screen.h"

namespace {

using namespace eng;

struct PauseProbe : Component {
    std::vector<bool>* seen = nullptr;
    void OnApplicationPause(bool paused) override { seen->push_back(paused); }
};

struct Png {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* At(int x, int y) const { return &rgb[(y * width + x) * 3]; }
};

Png Load(const std::filesystem::path& file) {
    Png p;
    int n = 0;
    unsigned char* data = stbi_load(file.string().c_str(), &p.width, &p.height, &n, 3);
    if (data) p.rgb.assign(data, data + p.width * p.height * 3);
    stbi_image_free(data);
    return p;
}

void PushWindowEvent(const SdlWindow& w, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = w.id();
    e.window.event = what;
    SDL_PushEvent(&e);
}

using Window = SdlFixture;

TEST_F(Window, ScreenFollowsTheDrawableAndAScreenshotHasItsSize) {
    int w = 0, h = 0;
    window->DrawableSize(&w, &h);
    EXPECT_EQ(Screen::width(), w);
    EXPECT_EQ(Screen::height(), h);
    runner->RunFrame();
    auto file = std::filesystem::temp_directory_path() / "sdl-window-test.png";
    std::string error;
    ASSERT_TRUE(runner->SaveScreenshot(file, &error)) << error;
    Png png = Load(file);
    std::filesystem::remove(file);
    EXPECT_EQ(png.width, w);
    EXPECT_EQ(png.height, h);
}

TEST_F(Window, FocusLossAndReturnAreThePauseMoments) {
    std::vector<bool> seen;
    scene().CreateObject("probe")->AddComponent<PauseProbe>()->seen = &seen;
    runner->RunFrame();
    PushWindowEvent(*window, SDL_WINDOWEVENT_FOCUS_LOST);
    runner->PumpEvents();
    EXPECT_EQ(seen, std::vector<bool>{true});
    PushWindowEvent(*window, SDL_WINDOWEVENT_FOCUS_LOST);  // no second pause
    PushWindowEvent(*window, SDL_WINDOWEVENT_FOCUS_GAINED);
    runner->PumpEvents();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(Window, RunStopsAtTheFrameLimitAndOnTheCloseButton) {
    EXPECT_EQ(runner->Run(RunLimits{-1, 3}), 0);
    EXPECT_EQ(app->time().frameCount, 3);
    PushWindowEvent(*window, SDL_WINDOWEVENT_CLOSE);
    runner->Run(RunLimits{});
    EXPECT_TRUE(app->quitRequested());
    EXPECT_EQ(app->time().frameCount, 3);
}

}  // namespace
