/*
 * Runs a chase coroutine that steers toward one object but measures its distance to another. Start
 * finds both by tag before starting the loop, which ends at once if either is missing.
 */
#include "gameplay/PoliceCatchManager.h"

#include "platform/nav/NavMeshAgent.h"

void PoliceCatchManager::Start() {
    enemy = eng::GameObject::FindWithTag("Enemy");
    player = eng::GameObject::FindWithTag("PlayerPoint");
    StartCoroutine(Chase());
}

eng::Routine PoliceCatchManager::Chase() {
    // Distance starts at 0, so the first pass is entered before any measurement; afterwards
    // isCatch is what ends the loop.
    while (!isCatch && distance >= 0) {
        eng::GameObject* e = enemy.Get();
        eng::GameObject* p = player.Get();
        if (!e || !p) co_return;  // nothing to chase in this scene
        distance = eng::Distance(transform().position(), e->transform().position());
        if (auto* agent = GetComponent<eng::NavMeshAgent>())
            agent->SetDestination(p->transform().position());
        if (distance <= 1) isCatch = true;
        co_await eng::WaitForSeconds{0.2f};
    }
}
