/*
 * Moves the boat straight toward its current target each frame, then picks the speed from the
 * crocodile's distance, so a new speed first counts on the next frame. Trigger contacts replace
 * the target, which hands the boat from point to point; without a crocodile the speed stays as it
 * was.
 */
#include "gameplay/BoatAiScript.h"

#include "gameplay/LevelManger.h"
#include "gameplay/NextAiPointAssign.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/physics/Collider.h"

void BoatAiScript::Start() {
    if (!crocodile)
        if (LevelManger* lm = LevelManger::instance())
            if (eng::GameObject* p = lm->selectPlayer.Get()) crocodile = &p->transform();
    audiosrc = GetComponent<eng::AudioSource>();
}

void BoatAiScript::Update() {
    float dt = eng::Application::Current().time().deltaTime();
    if (eng::Transform* to = target.Get()) Move(*to, dt);
    eng::Transform* croc = crocodile.Get();
    if (!croc) return;
    if (eng::Distance(croc->position(), transform().position()) <= kNearDistance) {
        speed = NeerSpeed;
        Scream();
    } else {
        speed = FarSpeed;
    }
}

void BoatAiScript::Move(eng::Transform& to, float dt) {
    eng::Vec3 at = transform().position();
    // Keeping the boat's own height stops a higher or lower point from tilting or lifting it.
    eng::Vec3 goal{to.position().x, at.y, to.position().z};
    eng::Vec3 toward = goal - at;
    float left = toward.Length();
    // On the goal there is no direction to face, and dividing by `left` would fail.
    if (left < 1e-4f) return;
    transform().SetRotation(eng::Quat::LookRotation(toward / left));
    float step = speed * dt;
    // With speed 2 and 0.1 s the step is 0.2; if 0.15 is left, the boat lands on the goal instead
    // of overshooting.
    transform().SetPosition(step >= left ? goal : at + toward * (step / left));
}

void BoatAiScript::Scream() {
    eng::AudioSource* src = audiosrc.Get();
    if (!src || src->isPlaying() || !ScreamVoice) return;
    src->clip = ScreamVoice;
    src->volume = kScreamVolume;
    src->Play();
}

// Passing a route point switches to the one after it; the last point of an open route has
// none, and the boat comes to rest on it.
void BoatAiScript::OnTriggerStay(eng::Collider& other) {
    if (!other.gameObject().CompareTag("AiPoint")) return;
    if (auto* point = other.gameObject().GetComponent<NextAiPointAssign>())
        if (eng::Transform* next = point->NextPoint()) target = next;
}
