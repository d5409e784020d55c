/*
 * Runs one action on the stored profile and returns its exit code: 0 for success, 1 when the
 * action or the store failed, 2 for a wrong verb or argument count. RunPrefsCommand checks the
 * verb, the count and the store in that order, then hands over to List, Get, Set or DeleteAll.
 * Stored entries come raw from PlayerPrefs::Store(), while the key table of PrefsManager supplies
 * the defaults, types and ranges. A mismatch with that table gives a note on the error stream but
 * does not stop a write.
 */
#include "profile/PrefsCommand.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>

#include "platform/store/KeyValueStore.h"
#include "platform/store/PlayerPrefs.h"
#include "profile/PrefsManager.h"

namespace {

using eng::KeyValueStore;
using eng::PlayerPrefs;

// The variant has three alternatives, so once int and float are ruled out std::get cannot throw.
std::string DefaultText(const PrefsManager::Default& d) {
    if (auto* i = std::get_if<int>(&d)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&d)) return fmt::format("{}", *f);
    return std::get<std::string>(d);
}

const char* TypeName(PrefsManager::KeyType t) {
    switch (t) {
        case PrefsManager::KeyType::Int:
            return "int";
        case PrefsManager::KeyType::Float:
            return "float";
        default:
            return "string";
    }
}

// The result points into `entries`, so the caller must keep that vector alive and unchanged while
// using it.
const KeyValueStore::Entry* FindStored(const std::vector<KeyValueStore::Entry>& entries,
                                       const std::string& key) {
    for (const auto& e : entries)
        if (e.key == key) return &e;
    return nullptr;
}

// Every stored entry, and every fixed key of the profile that is not stored with what it
// reads as, marked "(default)": the profile as the game sees it, in key order.
int List(std::ostream& out) {
    const auto entries = PlayerPrefs::Store().List();
    // The map does the sorting, so stored and default lines end up mixed in key order.
    std::map<std::string, std::string> lines;
    for (const auto& e : entries)
        lines[e.key] =
            std::string(eng::ValueTypeName(e.Type())) + ' ' + KeyValueStore::ValueText(e.value);
    for (const PrefsManager::KeyInfo& info : PrefsManager::KeyTable()) {
        // An indexed row is only a prefix with no single key to print, and a presence row has no
        // default. Stored keys of both kinds were already added by the loop above.
        if (info.index != PrefsManager::KeyInfo::None || !info.def) continue;
        // Without this check the default would replace the stored value's line in the map.
        if (FindStored(entries, info.key)) continue;
        lines[info.key] =
            std::string(TypeName(info.type)) + ' ' + DefaultText(*info.def) + " (default)";
    }
    for (const auto& [key, line] : lines) out << key << ' ' << line << '\n';
    return 0;
}

// Prints the stored value as it is, even outside the range: a stored COINSEARNED of -5 prints -5,
// though the game plays 0. An unwritten "AbilityNo3" prints its row's default, 1.
int Get(const std::string& key, std::ostream& out, std::ostream& err) {
    auto entries = PlayerPrefs::Store().List();
    if (const auto* e = FindStored(entries, key)) {
        out << KeyValueStore::ValueText(e->value) << '\n';
        return 0;
    }
    const PrefsManager::KeyInfo* info = PrefsManager::FindKey(key);
    if (!info) {
        err << "prefs: unknown key '" << key
            << "': it was never written and is not a key of the profile\n";
        return 1;
    }
    out << (info->def ? DefaultText(*info->def) : std::string("(absent)")) << '\n';
    return 0;
}

// Strict number parsing: the whole text must be the number.
bool ParseInt(const std::string& s, std::int32_t* v) {
    // from_chars skips no spaces and takes no plus sign. "12x" stops at the x and fails the end
    // test, and "3000000000" fails as out of range. On failure `*v` is not set, so callers must
    // not read it.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *v);
    return ec == std::errc() && p == s.data() + s.size();
}
bool ParseFloat(const std::string& s, float* v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *v);
    // from_chars also accepts "inf" and "nan", which the last test turns away.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(*v);
}

// A value of another type than the game reads is stored, but the game will not see it.
void WarnOnType(const std::string& key, PrefsManager::KeyType written, std::ostream& err) {
    // An unknown key gives no note, so a key outside the table can be written silently.
    if (const auto* info = PrefsManager::FindKey(key); info && info->type != written)
        err << "prefs: note: '" << key << "' is read as " << TypeName(info->type) << " by "
            << info->owner << "; a " << TypeName(written) << " there reads as its default\n";
}

