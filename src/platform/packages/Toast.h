#pragma once
// Short on-screen messages: ShowToast queues a text for some seconds of real time; one
// message shows at a time, the next one when it has run out. Every text is logged too.
// A ToastView puts the current message on screen.
#include <deque>
#include <optional>
#include <string>

#include "platform/core/EngineModule.h"

namespace eng {

class Application;

class Toast final : public EngineModule {
  public:
    struct Message {
        std::string text;
        float seconds = 0;
    };
    /// Length of a short toast, the usual one.
    static constexpr float kShort = 2.0f;
    static constexpr float kLong = 3.5f;

    static Toast& Get();
    static Toast& Of(Application& app);
    /// Queues `text` on the current application's toast for `seconds` of real time.
    static void ShowToast(std::string text, float seconds = kShort);

    void Show(std::string text, float seconds = kShort);
    /// The message on screen now, if any.
    const Message* current() const { return current_ ? &*current_ : nullptr; }
    /// Messages waiting behind the current one.
    size_t pendingCount() const { return queue_.size(); }

    /// Counts real time down (time scale 0 does not freeze a toast).
    void EarlyUpdate() override;

  private:
    void Advance(float realSeconds);
    void ShowNext();

    std::deque<Message> queue_;
    std::optional<Message> current_;
    float remaining_ = 0;
};

}  // namespace eng
