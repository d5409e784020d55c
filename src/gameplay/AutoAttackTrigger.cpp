/*
 * Turns trigger contacts into bites, damage and broken props. Entering and staying both pass
 * through Victim, which filters out pets and the dead, but they differ in damage and in when the
 * crocodile eats. Refs are taken before Eat and Damage because either may leave the character
 * destroyed.
 */
#include "gameplay/AutoAttackTrigger.h"

#include "gameplay/LevelManger.h"
#include "gameplay/PredatorBiteTrigger.h"
#include "gameplay/StartElesticAttack.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/packages/AIAgent.h"
#include "platform/physics/Collider.h"

namespace {

constexpr float kRepeatSeconds = 1;

eng::Random& Dice() {
    return eng::Application::Current().random();
}

}  // namespace

eng::AIAgent* AutoAttackTrigger::Victim(eng::GameObject& touched) {
    if (touched.CompareTag("Pet")) return nullptr;
    // The root is checked as well, so an untagged part under a "Pet" root is refused too.
    eng::Transform* root = touched.transform().root();
    if (root && root->gameObject().CompareTag("Pet")) return nullptr;
    auto* ai = touched.GetComponentInParent<eng::AIAgent>();
    return ai && !ai->dead() ? ai : nullptr;
}

int AutoAttackTrigger::RangeDamage() const {
    return Dice().Range(minDamage, maxDamage);
}

int AutoAttackTrigger::EnterDamage() const {
    if (isSnowAttack || isVenomAttack) return Dice().Range(kHeavyDamageMin, kHeavyDamageMax);
    return RangeDamage();
}

// The player's crocodile takes it in its jaws, as its bite would.
void AutoAttackTrigger::Eat(eng::GameObject& victim) {
    // With no level manager, player or StartElesticAttack nothing is eaten, but the caller still
    // applies its damage.
    LevelManger* lm = LevelManger::instance();
    eng::GameObject* player = lm ? lm->selectPlayer.Get() : nullptr;
    if (auto* predator = player ? player->GetComponent<StartElesticAttack>() : nullptr)
        predator->EatAbleObjects(&victim.transform());
}

void AutoAttackTrigger::OnTriggerEnter(eng::Collider& other) {
    if (other.isTrigger() || snowSpent_) return;
    eng::GameObject& touched = other.gameObject();
    eng::Ref<eng::GameObject> ref(touched);
    if (eng::AIAgent* ai = Victim(touched)) {
        eng::Ref<eng::AIAgent> hurt(ai);
        Eat(ai->gameObject());
        if (eng::AIAgent* a = hurt.Get()) a->Damage(static_cast<float>(EnterDamage()));
        // A snow effect hits once: the first character it touches. Its collider goes at the
        // frame's end, and others touched in the same step are refused until then.
        if (isSnowAttack) {
            snowSpent_ = true;
            if (auto* own = GetComponent<eng::Collider>()) eng::Destroy(own);
        }
    }
    // Runs for whatever was touched, character or not, provided it still exists after the bite and
    // the damage.
    if (eng::GameObject* go = ref.Get())
        PredatorBiteTrigger::ExplodeProp(*go, Explodetag, ExplodeBoattag);
}

void AutoAttackTrigger::OnTriggerStay(eng::Collider& other) {
    // One flag serves the whole volume: with two characters inside, a hit on one also pauses the
    // repeat for the other.
    if (setTrigger || other.isTrigger()) return;
    eng::AIAgent* ai = Victim(other.gameObject());
    if (!ai) return;
    eng::Ref<eng::AIAgent> hurt(ai);
    // Repeated hits use the scene's range for every kind; the heavy range applies only on entry.
    ai->Damage(static_cast<float>(RangeDamage()));
    // Only a volume with no kind flag set eats again on repeated hits, whereas entry eats for
    // every kind.
    bool plain = !isSnowAttack && !isFireRockAttack && !isVenomAttack && !IsFireAttack;
    if (eng::AIAgent* a = hurt.Get(); a && plain) Eat(a->gameObject());
    // Reached only after a hit, so a refused contact does not start the pause.
    setTrigger = true;
    Invoke(&AutoAttackTrigger::SetTriggerFalse, kRepeatSeconds);
}

void AutoAttackTrigger::SetTriggerFalse() {
    setTrigger = false;
}