// A value outside what the game writes is stored too (a damaged profile, made on purpose),
// with a note of what the game will play instead.
void WarnOnRange(const std::string& key, const PrefsManager::Default& value, std::ostream& err) {
    const auto* info = PrefsManager::FindKey(key);
    if (!info || !info->safeValue) return;
    // For COINSEARNED and -5 the note says the game expects at least 0 and plays 0. A value of the
    // wrong type gets no safe value here, so it draws only the note of WarnOnType.
    if (std::optional<PrefsManager::Default> safe = info->safeValue(value))
        err << "prefs: note: '" << key << "' is read by " << info->owner << ", which expects "
            << info->valid << "; for " << DefaultText(value) << " the game plays "
            << DefaultText(*safe) << "\n";
}

// Takes any verb other than set-int and set-float as set-string, so the caller must have checked
// it. Text that fails to parse returns before the store is touched.
int Set(const std::string& verb, const std::string& key, const std::string& value,
        std::ostream& err) {
    bool ok = false;
    if (verb == "set-int") {
        std::int32_t v;
        if (!ParseInt(value, &v)) {
            err << "prefs: '" << value << "' is not a 32-bit integer\n";
            return 1;
        }
        WarnOnType(key, PrefsManager::KeyType::Int, err);
        WarnOnRange(key, v, err);
        // The write goes to the store object itself because its result decides the exit code.
        ok = PlayerPrefs::Store().SetInt(key, v);
    } else if (verb == "set-float") {
        float v;
        if (!ParseFloat(value, &v)) {
            err << "prefs: '" << value << "' is not a finite number\n";
            return 1;
        }
        WarnOnType(key, PrefsManager::KeyType::Float, err);
        WarnOnRange(key, v, err);
        ok = PlayerPrefs::Store().SetFloat(key, v);
    } else {
        WarnOnType(key, PrefsManager::KeyType::String, err);
        WarnOnRange(key, value, err);
        ok = PlayerPrefs::Store().SetString(key, value);
    }
    if (!ok) {
        err << "prefs: the store could not write '" << key << "' (see the log)\n";
        return 1;
    }
    // The value is committed and will be read by the next run; only its safety against a
    // power cut is missing.
    if (!PlayerPrefs::Store().Flush())
        err << "prefs: note: '" << key << "' is stored but could not be flushed to disk\n";
    // Type, range and flush notes leave the exit code at 0; a script sees 1 only for bad text or a
    // failed write.
    return 0;
}

int DeleteAll(std::ostream& err) {
    if (!PlayerPrefs::Store().DeleteAll()) {
        err << "prefs: the store could not delete the profile (see the log)\n";
        return 1;
    }
    PlayerPrefs::Store().Flush();
    return 0;
}

// A store that fell back to memory would answer with defaults and forget every write.
bool StoreIsUsable(std::ostream& err) {
    const KeyValueStore& store = PlayerPrefs::Store();
    if (store.IsPersistent()) return true;
    // An empty problem text gets a fixed reason, so the message is never blank.
    err << "prefs: " << (store.Problem().empty() ? "the profile is not open" : store.Problem())
        << "; nothing was read or written\n";
    return false;
}

}  // namespace

int RunPrefsCommand(const std::string& verb, const std::vector<std::string>& args,
                    std::ostream& out, std::ostream& err) {
    // The count must match exactly; this is what allows args[0] and args[1] to be read below.
    auto need = [&](size_t n) {
        if (args.size() == n) return true;
        err << "prefs " << verb << ": expected " << n << " argument(s), got " << args.size()
            << '\n';
        return false;
    };
    const bool isSet = verb == "set-int" || verb == "set-float" || verb == "set-string";
    if (verb != "list" && verb != "get" && verb != "delete-all" && !isSet) {
        err << "prefs: unknown action '" << verb
            << "' (use list, get, set-int, set-float, set-string or delete-all)\n";
        return 2;
    }
    if (!need(verb == "get" ? 1 : isSet ? 2 : 0)) return 2;
    // Comes after the usage checks, so a mistyped command returns 2 whatever state the store is
    // in.
    if (!StoreIsUsable(err)) return 1;
    if (verb == "list") return List(out);
    if (verb == "get") return Get(args[0], out, err);
    if (isSet) return Set(verb, args[0], args[1], err);
    // Only delete-all is left here; a new verb needs its own branch above, or it would wipe the
    // profile.
    return DeleteAll(err);
}
