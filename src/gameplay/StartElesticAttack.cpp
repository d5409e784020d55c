// Accessories, contacts of the crocodile's trigger volume and the small operations that
// animations and buttons call.
#include "gameplay/StartElesticAttack.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "ads/Data_Vesk.h"
#include "ads/RewardCodes.h"
#include "ads/RewardedAdsController.h"
#include "gameplay/ExplosionObjectType.h"
#include "gameplay/GameModes.h"
#include "gameplay/LevelManger.h"
#include "gameplay/PredatorInput.h"
#include "gameplay/TryAnimalForVideo.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/packages/AnimalController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "profile/PrefsManager.h"
#include "session/UIManagerObject.h"

namespace {
constexpr int kTryAnimalAdType = reward::TryAnimal;
constexpr float kFoodPulseSeconds = 0.2f;
constexpr float kLooseExplodableSeconds = 5;

void PlayOneShot(eng::GameObject& go, const eng::AudioClipPtr& clip) {
    if (auto* source = go.GetComponent<eng::AudioSource>(); source && clip)
        source->PlayOneShot(clip);
}

// Wall-clock task of the scene: the crocodile may be gone when the second is over.
eng::Routine CelebrateAfterOneSecond(eng::Ref<StartElesticAttack> predator) {
    // The wait is given in milliseconds, and the Ref is resolved only afterwards: a pointer taken
    // before it could dangle by then.
    co_await eng::Delay{1000};
    StartElesticAttack* p = predator.Get();
    if (!p) co_return;
    if (eng::GameObject* fx = p->CompleteEffect.Get()) fx->SetActive(true);
    if (eng::Animation* anim = p->scaleUpAnim.Get()) anim->Play();
}
}  // namespace

PredatorInput* StartElesticAttack::input() const {
    return GetComponent<PredatorInput>();
}

eng::AnimalController* StartElesticAttack::animal() const {
    return GetComponent<eng::AnimalController>();
}

// --- first frame and every frame ---

void StartElesticAttack::Start() {
    ShowAccessory(glasses, PrefsManager::CurrentGlasses());
    ShowAccessory(neckBands, PrefsManager::CurrentNeckBand());
}

// Shows accessory `selected` and hides the rest; accessory k is entry k-1. With three models and
// selected 2, the pass k = 2 hides all three and then shows models[1]. 0 hides everything, while a
// number above the size of the list matches no pass and leaves the models as they are.
void StartElesticAttack::ShowAccessory(const std::vector<eng::Ref<eng::GameObject>>& models,
                                       int selected) {
    auto hideAll = [&] {
        for (const auto& m : models)
            if (eng::GameObject* go = m.Get()) go->SetActive(false);
    };
    for (int k = 1; k <= static_cast<int>(models.size()); ++k) {
        if (k == selected) {
            hideAll();
            if (eng::GameObject* go = models[static_cast<size_t>(k - 1)].Get()) go->SetActive(true);
        } else if (selected == 0) {
            hideAll();
        }
    }
}

void StartElesticAttack::Update() {
    // The food pulse is copied every frame, so isAttack follows isAttackEatAble and falls back to
    // false once MakeFalse has run.
    if (PredatorInput* in = input()) in->isAttack = isAttackEatAble;
    StepAbilityGauges();
}

// --- contacts ---

void StartElesticAttack::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject& go = other.gameObject();
    if (other.transform().IsChildOf(transform())) return;  // the crocodile's own volumes
    // This stands before every reaction below, so that one thing touched by several of the
    // crocodile's colliders pays or triggers a bite once in a step.
    if (!FirstReportThisStep(other)) return;
    if (go.CompareTag("TryAnimal")) TryAnimalContact(go);
    if (go.CompareTag(Explodetag)) ExplodableContact(go);
    if (go.CompareTag(EatAbleTag) || go.CompareTag(HealthIncrease) || go.CompareTag(EatAbleAnimal))
        FoodContact(&go);
    // A boat makes the crocodile bite without becoming its food: null leaves dummyTarget as it
    // was.
    if (go.CompareTag(ExplodeBoattag)) FoodContact(nullptr);
    if (go.CompareTag("coin")) CoinContact(go);
    if (go.CompareTag("lootboxcoin") && go.activeInHierarchy()) {
        if (LevelManger* lm = LevelManger::instance()) lm->AddCoins(100);
    }
}

bool StartElesticAttack::FirstReportThisStep(const eng::Collider& other) {
    // Every collider of the crocodile's body reports what it touches, so the same thing can
    // arrive once per collider in one physics step.
    double step = App().time().fixedTime;
    // fixedTime keeps one value throughout a physics step, so a different value means a new step
    // and the ids of the old one can go. The initial -1 is no step's time, which makes the first
    // contact open a fresh list.
    if (step != reportedStep_) {
        reportedStep_ = step;
        reportedThisStep_.clear();
    }
    for (eng::ObjectId id : reportedThisStep_)
        if (id == other.Id()) return false;
    reportedThisStep_.push_back(other.Id());
    return true;
}

