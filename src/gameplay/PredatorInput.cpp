// Set-up, the end of a strike and the buttons of the crocodile's input.
#include "gameplay/PredatorInput.h"

#include "gameplay/StartElesticAttack.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/packages/AnimalController.h"
#include "profile/PrefsManager.h"
#include "session/UIManagerObject.h"

namespace {
// Attack identifiers of the crocodile's clips: a random bite, the fireball and custom attacks.
constexpr int kRandomBite = -1;
constexpr int kFireBallAttack = 1;
constexpr int kCustomAttack = 3;
constexpr int kDrinkAction = 7;
constexpr int kEatAction = 2;
constexpr int kLieDownAction = 11;

void HideSessionButton(UIManagerObject::ActionButton button) {
    if (UIManagerObject* ui = UIManagerObject::instance()) ui->HideActionButton(button);
}
}  // namespace

void PredatorInput::Awake() {
    attackButton = kRandomAttackButton;
    animal = GetComponent<eng::AnimalController>();
    eng::AnimalInput::Awake();
    if (!mapDefaultKeys) return;
    eng::Input& in = eng::Input::Get();
    for (const std::string* b : {&drinkWaterButton, &eatAnimalButton, &lieDownButton})
        in.MapButton(*b, eng::Key::E);
}

void PredatorInput::OnEnable() {
    // The first level starts starving: the player learns to eat before anything else.
    if (PrefsManager::GetCurrentLevel() != 1) return;
    if (eng::AnimalController* a = GetComponent<eng::AnimalController>()) a->life = 1;
    Invoke(&PredatorInput::InitialHeight, 0.5f);
}

void PredatorInput::InitialHeight() {
    if (eng::AnimalController* a = animal.Get()) a->SnapToGround();
}

void PredatorInput::Start() {
    if (PrefsManager::GetCurrentLevel() <= 3) healthMultiplaxer = 0.1f;
    // The bars start from the crocodile's own values (a starving start on level 1).
    UIManagerObject* ui = UIManagerObject::instance();
    eng::AnimalController* a = animal.Get();
    if (ui && a) ui->UpdateHealthBar(a->life / 100);
    if (ui) ui->UpdateStaminAmount(staminaAmount / 100);
}

bool PredatorInput::LevelEnded() {
    UIManagerObject* ui = UIManagerObject::instance();
    return ui && ui->LevelWon();
}

StartElesticAttack* PredatorInput::predator() const {
    return GetComponent<StartElesticAttack>();
}

void PredatorInput::PressButton(std::string name) {
    queued_.insert(std::move(name));
}

bool PredatorInput::ButtonDown(const std::string& name) const {
    return Pressed(name) || pressed_.count(name) > 0;
}

void PredatorInput::ReadInput(eng::AnimalController& a) {
    pressed_ = std::move(queued_);
    queued_.clear();
    if (LevelEnded()) {
        // A won level takes no more input, from the keyboard either: the controls are gone.
        a.SetMovement(0, 0);
        a.ReleaseAttack();
        return;
    }
    ReadStick(a);
    a.SetMovement(h, v);
    a.SetSprint(false);  // the run gait and its stamina replace the package's sprint
    ReadAttackRequests(a);
    ReadActionButtons(a);
}

void PredatorInput::ReadAttackRequests(eng::AnimalController& a) {
    if (ButtonDown(attackButton) || isAttack)
        a.SetAttack(kRandomBite);
    else if (!Held(attackButton))
        a.ReleaseAttack();
    if (isMadeCustomAttack) {
        isMadeCustomAttack = false;
        a.SetAttack(kCustomAttack);
    }
    if (isFireBallAttack) {
        isFireBallAttack = false;
        a.SetAttack(kFireBallAttack);
    }
}

void PredatorInput::ReadActionButtons(eng::AnimalController& a) {
    if (ButtonDown(drinkWaterButton)) {
        a.SetAction(kDrinkAction);
        HideSessionButton(UIManagerObject::ActionButton::DrinkWater);
    }
    if (ButtonDown(eatAnimalButton)) {
        a.SetAction(kEatAction);
        HideSessionButton(UIManagerObject::ActionButton::Eat);
    }
    if (ButtonDown(actionButton)) a.UseActionZone();
    if (ButtonDown(lieDownButton)) {
        a.SetAction(kLieDownAction);
        HideSessionButton(UIManagerObject::ActionButton::LieDown);
    }
    if (ButtonDown(jumpButton)) a.Jump();
    if (ButtonDown(runButton)) {
        isrun = !isrun;
        if (UIManagerObject* ui = UIManagerObject::instance()) ui->RunSpriteSet(isrun);
        SetRunGait(a, isrun);
    }
}

void PredatorInput::SetRunGait(eng::AnimalController& a, bool run) {
    a.SetGait(run ? eng::AnimalController::Gait::Run : eng::AnimalController::Gait::Walk);
}

void PredatorInput::InputForElesticAttack(bool /*start*/, bool /*attack*/) {
    eng::AnimalController* a = animal.Get();
    if (!a) return;
    a->ReleaseAttack();
    a->cameraRelative = true;
    if (UIManagerObject* ui = UIManagerObject::instance()) ui->RunSpriteSet(isrun);
    SetRunGait(*a, isrun);
}
