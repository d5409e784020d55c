/*
 * Show appends to a queue and starts the message at once if none is up; EarlyUpdate counts the
 * current one down and ShowNext replaces or clears it.
 */
#include "platform/packages/Toast.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/core/Application.h"

namespace eng {

Toast& Toast::Get() {
    return Of(Application::Current());
}
Toast& Toast::Of(Application& app) {
    return app.Module<Toast>();
}
void Toast::ShowToast(std::string text, float seconds) {
    Get().Show(std::move(text), seconds);
}

void Toast::Show(std::string text, float seconds) {
    spdlog::info("Toast: {}", text);
    // The floor of 0.1 s gives a zero or negative duration a brief showing.
    queue_.push_back({std::move(text), std::max(0.1f, seconds)});
    if (!current_) ShowNext();
}

void Toast::EarlyUpdate() {
    Application* app = Application::TryCurrent();
    if (app) Advance(app->time().unscaledDeltaTime);
}

void Toast::Advance(float realSeconds) {
    if (!current_) return;
    remaining_ -= realSeconds;
    if (remaining_ <= 0) ShowNext();
}

void Toast::ShowNext() {
    if (queue_.empty()) {
        current_.reset();
        remaining_ = 0;
        return;
    }
    current_ = std::move(queue_.front());
    queue_.pop_front();
    // Time overrun by the previous message is not carried over, so one long frame ends at most one
    // message.
    remaining_ = current_->seconds;
}

}  // namespace eng
