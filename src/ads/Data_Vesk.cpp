/*
 * Holds the pending rewarded-video request and pays it once the advert is reported as watched.
 * Payment runs in a fixed order: the analytics line, coins for the codes paid here, the listeners,
 * then the first matching row of the handler table. The request and the listeners belong to the
 * current application, while the table is shared by the process. The level-end reports record a
 * parameter list and return that same list.
 */
#include "ads/Data_Vesk.h"

#include <spdlog/spdlog.h>

#include "ads/RewardCodes.h"
#include "ads/firebasecall.h"
#include "platform/core/Application.h"
#include "platform/core/Template.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "profile/PrefsManager.h"

namespace {

struct Pending {
    int adType = 0;
    int id = 0;
    std::vector<std::function<void()>> onRewardedUser;
};

Pending& State() {
    return eng::Application::Current().Global<Pending>();
}

// The table holds stateless functions that look their receivers up when they run, so one
// copy serves every application of the process.
std::vector<Data_Vesk::RewardHandler>& Table() {
    static std::vector<Data_Vesk::RewardHandler> table;
    return table;
}

constexpr int kVideoCoins = 1000;

}  // namespace

int& Data_Vesk::AdType() {
    return State().adType;
}

int& Data_Vesk::ID() {
    return State().id;
}

std::vector<std::function<void()>>& Data_Vesk::OnRewardedUser() {
    return State().onRewardedUser;
}

// A pay handler must not call this: RewardedAdWatched is still walking the table then, and reads
// the row's doneEvent after pay returns.
void Data_Vesk::SetRewardHandlers(std::vector<RewardHandler> table) {
    Table() = std::move(table);
}

void Data_Vesk::RewardedAdWatched() {
    int code = AdType();
    // One line per payment, so a log can show that no advert paid twice.
    eng::AnalyticsRecorder::Current().Design("RewardPaid", {{"code", std::to_string(code)}});
    // A balance of 500 becomes 1500. There is no return here, so a table row with one of these
    // codes would pay on top of the coins.
    if (code == reward::Coins2 || code == reward::Coins3 || code == reward::CoinsAndRewardedUser)
        PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() + kVideoCoins);
    if (code == reward::CoinsAndRewardedUser) {
        auto listeners = OnRewardedUser();  // a listener may unsubscribe
        for (auto& fn : listeners) fn();
    }
    // Read again because a listener can store a new code through AdType(); the table pays the code
    // that stands now.
    code = AdType();
    for (const RewardHandler& h : Table()) {
        // The first matching row ends the search, so a later duplicate never runs, and a code
        // without a row pays nothing here.
        if (h.code != code) continue;
        if (h.pay) h.pay();
        if (h.doneEvent) firebasecall::Event(h.doneEvent);
        return;
    }
}

void Data_Vesk::Start() {
    eng::DontDestroyOnLoad(gameObject());
}

Data_Vesk::Params Data_Vesk::SendCompleteEvent(int currentLevel, int currentCoin,
                                               int currentPlayer) {
    Params p{{"LevelNo", "Level " + std::to_string(currentLevel)},
             {"Score", std::to_string(currentCoin)},
             {"Crocodile Index", std::to_string(currentPlayer)}};
    eng::AnalyticsRecorder::Current().Design("SendCompleteEvent", p);
    return p;
}

Data_Vesk::Params Data_Vesk::SendFailEvent(int currentLevel, int currentCoin,
                                           const std::string& levelFailReason) {
    Params p{{"LevelNo", "Level " + std::to_string(currentLevel)},
             {"Score", std::to_string(currentCoin)},
             {"Reason", levelFailReason}};
    eng::AnalyticsRecorder::Current().Design("SendFailEvent", p);
    return p;
}

void Data_Vesk::SendExcaptionName(const std::string& PlaceName, const std::string& Name) {
    eng::AnalyticsRecorder::Current().Design("Excaption", {{PlaceName, Name}});
}

void Data_Vesk::SendImpressionName(const std::string& AdType, const std::string& Status) {
    spdlog::debug("{} {}", AdType, Status);
}
