/*
 * Plays the two steps of a review service locally: RequestReviewFlow issues a numbered ReviewInfo,
 * and LaunchReviewFlow spends it. Request answers and launch errors are parked in pending_ and
 * delivered by EarlyUpdate, so those callbacks do not run inside the call that caused them. A
 * successful launch keeps its callback in flowDone_ until CloseReview runs it. The panel is built
 * on the first successful launch and reused while it exists.
 */
#include "platform/packages/InAppReview.h"

#include <spdlog/spdlog.h>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/OverlayCanvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace eng {

namespace {

constexpr int kAboveEverything = 1000;
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Color kInk{0.15f, 0.15f, 0.2f, 1};

}  // namespace

std::string ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::ServiceUnavailable:
            return "ServiceUnavailable";
        case ReviewErrorCode::RequestFailed:
            return "RequestFailed";
        case ReviewErrorCode::LaunchFailed:
            return "LaunchFailed";
    }
    return "Unknown";
}

InAppReview& InAppReview::Of(Application& app) {
    return app.Module<InAppReview>();
}

void InAppReview::RequestReviewFlow(InfoCallback done) {
    ++requests_;
    spdlog::info("InAppReview: review information requested ({})", requests_);
    ReviewErrorCode error = requestError;
    std::optional<ReviewInfo> info;
    if (error == ReviewErrorCode::NoError) {
        // Ids start at 1, which leaves 0 to mean that nothing is usable. Newly issued information
        // replaces usable_, so an older ReviewInfo can no longer launch.
        info = ReviewInfo{++issued_};
        usable_ = info->id;
    }
    // The error and info are captured by value, so changing requestError before the answer is
    // delivered does not alter it.
    pending_ = [done = std::move(done), error, info] { done(error, info); };
}

void InAppReview::LaunchReviewFlow(const ReviewInfo& info, FlowCallback done) {
    ReviewErrorCode error = launchError;
    // After a launch with id 1, usable_ is 0 and a second launch with id 1 fails to match. The
    // separate test for 0 is needed because a default ReviewInfo would otherwise equal the spent
    // value.
    if (error == ReviewErrorCode::NoError && (info.id == 0 || info.id != usable_))
        error = ReviewErrorCode::LaunchFailed;  // information is good for one launch only
    if (error != ReviewErrorCode::NoError) {
        spdlog::info("InAppReview: review flow not shown ({})", ToString(error));
        pending_ = [done = std::move(done), error] { done(error); };
        return;
    }
    usable_ = 0;
    ++launches_;
    spdlog::info("InAppReview: review flow shown ({})", launches_);
    if (!panel_.Get()) BuildPanel();
    if (Text* t = line_.Get())
        t->SetText("Review request " + std::to_string(launches_) +
                   " recorded.\nOn a phone the store asks for your stars here.");
    if (GameObject* p = panel_.Get()) p->SetActive(true);
    flowDone_ = std::move(done);
}

void InAppReview::CloseReview() {
    if (GameObject* p = panel_.Get()) p->SetActive(false);
    if (!flowDone_) return;
    // The callback is moved out and the member cleared before the call, so it may launch another
    // flow without losing the new callback. A further close finds flowDone_ empty and returns.
    FlowCallback done = std::move(flowDone_);
    flowDone_ = nullptr;
    spdlog::info("InAppReview: review flow ended");
    done(ReviewErrorCode::NoError);
}

bool InAppReview::showing() const {
    GameObject* p = panel_.Get();
    return p && p->activeSelf();
}

void InAppReview::EarlyUpdate() {
    if (!pending_) return;
    // The slot is emptied before the answer runs: an answer that itself requests or launches can
    // park a new one, which waits for the following EarlyUpdate.
    std::function<void()> answer = std::move(pending_);
    pending_ = nullptr;
    answer();
}

void InAppReview::BuildPanel() {
    GameObject* root = CreateOverlayCanvas("InAppReview", kAboveEverything);
    if (!root) return;
    // Its parts go to the scene the root now lives in (kept across loads), as the root does.
    GameObject* dim = root->scene().CreateObject("InAppReviewPanel", &root->transform());
    dim->AddComponent<RectTransform>(RectSpec::Stretch());
    dim->AddComponent<Image>("")->SetColor({0, 0, 0, 0.55f});  // blocks clicks below
    GameObject* box =
        RectChild(dim->transform(), "InAppReviewBox", kMiddle, kMiddle, {0, 0}, {980, 520});
    box->AddComponent<Image>("panel")->SetColor({0.97f, 0.97f, 0.98f, 1});
    Transform& b = box->transform();
    TextChild(b, "InAppReviewTitle", kMiddle, kMiddle, {0, 170}, {900, 80}, 50, kInk,
              "Rate this game");
    // The star centres run from -240 to 240 in steps of 120, symmetric about the middle of the
    // box.
    for (int i = 0; i < 5; ++i)
        RectChild(b, "InAppReviewStar", kMiddle, kMiddle, {-240.0f + 120.0f * i, 50}, {100, 100})
            ->AddComponent<Image>("star")
            ->SetColor({0.75f, 0.75f, 0.78f, 1});
    line_ = TextChild(b, "InAppReviewText", kMiddle, kMiddle, {0, -65}, {900, 90}, 30, kInk);
    GameObject* close =
        RectChild(b, "InAppReviewCloseButton", kMiddle, kMiddle, {0, -175}, {320, 100});
    close->AddComponent<Image>("button")->SetColor({0.2f, 0.5f, 0.9f, 1});
    close->AddComponent<Button>()->onClick.AddListener(
        [] { InAppReview::Of(Application::Current()).CloseReview(); });
    TextChild(close->transform(), "InAppReviewCloseButtonText", kMiddle, kMiddle, {0, 0},
              {320, 100}, 40, {1, 1, 1, 1}, "CLOSE");
    panel_ = dim;
    // Starts hidden; LaunchReviewFlow sets the text first and then activates it.
    dim->SetActive(false);
}

}  // namespace eng
