#pragma once
// The rating prompt of the play scene. It waits for a won level's reward: the placement sits on
// the level-complete panel's button row, which shows once the coins have counted up, so the
// stored current level is then the level just won (Next moves it on only later). The first won
// level of a track opens the star rating while the player has not answered it; the second shows
// a rate button on the panel. Nothing of it shows on the menus, so a new player's first menu
// visit stays clear.
namespace eng {
class Scene;
}

/// Builds the star rating on a canvas above the level-complete panel, the panel's rate button
/// (hidden) and the placement; needs the built level-complete panel.
void PlaceRatingPrompt(eng::Scene& scene);
