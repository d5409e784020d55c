#pragma once
// The inputs that reach the game from outside, as byte-taking entry points. The fuzz build
// (-DCROC_FUZZ=ON, clang) turns each into a libFuzzer target; the normal test build replays
// the seed corpus and every input that once broke a reader through the same functions.
//
// An entry point returns 0 and never throws; a crash, hang, leak or sanitizer report inside
// is the fault being looked for.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

/// Content files (levels, rewards, daily rewards); the first byte picks
/// the file, the rest is its text.
int Content(const std::uint8_t* data, std::size_t size);
/// The crocodile list; the first byte is the number of skins the art has, the rest the text.
int Crocodiles(const std::uint8_t* data, std::size_t size);
/// The free-mode quest list.
int Quests(const std::uint8_t* data, std::size_t size);
/// A build settings file as given with --settings.
int Settings(const std::uint8_t* data, std::size_t size);
/// A script file as given with --script.
int Script(const std::uint8_t* data, std::size_t size);
/// The bytes of a profile file found on disk when the store opens it.
int Store(const std::uint8_t* data, std::size_t size);
/// The body of a downloaded promotion descriptor.
int PromoDescriptor(const std::uint8_t* data, std::size_t size);
/// A downloaded icon (PNG or JPEG, told apart by its first bytes).
int Image(const std::uint8_t* data, std::size_t size);
/// The body of a remote configuration response.
int RemoteConfig(const std::uint8_t* data, std::size_t size);

struct Target {
    std::string_view name;  ///< also the folder of its corpus: tests/fuzz/corpus/<name>
    Entry entry;
};
// clang-format off
inline constexpr Target kTargets[] = {
    {"content", Content},
    {"crocodiles", Crocodiles},
    {"quests", Quests},
    {"settings", Settings},
    {"script", Script},
    {"store", Store},
    {"promo", PromoDescriptor},
    {"image", Image},
    {"remoteconfig", RemoteConfig},
};
// clang-format on

/// Logs off: a reader that refuses input says so in a log line, and a fuzzer runs it
/// millions of times.
void QuietLogs();

}  // namespace fuzz

// In the fuzz build each target file becomes the libFuzzer entry point of its own program.
#ifdef CROC_FUZZ_MAIN
#define CROC_FUZZ_ENTRY(fn)                                                             \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        return fn(data, size);                                                          \
    }
#else
#define CROC_FUZZ_ENTRY(fn)
#endif
