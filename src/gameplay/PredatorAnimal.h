#pragma once
// The crocodile's animal: the package's locomotion with the game's damage handler (the
// health bar follows every hit; a death by other animals fails the level) and, in
// destruction mode, animation 3 played in place of animation 2.
#include "platform/packages/AnimalController.h"

class PredatorAnimal : public eng::AnimalController {
  public:
    static constexpr const char* kKilledFailText = "Beware Of Other Animals";

    void Damage(float amount, eng::Vec3 direction) override;

  protected:
    int ResolveAttackId(int id) override;
    int ResolveActionId(int id) override;
    void OnLifeChanged() override;

  private:
    static int DestructionId(int id);
};
