/*
 * Checks the SDL window runner against a real window: drawable size, screenshots, exit codes and
 * window events. Events are pushed into SDL's own queue and take effect only when the runner pumps
 * them, through PumpEvents or Run. Components added to the fixture's scene act as probes,
 * recording pause callbacks or asking the app to quit.
 */
#include <SDL2/SDL.h>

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

// The window id must be filled in, as SDL window events name their target by id and a zeroed event
// would name none.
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
    Png png = Shoot();
    EXPECT_EQ(png.width, w);
    EXPECT_EQ(png.height, h);
}

TEST_F(Window, AResizeReachesScreenAndTheNextScreenshot) {
    int before = 0, w = 0, h = 0;
    window->DrawableSize(&before, &h);
    SDL_SetWindowSize(window->handle(), 200, 90);
    window->DrawableSize(&w, &h);
    // Without a real change of width the later comparisons would also pass on stale sizes, so the
    // test stops here.
    ASSERT_NE(w, before) << "the window did not resize here";
    Png png = Shoot();
    EXPECT_EQ(Screen::width(), w);
    EXPECT_EQ(Screen::height(), h);
    EXPECT_EQ(png.width, w);
    EXPECT_EQ(png.height, h);
}

TEST_F(Window, RunInWindowWritesTheLastFrameAndReturnsTheExitCode) {
    struct QuitAt : Component {
        void Update() override {
            // Quitting in the frame numbered 5 must leave the count at 5, so no further frame runs
            // after the request.
            if (App().time().frameCount == 5) App().Quit(3);
        }
    };
    scene().CreateObject("quitter")->AddComponent<QuitAt>();
    WindowConfig cfg;
    cfg.width = 96;
    cfg.height = 64;
    cfg.hidden = true;
    auto file = std::filesystem::temp_directory_path() / "sdl-run-in-window.png";
    std::string error;
    EXPECT_EQ(WindowRunner::RunInWindow(*app, cfg, RunLimits{}, nullptr, file, &error), 3) << error;
    EXPECT_EQ(app->time().frameCount, 5);
    int w = 0, h = 0, n = 0;
    EXPECT_TRUE(stbi_info(file.string().c_str(), &w, &h, &n));
    EXPECT_EQ(w, 96);
    std::filesystem::remove(file);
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
    // No frame limit applies here, so only the queued close event can end this call. The count
    // stays at 3 because the event is handled before another frame starts.
    runner->Run(RunLimits{});
    EXPECT_TRUE(app->quitRequested());
    EXPECT_EQ(app->time().frameCount, 3);
}

}  // namespace
