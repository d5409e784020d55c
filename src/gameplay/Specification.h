#pragma once
// The stat record of one crocodile: one percentage per stat bar of the crocodile selection.
// The same values tune the crocodile in play, so what the bars promise is what the player
// gets; 50 on every bar is the plain crocodile.
#include <array>
#include <vector>

class PredatorAnimal;

/// The stat bars, in the order the selection screen shows them.
enum class CrocodileStat : int { Speed, Bite, Armour, Swim };

struct Specification {
    std::vector<int> Values;  ///< percentages 0..100, index = CrocodileStat

    static constexpr int kStatCount = 4;
    /// Names of the bars, shown and used as content keys. Defined here so that the content
    /// reader links without the crocodile's code.
    static const std::array<const char*, kStatCount>& StatNames() {
        static const std::array<const char*, kStatCount> names = {"Speed", "Bite", "Armour",
                                                                  "Swim"};
        return names;
    }

    /// The value of `stat`, 50 when the record has none.
    int Value(CrocodileStat stat) const;
    /// Scales the crocodile's speeds, bite and defence by the record (50 = unchanged).
    void ApplyTo(PredatorAnimal& animal) const;
};
