#pragma once
// Walks a character's rig at the pace its navigation agent moves it: standing while the agent
// is off or still, the full gait at the agent's own speed. For the scripted characters that a
// level moves on an agent alone (the prey kinds drive their rigs from their AI).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class NavMeshAgent;
}
class ProceduralRig;

class AgentGait : public eng::Component {
  public:
    eng::Ref<ProceduralRig> rig;
    eng::Ref<eng::NavMeshAgent> agent;

    void Update() override;
};
