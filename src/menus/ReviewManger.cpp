#include "menus/ReviewManger.h"

#include <memory>
#include <optional>

#include "ads/AdsManager.h"
#include "ads/firebasecall.h"
#include "platform/core/Application.h"
#include "platform/packages/InAppReview.h"
#include "platform/time/Routine.h"

namespace {

// What an answer of the service left for the routine; shared, since the answer may come
// after the routine has stopped.
struct Answer {
    bool arrived = false;
    eng::ReviewErrorCode error = eng::ReviewErrorCode::NoError;
    std::optional<eng::ReviewInfo> info;
};

}  // namespace

void ReviewManger::Start() {
    // Coming back from the review is not a return from the background: no app-open advert.
    AdsManager::IsAdShowing() = true;
    StartCoroutine(RequestReview());
}

eng::Routine ReviewManger::RequestReview() {
    eng::InAppReview& service = eng::InAppReview::Of(App());
    auto request = std::make_shared<Answer>();
    service.RequestReviewFlow([request](eng::ReviewErrorCode e, std::optional<eng::ReviewInfo> i) {
        *request = {true, e, i};
    });
    // Named waits: this compiler mishandles a lambda's temporary inside a co_await.
    eng::WaitUntil answered{[request] { return request->arrived; }};
    co_await answered;
    if (request->error != eng::ReviewErrorCode::NoError || !request->info) {
        firebasecall::Event("RateUs_Error_" + eng::ToString(request->error));
        co_return;
    }
    auto flow = std::make_shared<Answer>();
    eng::ReviewInfo info = *request->info;
    request->info.reset();  // the information serves one launch
    service.LaunchReviewFlow(info, [flow](eng::ReviewErrorCode e) { *flow = {true, e, {}}; });
    eng::WaitUntil ended{[flow] { return flow->arrived; }};
    co_await ended;
    if (flow->error != eng::ReviewErrorCode::NoError)
        firebasecall::Event("RateUs_Error_Lunch_" + eng::ToString(flow->error));
}
