/*
 * Hands its own object to the mesh exploder on Start.
 */
#include "gameplay/ExplodeObject.h"

#include "platform/packages/MeshExploder.h"

void ExplodeObject::Start() {
    eng::MeshExploder::Explode(gameObject());
}
