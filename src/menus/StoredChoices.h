#pragma once
// The menu's guard against bad stored values (an edited or damaged profile): a crocodile
// number out of the list, a level outside the level lists, a negative coin balance or an
// unlock flag other than 0 and 1 are moved to the value the profile's key table plays for
// them (ProfileKeys.h), stored back and logged, so that no screen reads past a list and
// nothing is unlocked by accident.
namespace StoredChoices {

/// Number of mission and destruction levels the lists show.
int MissionLevelCount();
int DestructionLevelCount();

/// Clamps every stored choice of the menus; `crocodileCount` is the length of the list.
void Clamp(int crocodileCount);

}  // namespace StoredChoices
