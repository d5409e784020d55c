/*
 * Keeps the surface state and the pending window request in the current Application's globals, so
 * the static methods hold no data themselves. Without an application, getters return the defaults
 * of a fresh State and setters do nothing. A window request leaves the stored surface size alone
 * and waits until it is taken.
 */
#include "platform/input/Screen.h"

#include <algorithm>
#include <utility>

#include "platform/core/Application.h"

namespace eng {
namespace {
struct PendingWindow {
    std::optional<Screen::WindowRequest> request;
};

Screen::State* CurrentState() {
    Application* app = Application::TryCurrent();
    return app ? &app->Global<Screen::State>() : nullptr;
}
}  // namespace

int Screen::width() {
    State* s = CurrentState();
    return s ? s->width : State{}.width;
}

int Screen::height() {
    State* s = CurrentState();
    return s ? s->height : State{}.height;
}

float Screen::dpi() {
    State* s = CurrentState();
    return s ? s->dpi : State{}.dpi;
}

void Screen::SetResolution(int width, int height) {
    if (State* s = CurrentState()) {
        s->width = std::max(1, width);
        s->height = std::max(1, height);
    }
}

void Screen::SetDpi(float dpi) {
    // Zero, negative and NaN densities all fail the comparison and restore the default 96.
    if (State* s = CurrentState()) s->dpi = dpi > 0 ? dpi : State{}.dpi;
}

bool Screen::desktopWindow() {
    State* s = CurrentState();
    return s && s->desktopWindow;
}

void Screen::SetDesktopWindow(bool on) {
    if (State* s = CurrentState()) s->desktopWindow = on;
}

void Screen::RequestWindow(const WindowRequest& request) {
    Application* app = Application::TryCurrent();
    if (!app) return;
    WindowRequest r = request;
    // A request for 100 x 9000 becomes 320 x 4320; fullscreen requests are clamped too.
    r.width = std::clamp(r.width, 320, 7680);
    r.height = std::clamp(r.height, 240, 4320);
    // Only one request is kept: a newer one replaces one not yet taken.
    app->Global<PendingWindow>().request = r;
}

std::optional<Screen::WindowRequest> Screen::TakeWindowRequest() {
    Application* app = Application::TryCurrent();
    if (!app) return std::nullopt;
    // The exchange empties the slot, so a second call returns nullopt until another request
    // arrives.
    return std::exchange(app->Global<PendingWindow>().request, std::nullopt);
}

}  // namespace eng
