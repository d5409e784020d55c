/*
 * AddPoint adds the prop's worth to the level manager's running total, shows the pop-up and smoke,
 * and starts ShowTotal as a scene task. After its delay that task writes the total beside the
 * target and waits for the text animation. If the total has then reached the target, it asks for
 * the level-complete panel and switches on the player's completion effect. Each wrecked prop
 * starts its own task, and they all read the one shared total.
 */
#include "gameplay/ExplosionObjectType.h"

#include <string>

#include "gameplay/LevelIntro.h"
#include "gameplay/LevelManger.h"
#include "gameplay/ObjectiveHandler.h"
#include "gameplay/StartElesticAttack.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "session/UIManagerObject.h"

namespace {
constexpr int kTotalDelayMs = 800;
constexpr float kCompleteDelay = 4;

// Plays the text's own animation; returns its clip length in seconds (0 without one).
float PlayTextAnimation(eng::Text& text) {
    auto* anim = text.GetComponent<eng::Animation>();
    if (!anim) return 0;
    anim->Play();
    return anim->clip ? anim->clip->length() : 0.0f;
}

// Wall-clock task of the scene: the prop is usually gone by now (it was just exploded).
eng::Routine ShowTotal() {
    co_await eng::Delay{kTotalDelayMs};
    LevelManger* lm = LevelManger::instance();
    LevelIntro* intro = lm ? lm->CurrentLevelIntro.Get() : nullptr;
    // The target comes from the level's intro, so without one no total is shown and no completion
    // is requested.
    if (!lm || !intro) co_return;
    int target = intro->destructionLevelPoints;
    ObjectiveHandler* tracker = ObjectiveHandler::instance();
    if (eng::Text* text = tracker ? tracker->destructionPointText.Get() : nullptr) {
        text->SetText(std::to_string(lm->currentDestructionPoints) + " / " +
                      std::to_string(target));
        // The cast drops the fraction: a 1.7 s clip waits 1000 ms, and one shorter than a second
        // does not wait.
        int wait = static_cast<int>(PlayTextAnimation(*text));  // whole seconds
        if (wait > 0) co_await eng::Delay{wait * 1000};
    }
    // The manager may have gone during the wait, so it is fetched again; points earned meanwhile
    // count in the test below.
    lm = LevelManger::instance();
    if (!lm || lm->currentDestructionPoints < target) co_return;
    if (UIManagerObject* ui = UIManagerObject::instance())
        ui->ShowLevelCompleteAfter(kCompleteDelay);
    eng::GameObject* player = lm->selectPlayer.Get();
    auto* predator = player ? player->GetComponent<StartElesticAttack>() : nullptr;
    if (eng::GameObject* fx = predator ? predator->CompleteEffect.Get() : nullptr)
        fx->SetActive(true);
}
}  // namespace

int ExplosionObjectType::PointsOf(ExplosionType type) {
    switch (type) {
        case ExplosionType::small:
            return 50;
        case ExplosionType::medium:
            return 100;
        case ExplosionType::large:
            return 200;
    }
    return 0;
}

void ExplosionObjectType::AddPoint() {
    int points = PointsOf(explosionType);
    if (LevelManger* lm = LevelManger::instance()) lm->currentDestructionPoints += points;
    ObjectiveHandler* tracker = ObjectiveHandler::instance();
    if (eng::Text* pop = tracker ? tracker->destructionPointAnim.Get() : nullptr) {
        pop->SetText("+" + std::to_string(points));
        pop->gameObject().SetActive(true);
        PlayTextAnimation(*pop);
    }
    if (UIManagerObject* ui = UIManagerObject::instance()) ui->ShowSmokeAt(transform().position());
    gameObject().scene().RunTask(ShowTotal());
}
