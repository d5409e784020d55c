#pragma once
// The mesh explosion package: breaks an object into pieces that fly apart. Each piece is a
// scaled-down copy of one of the object's meshes (with its material) given a box collider
// and a rigid body thrown outward from the object's centre; objects that draw nothing break
// into plain box shards of their collider's size. The pieces are removed after `lifetime`
// seconds; the object itself is deactivated and destroyed.
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Event.h"

namespace eng {

struct ExplosionSettings {
    int pieces = 8;
    /// Piece size relative to the mesh it copies.
    float pieceScale = 0.35f;
    /// Outward speed of the pieces, m/s (each varies by +-30 %).
    float speed = 5.0f;
    /// Added upward share of the throw direction.
    float upwardBias = 0.6f;
    float pieceMass = 0.5f;
    /// Seconds of game time before the pieces go.
    float lifetime = 3.0f;
    /// Layer of the pieces; -1 keeps the object's.
    int pieceLayer = -1;
    bool destroySource = true;
};

class MeshExploder : public Component {
  public:
    ExplosionSettings settings;
    /// Raised on the exploding object's component just before it breaks.
    Event<> onExplode;

    /// Breaks this component's object; returns the pieces.
    std::vector<Ref<GameObject>> Explode();
    bool exploded() const { return exploded_; }

    /// Breaks `go` with its MeshExploder's settings (the defaults without one). An object
    /// that is inactive, being destroyed or already broken yields nothing.
    static std::vector<Ref<GameObject>> Explode(GameObject& go);
    static std::vector<Ref<GameObject>> Explode(GameObject& go, const ExplosionSettings& s);

  private:
    bool exploded_ = false;
};

}  // namespace eng
