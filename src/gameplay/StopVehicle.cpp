/*
 * Gathers the vehicle's audio sources at start and uses that list when a trigger contact with the
 * matching tag halts it.
 */
#include "gameplay/StopVehicle.h"

#include "platform/audio/AudioSource.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

void StopVehicle::Start() {
    allsource.clear();
    for (eng::AudioSource* s : gameObject().GetComponentsInChildren<eng::AudioSource>(true))
        allsource.push_back(s);
}

void StopVehicle::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag(Comparetag)) return;
    if (auto* body = GetComponent<eng::Rigidbody>()) body->SetIsKinematic(true);
    if (eng::GameObject* t = target.Get()) t->SetActive(true);
    if (auto* marker = GetComponent<eng::MinimapMarker>()) marker->RemoveMarker();
    // Zero volume mutes the sources without stopping playback. Sources added after Start are not
    // in the list.
    for (const auto& ref : allsource)
        if (eng::AudioSource* s = ref.Get()) s->volume = 0;
}
