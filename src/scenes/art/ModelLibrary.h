#pragma once
// The game's models, built from parts: each builder makes a hierarchy of child objects with
// mesh renderers under `parent` and returns its root. Models stand on their local origin
// facing +Z, sized in metres (a crocodile about 4 m long, a person 1.8 m tall). Meshes and
// materials come from ArtKit, so every copy of a model shares them and batches with the
// others. Animated models carry a rig component (CrocodileRig, BipedRig, QuadrupedRig) on
// their root: gameplay sets its inputs and never touches the joints.
#include <cstdint>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

enum class PersonKind : uint8_t {
    Civilian,
    Fisherman,
    Poacher,
    Police,
    Villager,
    Hunter,
    SwimmingMan
};
enum class AnimalKind : uint8_t {
    Chicken,
    Rabbit,
    Dog,
    Goat,
    Deer,
    Sheep,
    Zebra,
    Wolf,
    Gorilla,
    Hyena,
    Duck,
    Fish
};
enum class VehicleKind : uint8_t { Car, Jeep, PoliceCar };
enum class BoatKind : uint8_t { Rowboat, Speedboat, FishingBoat };
enum class TreeKind : uint8_t { Palm, Broadleaf, Conifer, Baobab, Banana };
enum class BuildingKind : uint8_t { Apartment, Office, Shop, House, Warehouse };
/// Props for destruction mode, small to large.
enum class PropKind : uint8_t {
    Crate,
    Barrel,
    Pot,
    TrafficCone,
    Stall,
    Cart,
    BarrelStack,
    Kiosk,
    Hut,
    Shed,
    WaterTower,
    Container
};
enum class PropSize : uint8_t { Small, Medium, Large };

struct CrocodileAccessories {
    std::vector<eng::Ref<eng::GameObject>> glasses;    ///< entry k - 1 is accessory number k
    std::vector<eng::Ref<eng::GameObject>> neckBands;  ///< likewise
};

/// Settings of a jungle ground heightfield.
struct GroundSettings {
    float width = 120, depth = 120;  ///< metres; the corner sits at the local origin
    int cells = 60;                  ///< per side
    float hills = 3;                 ///< metres of rolling height
    /// A river bed carved along Z at this x (metres; negative: none), below the water level.
    float riverX = -1;
    float riverWidth = 14;
    float waterLevel = 0;  ///< banks rise above it, the bed sinks below
    uint32_t seed = 1;
};

class ModelLibrary {
  public:
    // --- Crocodiles (ModelLibrary_Crocodile.cpp) ---
    /// A crocodile with CrocodileRig, wearing skin `skin` (0..13).
    static eng::GameObject& Crocodile(eng::Transform& parent, int skin = 0);
    static int glassesCount();
    static int neckbandCount();
    /// Glasses number 1..glassesCount() on a head mount (out of range: an empty object).
    static eng::GameObject& Glasses(eng::Transform& mount, int number);
    static eng::GameObject& Neckband(eng::Transform& mount, int number);
    /// Every glasses and neckband model on the crocodile's mounts, all hidden.
    static CrocodileAccessories AddAccessories(eng::GameObject& crocodile);

    // --- People (ModelLibrary_People.cpp) ---
    /// A person with BipedRig; `variant` picks clothes and skin colours.
    static eng::GameObject& Person(eng::Transform& parent, PersonKind kind, int variant = 0);

    // --- Animals (ModelLibrary_Animals.cpp) ---
    /// An animal with QuadrupedRig (BipedRig for birds).
    static eng::GameObject& Animal(eng::Transform& parent, AnimalKind kind);

    // --- Vehicles and boats (ModelLibrary_Vehicles.cpp) ---
    /// A vehicle on its wheels; `variant` picks the paint of cars.
    static eng::GameObject& Vehicle(eng::Transform& parent, VehicleKind kind, int variant = 0);
    /// A boat floating with its waterline at the origin.
    static eng::GameObject& Boat(eng::Transform& parent, BoatKind kind);
    /// The boxes a boat's colliders take, in the boat's own space (metres): the stern, the
    /// narrower bow and, on the fishing boat, the cabin; read from the same sizes the model is
    /// built from.
    static std::vector<eng::Bounds> BoatSolids(BoatKind kind);

    // --- Nature (ModelLibrary_Nature.cpp) ---
    static eng::GameObject& Tree(eng::Transform& parent, TreeKind kind, float scale = 1);
    static eng::GameObject& Rock(eng::Transform& parent, int variant, float size = 1.5f);
    static eng::GameObject& Bush(eng::Transform& parent, int variant);
    /// Grass tufts scattered over a disc of `radius` metres.
    static eng::GameObject& GrassPatch(eng::Transform& parent, float radius, uint32_t seed);
    /// A coloured heightfield: grass, darker under the canopy, mud on the banks, sand below.
    static eng::GameObject& JungleGround(eng::Transform& parent, const GroundSettings& s);
    /// Height of that ground at (x, z), metres, for placing things on it.
    static float GroundHeight(const GroundSettings& s, float x, float z);
    /// A transparent water plane of `size` (x, z) centred on the origin; its material's main
    /// texture offset scrolls the waves.
    static eng::GameObject& Water(eng::Transform& parent, eng::Vec2 size);
    /// A wooden jetty of `length` metres along +Z on posts.
    static eng::GameObject& Dock(eng::Transform& parent, float length);
    /// A post-and-rail fence of `length` metres along +X.
    static eng::GameObject& Fence(eng::Transform& parent, float length);

    // --- City (ModelLibrary_City.cpp) ---
    static eng::GameObject& Building(eng::Transform& parent, BuildingKind kind, int floors);
    /// A road of `length` metres along +Z from the origin, `lanes` lanes of 3.5 m.
    static eng::GameObject& Road(eng::Transform& parent, float length, int lanes = 2);
    /// A raised kerbed sidewalk of `length` x `width` metres along +Z from the origin.
    static eng::GameObject& Sidewalk(eng::Transform& parent, float length, float width = 3);
    static eng::GameObject& LampPost(eng::Transform& parent);
    /// A square block of `size` metres: sidewalks round buildings, with lamp posts.
    static eng::GameObject& CityBlock(eng::Transform& parent, float size, uint32_t seed);
    /// A walled canal of `length` metres along +Z with water `width` wide, below street level.
    static eng::GameObject& Canal(eng::Transform& parent, float length, float width);
    /// A road bridge of `span` metres along +X, deck at `height` metres.
    static eng::GameObject& Bridge(eng::Transform& parent, float span, float height = 3);
    /// Quay wall, piers, bollards, cargo and a crane.
    static eng::GameObject& Harbour(eng::Transform& parent);

    // --- Props and pick-ups (ModelLibrary_Props.cpp) ---
    static eng::GameObject& Prop(eng::Transform& parent, PropKind kind);
    static PropSize SizeOf(PropKind kind);
    static eng::GameObject& Coin(eng::Transform& parent);
    /// A glowing ring standing up, facing +Z, `radius` metres.
    static eng::GameObject& Checkpoint(eng::Transform& parent, float radius = 3);
};
