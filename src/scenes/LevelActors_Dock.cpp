// The harbour's dock at work: a parked van (a jeep), work lights and the cranes' noise. When the
// dock workers are dead (the level's last checkpoint comes out) the work stops: the machinery
// falls silent, the lights go out and the van's engine starts behind its hazard barrier. At the
// checkpoint the van stops again and the dock's sounds are switched off for good.
#include <memory>
#include <utility>

#include "gameplay/LevelContent.h"
#include "gameplay/TriggerObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/LevelActors_Parts.h"
#include "scenes/SceneBinding.h"
#include "scenes/SoundBank.h"
#include "scenes/art/EffectPresets.h"
#include "scenes/art/ModelLibrary.h"

using eng::GameObject;
using eng::Transform;
using eng::Vec3;

namespace actors {
namespace {

constexpr int kVan = 0;  // the van's number among the works' vehicles

// A looping sound that plays while its object is on.
GameObject* Loop(Transform& parent, const char* name, const char* clip, float volume) {
    GameObject* go = parent.gameObject().scene().CreateObject(name, &parent);
    auto* a = go->AddComponent<eng::AudioSource>();
    a->clip = SoundBank::Get(clip);
    a->loop = true;
    a->playOnAwake = true;
    a->volume = volume;
    return go;
}

// The running engine: exhaust smoke at the back and the idle's hum.
GameObject* Engine(Transform& van) {
    GameObject* engine = Loop(van, "VanEngine", "engine_idle", 0.25f);
    engine->transform().SetLocalPosition({0.4f, 0.3f, -2.3f});
    auto* smoke = engine->AddComponent<eng::ParticleSystem>();
    EffectPresets::Apply(*smoke, ::Effect::Smoke);
    engine->SetActive(false);
    return engine;
}

// Striped boom on two posts behind the van, up while the engine runs.
GameObject* HazardBarrier(Transform& van) {
    GameObject* barrier = van.gameObject().scene().CreateObject("HazardBarrier", &van);
    barrier->transform().SetLocalPosition({0, 0, -4});
    auto post = eng::MeshFactory::Cylinder(0.08f, 1.1f);
    auto grey = Paint({0.5f, 0.5f, 0.5f});
    Part(barrier->transform(), "PostLeft", post, grey, {-1.4f, 0.55f, 0});
    Part(barrier->transform(), "PostRight", post, grey, {1.4f, 0.55f, 0});
    for (int i = 0; i < 4; ++i) {
        bool red = i % 2 == 0;
        Part(barrier->transform(), "Stripe", eng::MeshFactory::Box(),
             Paint(red ? eng::Color{0.9f, 0.1f, 0.1f} : eng::Color::White(),
                   red ? eng::Color{0.5f, 0.02f, 0.02f} : eng::Color{0.3f, 0.3f, 0.3f}),
             {-1.05f + 0.7f * static_cast<float>(i), 1.05f, 0}, {0.7f, 0.15f, 0.1f});
    }
    barrier->SetActive(false);
    return barrier;
}

// Two lamp posts lighting the quay while the dock works.
GameObject* WorkLights(Transform& works) {
    GameObject* lights = works.gameObject().scene().CreateObject("WorkLights", &works);
    auto pole = eng::MeshFactory::Cylinder(0.1f, 5);
    auto grey = Paint({0.35f, 0.35f, 0.38f});
    auto lamp = Paint({1, 0.95f, 0.7f}, {1, 0.9f, 0.55f});
    for (float x : {-6.0f, 6.0f}) {
        Part(lights->transform(), "Pole", pole, grey, {x, 2.5f, 3});
        Part(lights->transform(), "Lamp", eng::MeshFactory::Box(), lamp, {x, 5.1f, 3},
             {0.8f, 0.3f, 0.5f});
    }
    return lights;
}

// The works' sound group: whatever holds one of its sources goes quiet with SoundHangler(0).
GameObject* DockSounds(Transform& group, Vec3 at) {
    GameObject* sounds = Place(group, "DockSounds", at);
    Loop(sounds->transform(), "Machinery", "dock_machinery", 0.15f);
    Loop(sounds->transform(), "Radio", "dock_radio", 0.1f);
    sounds->AddComponent<TriggerObject>();
    return sounds;
}

}  // namespace

void DockWorks(Transform& group, GameObject& root, const ActorSpec& a) {
    GameObject* works = Place(group, "DockWorks", a.position, a.yaw);
    GameObject* van = works->scene().CreateObject("ParkedVan", &works->transform());
    ModelLibrary::Vehicle(van->transform(), VehicleKind::Jeep, 1);
    auto* dock = works->AddComponent<TriggerObject>();
    dock->props = {Engine(van->transform())};
    dock->backHardel = HazardBarrier(van->transform());
    dock->lapobject = WorkLights(works->transform());
    auto* sounds = DockSounds(group, a.position)->GetComponent<TriggerObject>();
    Transform* checkpoints = root.transform().Find("Checkpoints");
    if (!checkpoints || checkpoints->children().empty()) return;
    // The last checkpoint is where the level goes once the workers are dead.
    GameObject& last = checkpoints->children().back()->gameObject();
    eng::Ref<TriggerObject> dockRef = dock, soundsRef = sounds;
    auto out = std::make_shared<bool>(false);  // only a checkpoint that came out is reached
    auto* binding = last.AddComponent<SceneBinding>();
    binding->onStart = [dockRef, soundsRef, out] {
        *out = true;
        if (TriggerObject* s = soundsRef.Get()) s->SoundHangler(0);
        if (TriggerObject* d = dockRef.Get()) {
            d->OffLapObject();
            d->MakeVehicleActive(kVan);
        }
    };
    binding->onDisable = [dockRef, soundsRef, out] {
        if (!std::exchange(*out, false)) return;
        if (TriggerObject* d = dockRef.Get()) d->MakeVehicleUnActive(kVan);
        if (TriggerObject* s = soundsRef.Get()) s->OffAllSoubnds();
    };
}

}  // namespace actors
