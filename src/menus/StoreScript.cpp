#include "menus/StoreScript.h"

#include "ads/Data_Vesk.h"
#include "ads/RewardedAdsController.h"
#include "platform/core/InstanceSlot.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"

namespace {

void SetText(const eng::Ref<eng::Text>& ref, const std::string& text) {
    if (eng::Text* t = ref.Get()) t->SetText(text);
}

template <class T>
const T* At(const std::vector<T>& list, int no) {
    size_t i = static_cast<size_t>(no - 1);
    return no >= 1 && i < list.size() ? &list[i] : nullptr;
}

}  // namespace

StoreScript* StoreScript::instance() {
    return eng::InstanceSlot<StoreScript>::Get();
}

void StoreScript::Awake() {
    // Set before the first video can be asked for, even if the store shows later.
    eng::InstanceSlot<StoreScript>::Set(this);
}

// The rows are filled each time the store shows, so they are right on its first frame.
void StoreScript::OnEnable() {
    ShowBalance();
    for (nextvideoNo = 1; IsOffer(nextvideoNo); ++nextvideoNo)
        if (const auto* t = At(watchvideoCount, nextvideoNo)) SetText(*t, Progress(nextvideoNo));
    for (int no = 1; no <= static_cast<int>(reward.size()); ++no)
        if (const auto* t = At(rewardText, no)) SetText(*t, std::to_string(reward[no - 1]));
}

void StoreScript::Update() {
    SetText(money, std::to_string(PrefsManager::GetCoinsValue()));
}

void StoreScript::ShowRewardedAd(int no) {
    CurrentVideoNo = no;
    Data_Vesk::AdType() = kVideoCode;
    RewardedAdsController::ShowRewardedAd();
}

void StoreScript::WatchStatus() {
    int n = CurrentVideoNo;
    if (!IsOffer(n)) return;  // no offer button was pressed in this store
    int count = PrefsManager::Get(PrefsManager::GetWatchVideo, n) + 1;
    // ">=": a row whose count is already past a smaller need (new content) still pays.
    if (count >= numberOfvideo[static_cast<size_t>(n - 1)]) {
        if (const int* coins = At(reward, n))
            PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() + *coins);
        count = 0;
    }
    PrefsManager::Set(PrefsManager::GetWatchVideo, n, count);
    if (const auto* t = At(watchvideoCount, n)) SetText(*t, Progress(n));
    ShowBalance();
}

std::string StoreScript::Progress(int no) const {
    const int* needed = At(numberOfvideo, no);
    int count = PrefsManager::Get(PrefsManager::GetWatchVideo, no);
    return std::to_string(count) + " / " + std::to_string(needed ? *needed : 0);
}

void StoreScript::ShowBalance() {
    std::string coins = std::to_string(PrefsManager::GetCoinsValue());
    SetText(money, coins);
    SetText(cashtext, coins);
}
