#include "platform/render/RenderSettings.h"

#include "platform/core/Application.h"

namespace eng {

RenderSettings& RenderSettings::Current() {
    if (Application* app = Application::TryCurrent()) return app->Global<RenderSettings>();
    static RenderSettings detached;  // no application: a scratch copy nobody draws
    return detached;
}

void RenderSettings::Reset() {
    Current() = RenderSettings{};
}

}  // namespace eng
