#pragma once
// Stand-in for the platform's in-app review service. A request for review information is
// answered on a later frame (main thread); launching the review flow with it opens our own
// review panel above everything ("InAppReviewPanel": a title, a line that says the request
// was recorded, "InAppReviewCloseButton"), and the flow ends when the player closes it.
// Every request and launch is counted and logged ("InAppReview: ..."), so tests and players
// can see that the game asked. Failures can be set up front to try the game's error paths.
#include <functional>
#include <optional>
#include <string>

#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"

namespace eng {

class Application;
class GameObject;
class Text;

enum class ReviewErrorCode { NoError, ServiceUnavailable, RequestFailed, LaunchFailed };
/// The code's name, as the error events carry it.
std::string ToString(ReviewErrorCode code);

/// The review information a request returns; only valid for one launch.
struct ReviewInfo {
    int id = 0;
};

class InAppReview final : public EngineModule {
  public:
    using InfoCallback = std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)>;
    using FlowCallback = std::function<void(ReviewErrorCode)>;

    /// The service of `app`, created on first use.
    static InAppReview& Of(Application& app);

    /// Asks for review information; `done` runs on the next frame.
    void RequestReviewFlow(InfoCallback done);
    /// Shows the review panel for `info` (once per info); `done` runs when it is closed, or
    /// on the next frame with an error.
    void LaunchReviewFlow(const ReviewInfo& info, FlowCallback done);
    /// Closes the panel (its close button).
    void CloseReview();

    /// Failures the next requests or launches report (NoError: none).
    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;

    int requests() const { return requests_; }
    int launches() const { return launches_; }
    bool showing() const;

    void EarlyUpdate() override;

  private:
    void BuildPanel();

    std::function<void()> pending_;  // the answer due on the next frame
    FlowCallback flowDone_;
    int requests_ = 0;
    int launches_ = 0;
    int issued_ = 0;  // ids of issued information
    int usable_ = 0;  // the id a launch may use
    Ref<GameObject> panel_;
    Ref<Text> line_;
};

}  // namespace eng
