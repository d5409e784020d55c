#pragma once
// Every kind of creature or thing that level content may place by name, what it counts as,
// and where free mode puts it. This table is the one list of kinds: the content loader checks
// the files against it, the play scene populates free mode from it, and a test holds the prey
// templates to it (every kind has a template, every creature template has a kind).
#include <string>
#include <string_view>
#include <vector>

namespace creatures {

enum class Counts {
    Person,  ///< a kill target on a Human level
    Animal,  ///< a kill target on an Animal level
    Extra,   ///< placed but never a target: food, pets, things to wreck
};

enum class FreeMode {
    None,
    Roams,          ///< a few roam the open jungle
    Swims,          ///< a few are in the river
    Reinforcement,  ///< roams, and comes in 15 at a time after 50 kills
};

struct Kind {
    const char* name;
    Counts counts;
    FreeMode freeMode;
};

using C = Counts;
using F = FreeMode;
inline constexpr Kind kKinds[] = {
    {"person", C::Person, F::Roams},
    {"shopper", C::Person, F::None},
    {"dockworker", C::Person, F::None},
    {"zookeeper", C::Person, F::None},
    {"villager", C::Person, F::Roams},
    {"poacher", C::Person, F::Roams},
    {"hunter", C::Person, F::Roams},
    {"police", C::Person, F::None},
    {"fisherman", C::Person, F::None},
    {"swimmer", C::Person, F::Swims},
    {"chicken", C::Animal, F::Roams},
    {"rabbit", C::Animal, F::Roams},
    {"dog", C::Animal, F::Roams},
    {"goat", C::Animal, F::Roams},
    {"deer", C::Animal, F::Reinforcement},
    {"sheep", C::Animal, F::Roams},
    {"zebra", C::Animal, F::Reinforcement},
    {"wolf", C::Animal, F::Reinforcement},
    {"gorilla", C::Animal, F::Reinforcement},
    {"hyena", C::Animal, F::Reinforcement},
    {"crocodile", C::Animal, F::Roams},
    {"fish", C::Animal, F::Swims},
    {"duck", C::Animal, F::Swims},
    {"healing_rabbit", C::Extra, F::None},
    {"healing_chicken", C::Extra, F::None},
    {"pet_dog", C::Extra, F::None},
    {"wild_goat", C::Extra, F::None},
    {"boat", C::Extra, F::None},
    {"coin", C::Extra, F::None},
    {"lootbox_coin", C::Extra, F::None},
};

/// The kind called `name`, or null.
inline const Kind* Find(std::string_view name) {
    for (const Kind& k : kKinds)
        if (name == k.name) return &k;
    return nullptr;
}

/// The names of the kinds that `keep` accepts, in table order.
template <class Pred>
std::vector<std::string> Names(Pred keep) {
    std::vector<std::string> out;
    for (const Kind& k : kKinds)
        if (keep(k)) out.emplace_back(k.name);
    return out;
}

/// The kinds that free mode places with `role` (Roams includes the reinforcement kinds).
inline std::vector<std::string> InFreeMode(FreeMode role) {
    return Names([role](const Kind& k) {
        return k.freeMode == role || (role == F::Roams && k.freeMode == F::Reinforcement);
    });
}

}  // namespace creatures
