#pragma once
// The crocodile's input: the package's input component with the game's step in front of the
// movement. Every frame it reads the stick, starves the crocodile while it moves, warns once
// at low health, drives the swim wake and the run stamina, then reads the action buttons.
// The on-screen buttons of the HUD press the same named buttons through PressButton.
#include <set>
#include <string>

#include "platform/packages/AnimalInput.h"

class StartElesticAttack;

class PredatorInput : public eng::AnimalInput {
  public:
    bool isAttack = false;  ///< copied every frame from StartElesticAttack::isAttackEatAble
    /// Life lost per second of movement (hunger rate).
    float healthMultiplaxer = 0.5f;
    float staminaAmount = 100;  ///< 0 to 100
    bool isrun = false;
    bool Isdead = false;          ///< died of hunger; never cleared within a scene
    bool isSingleCalled = false;  ///< the low-health warning has been given
    bool isFireBallAttack = false;
    bool isMadeCustomAttack = false;
    float haxis = 0, vaxis = 0;  ///< axes used for the swim wake
    float h = 0, v = 0;          ///< this frame's stick
    /// The crocodile's animal component (hides the package's accessor of the same name).
    eng::Ref<eng::AnimalController> animal;

    // Named buttons besides the package's.
    std::string drinkWaterButton = "DrinkWater";
    std::string eatAnimalButton = "EatAnimal";
    std::string lieDownButton = "LieDown";

    /// The random-bite button (key x) that the HUD's bite button presses.
    static constexpr const char* kRandomAttackButton = "RandomAttack";
    static constexpr const char* kHungerFailText = "Beware of health  you are out of food ";

    /// Presses a named button for the next input step (the HUD's on-screen buttons).
    void PressButton(std::string name);
    /// Ends a strike: bite released, camera-relative steering, the run picture and gait back.
    void InputForElesticAttack(bool start, bool attack);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void ReadInput(eng::AnimalController& a) override;

  private:
    // Vitals and movement (PredatorInput_Vitals.cpp).
    void ReadStick(eng::AnimalController& a);
    void Starve(eng::AnimalController& a);
    void WarnLowHealth(const eng::AnimalController& a);
    void SwimWake(eng::AnimalController& a);
    void UpdateStamina(eng::AnimalController& a);
    void SetRunGait(eng::AnimalController& a, bool run);

    // Buttons (PredatorInput.cpp).
    void ReadActionButtons(eng::AnimalController& a);
    void ReadAttackRequests(eng::AnimalController& a);
    /// Pressed this frame on the keyboard or on the HUD.
    bool ButtonDown(const std::string& name) const;
    /// Puts the crocodile on the ground of its spawn point.
    void InitialHeight();
    StartElesticAttack* predator() const;
    static bool LevelEnded();

    std::set<std::string> pressed_;  // HUD presses of the current step
    std::set<std::string> queued_;   // HUD presses for the next step
};
