#include "platform/input/Screen.h"

#include <algorithm>

#include "platform/core/Application.h"

namespace eng {
namespace {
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
    if (State* s = CurrentState()) s->dpi = dpi > 0 ? dpi : State{}.dpi;
}

}  // namespace eng