void StartElesticAttack::OnTriggerExit(eng::Collider& other) {
    if (!other.gameObject().CompareTag("TryAnimal")) return;
    if (eng::GameObject* b = VideoButton.Get()) b->SetActive(false);
}

void StartElesticAttack::TryAnimalContact(eng::GameObject& zone) {
    Data_Vesk::AdType() = kTryAnimalAdType;
    if (auto* tryAnimal = zone.GetComponent<TryAnimalForVideo>()) Data_Vesk::ID() = tryAnimal->Id;
    if (eng::GameObject* b = VideoButton.Get()) b->SetActive(true);
}

// Outside destruction mode the thing is only knocked loose. In destruction mode nothing is done to
// it here; on level 1 an object with an ExplosionObjectType brings up the attack tutorial.
void StartElesticAttack::ExplodableContact(eng::GameObject& other) {
    // A body that already exists is merely released from kinematic; an object without one gets a
    // new Rigidbody, so that physics can move it. Either way the object is destroyed after 5
    // seconds.
    if (!gamemode::IsDestruction()) {
        // Knocked loose: it tumbles away and is cleared up later.
        if (auto* rb = other.GetComponent<eng::Rigidbody>())
            rb->SetIsKinematic(false);
        else
            other.AddComponent<eng::Rigidbody>();
        eng::Destroy(&other, kLooseExplodableSeconds);
        return;
    }
    if (!other.GetComponent<ExplosionObjectType>() || PrefsManager::GetCurrentLevel() != 1) return;
    if (UIManagerObject* ui = UIManagerObject::instance()) ui->ShowAttackTutorial(true);
}

// Raises the bite flag, which Update hands to PredatorInput, and schedules MakeFalse to lower it
// 0.2 s later. `food` becomes the victim EatAbleObjects takes when it is called without one; null
// keeps the earlier one.
void StartElesticAttack::FoodContact(eng::GameObject* food) {
    isAttackEatAble = true;
    Invoke(&StartElesticAttack::MakeFalse, kFoodPulseSeconds);
    if (food) dummyTarget = food;
}

void StartElesticAttack::CoinContact(eng::GameObject& coin) {
    // The body and the trigger volume may both report the same coin in one step.
    if (!coin.activeInHierarchy()) return;
    // Switched off before the payment: a second report then fails the activeInHierarchy test
    // above, and the coin pays its 50 once.
    coin.SetActive(false);
    if (eng::GameObject* fx = coinEffect.Get()) {
        fx->SetActive(true);
        if (auto* particles = fx->GetComponent<eng::ParticleSystem>()) particles->Play();
        if (auto* sound = fx->GetComponent<eng::AudioSource>()) sound->Play();
    }
    if (LevelManger* lm = LevelManger::instance()) lm->AddCoins(kCoinValue);
}

// --- small operations ---

void StartElesticAttack::MakeFalse() {
    isAttackEatAble = false;
}

void StartElesticAttack::MakeAnimationFalse() {
    if (auto* an = gameObject().GetComponentInChildren<eng::Animator>(true))
        an->SetBool("LongBite", false);
    if (eng::Transform* victim = transformNew.Get()) eng::Destroy(&victim->gameObject(), 0.5f);
}

void StartElesticAttack::EnableEffect() {
    // Run as a task of the scene, not as a coroutine of this component, so the wait is not bound
    // to the crocodile.
    gameObject().scene().RunTask(CelebrateAfterOneSecond(this));
}

void StartElesticAttack::swimSpeed(float speed, bool isActive) {
    eng::GameObject* wake = swimPartical.Get();
    if (!wake) return;
    // The cap is set whether the wake is shown or hidden. In the default rounding mode halves go
    // to the even neighbour: speed 0.125 gives 12.5 and so 12 particles, 0.375 gives 37.5 and so
    // 38.
    if (auto* particles = wake->GetComponent<eng::ParticleSystem>())
        particles->main.maxParticles =
            static_cast<int>(std::nearbyint(speed * 100));  // ties to even
    wake->SetActive(isActive);
}

void StartElesticAttack::PlayJumpSound() {
    if (jumpSound.empty()) return;
    int i = App().random().Range(0, static_cast<int>(jumpSound.size()));
    PlayOneShot(gameObject(), jumpSound[static_cast<size_t>(i)]);
}

void StartElesticAttack::PlayDieSound() {
    PlayOneShot(gameObject(), dieSound);
}

void StartElesticAttack::PlayInjuredSound() {
    PlayOneShot(gameObject(), Injured);
}

void StartElesticAttack::WatchVideo() {
    // The request (code and animal) was written when the crocodile entered the zone.
    RewardedAdsController::ShowRewardedAd();
    // Hidden after the request, until TryAnimalContact shows it again at the next entry into a
    // zone.
    if (eng::GameObject* b = VideoButton.Get()) b->SetActive(false);
}

void StartElesticAttack::MakeItDisable() {
    if (UIManagerObject* ui = UIManagerObject::instance()) ui->MakeAllEffectDisable();
}
