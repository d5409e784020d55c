#pragma once
// The glasses and neckbands a crocodile can wear, numbered 1..count in the order of the
// accessory tiles. The first few are built in ModelLibrary_Crocodile.cpp, the rest in
// ModelLibrary_Accessories.cpp; all are made round the rig's mounts, so they fit every
// crocodile and follow its head and neck as they move.
namespace eng {
class Transform;
}

namespace accessorymodels {

inline constexpr int kGlasses = 9;
inline constexpr int kNeckbands = 6;
/// The models of ModelLibrary_Crocodile.cpp; numbers above these are built here.
inline constexpr int kFirstGlasses = 4;
inline constexpr int kFirstNeckbands = 4;

/// Glasses kFirstGlasses + 1 .. kGlasses under `g` (its origin is the glasses mount).
void BuildMoreGlasses(eng::Transform& g, int number);
/// Neckbands kFirstNeckbands + 1 .. kNeckbands under `n` (origin: the neck mount).
void BuildMoreNeckbands(eng::Transform& n, int number);

}  // namespace accessorymodels
