#pragma once
// The game's icon, drawn in code: a crocodile's head, jaws open, on a rounded green tile.
// The window shows it; the build writes it as the package's PNG icon.
#include <cstdint>
#include <vector>

class GameIcon {
  public:
    /// `size` x `size` pixels, 4 bytes each (red, green, blue, alpha), rows from the top.
    static std::vector<uint8_t> Rgba(int size);
};
