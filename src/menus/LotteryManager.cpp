/*
 * Runs one lottery turn as a chain of delayed steps: SpinLottery draws the tile and starts the
 * slide, the tween's completion calls OnFinished, and a second later GiveRewardByIndex awards what
 * was drawn. rewardIndex carries the tile through the chain, and the video and close buttons stay
 * disabled until RewardCoins, so the video button cannot start a second draw meanwhile. Items are
 * given in Award, coins in the panel's Pay.
 */
#include "menus/LotteryManager.h"

#include <spdlog/spdlog.h>

#include "ads/firebasecall.h"
#include "menus/VideoRequest.h"
#include "platform/anim/Tween.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/InstanceSlot.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "profile/PrefsManager.h"

namespace {

void Show(const eng::Ref<eng::GameObject>& ref, bool on) {
    if (eng::GameObject* go = ref.Get()) go->SetActive(on);
}

}  // namespace

LotteryManager* LotteryManager::instance() {
    return eng::InstanceSlot<LotteryManager>::Get();
}

int LotteryManager::FirstTimeLottery() {
    return PrefsManager::Get(PrefsManager::FirstTimeLottery);
}

void LotteryManager::FirstTimeLottery(int value) {
    prizes::StoreFreeTurn(PrefsManager::FirstTimeLottery, value);
}

void LotteryManager::Awake() {
    eng::InstanceSlot<LotteryManager>::Set(this);
    Show(freeLotteryBtn, FirstTimeLottery() == 0);
}

void LotteryManager::OnEnable() {
    SetStrip({0, 0});
}

void LotteryManager::FreeLotteryFn() {
    // The flag is stored before the draw, so closing the game during the slide does not bring the
    // free turn back.
    FirstTimeLottery(1);
    Show(freeLotteryBtn, false);
    SpinLottery();
}

void LotteryManager::SpinLotteryByVideo() {
    video::Request(kVideoCode, "Lottery");
}

int LotteryManager::Probability() {
    rewardIndex = prizes::DrawKey(App().random(), kPrizes);
    return rewardIndex;
}

void LotteryManager::SpinLottery() {
    int p = Probability();
    if (eng::GameObject* strip = spinParent.Get()) {
        // Every draw slides from the strip's beginning, not from the last stop.
        eng::Tween::Cancel(*strip);
        SetStrip({0, 0});
        // The tween's callbacks run on later frames, so they hold Refs and test them instead of
        // keeping raw pointers.
        eng::Ref<eng::RectTransform> rt = strip->GetComponent<eng::RectTransform>();
        eng::Ref<LotteryManager> self(this);
        // The strip moves left by whole tiles: tile 23 ends at x = -243 * 23 = -5589.
        eng::Tween::AnchoredPosition(
            *strip, [rt] { return rt.Get() ? rt.Get()->anchoredPosition() : eng::Vec2{}; },
            [rt](eng::Vec2 v) {
                if (eng::RectTransform* r = rt.Get()) r->SetAnchoredPosition(v);
            },
            {-kTileWidth * static_cast<float>(p), 0}, slideSeconds, slideEase)
            .OnComplete([self] {
                if (LotteryManager* m = self.Get()) m->OnFinished();
            });
    }
    SetButtons(false);
    firebasecall::Event("Rewarded_AD", "Lottery", "Shown");
}

void LotteryManager::OnFinished() {
    Show(coinsAnim, true);
    Invoke(&LotteryManager::GiveRewardByIndex, 1.0f);
}

int LotteryManager::PrizeAt(int tile) {
    for (size_t i = 0; i < kPrizes.size(); ++i)
        if (kPrizes[i].key == tile) return static_cast<int>(i);
    return -1;
}

const prizes::Prize& LotteryManager::TilePrize(int tile) {
    int n = static_cast<int>(kPrizes.size());
    // Adding n after the first remainder keeps the index in 0..5 even left of tile 20: tile 19
    // gives -1, then 5, the 1-coin row; tile 26 gives 0, the crocodile.
    int first = kPrizes[0].key;
    int i = ((tile - first) % n + n) % n;
    return kPrizes[static_cast<size_t>(i)].prize;
}

void LotteryManager::GiveRewardByIndex() {
    int row = PrizeAt(rewardIndex);
    // A rewardIndex that is no key of the table, such as the initial 0, pays nothing.
    if (row < 0) return;
    const prizes::Prize& prize = kPrizes[static_cast<size_t>(row)].prize;
    spdlog::info("lottery: stopped on tile {}, prize {}", rewardIndex, prizes::Describe(prize));
    RewardCoins(prizes::Award(prize, isPlayer, isGlasses, isNeckband));
}

void LotteryManager::RewardCoins(int awardCoins) {
    SetButtons(true);
    Show(coinsAnim, false);
    prizePanel.Pay(isPlayer, isGlasses, isNeckband, awardCoins);
}

void LotteryManager::SetStrip(eng::Vec2 position) {
    eng::GameObject* strip = spinParent.Get();
    auto* rt = strip ? strip->GetComponent<eng::RectTransform>() : nullptr;
    if (rt) rt->SetAnchoredPosition(position);
}

void LotteryManager::SetButtons(bool on) {
    if (eng::Button* b = videoBtn.Get()) b->SetInteractable(on);
    if (eng::Button* b = closeBtn.Get()) b->SetInteractable(on);
}
