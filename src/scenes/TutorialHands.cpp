/*
 * Builds a hand picture that pulses through an animation clip made in code, and a tinted frame
 * over a button that carries such a hand. The hand is a child of the frame, so FirstTimeGame on
 * the frame governs both.
 */
#include "scenes/TutorialHands.h"

#include <memory>

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "session/FirstTimeGame.h"

namespace {
constexpr eng::Color kGold{1, 0.85f, 0.2f, 1};
constexpr eng::Color kHand{1, 1, 1, 1};  // white: it shows on the gold buttons too
constexpr float kPulseSeconds = 0.8f;
}  // namespace

eng::GameObject* PointingHand(eng::Transform& parent, const std::string& name,
                              const ui::Place& place) {
    eng::Image* hand = ui::Picture(parent, name, "hand", place, kHand);
    auto clip = std::make_shared<eng::AnimationClip>(name + "Pulse", kPulseSeconds, true);
    // Both axes get the same keys, so the hand keeps its proportions: 1 at the start, 1.2 at 0.4
    // s, 1 again at 0.8 s. Equal end keys let the pulse repeat without a jump.
    for (auto p : {eng::AnimatedProperty::ScaleX, eng::AnimatedProperty::ScaleY}) {
        eng::AnimationCurve curve;
        curve.AddKey(0, 1.0f);
        curve.AddKey(kPulseSeconds / 2, 1.2f);
        curve.AddKey(kPulseSeconds, 1.0f);
        clip->SetCurve("", p, std::move(curve));
    }
    auto* anim = hand->gameObject().AddComponent<eng::Animation>();
    anim->clip = clip;
    anim->AddClip(clip);
    return &hand->gameObject();
}

void AddFirstPlayHighlight(eng::Transform& button) {
    const std::string name = button.gameObject().name() + "Highlight";
    eng::Image* frame = ui::Picture(button, name, "panel", {ui::kStretch, {0, 0}, {16, 16}},
                                    {kGold.r, kGold.g, kGold.b, 0.35f});
    // The frame covers the whole button and would otherwise take the taps meant for it.
    frame->SetRaycastTarget(false);
    PointingHand(frame->transform(), name + "Hand", {ui::kBottomRight, {-20, -30}, {110, 110}});
    frame->gameObject().AddComponent<FirstTimeGame>();
}
