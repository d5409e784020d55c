/*
 * Computes the sounds as mono float samples instead of loading them from disk, and sets up the
 * object that plays music and clicks. A request looks in a process-wide cache first; on a miss,
 * the name selects a recipe that makes a zeroed buffer and adds notes, noise and sweeps into it.
 * The generators add rather than assign, so layers mix in whatever order they are called. Nothing
 * limits the sum, so the gains in a recipe have to be chosen together.
 */
#include "scenes/SoundBank.h"

#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "profile/SoundManager.h"

namespace {

constexpr int kRate = 22050;
constexpr float kPi = 3.14159265f;

using Samples = std::vector<float>;

// Equal-tempered pitch with note 69 at 440 Hz; 12 notes up doubles it. Note 57 gives 440 * 2^-1 =
// 220 Hz.
float Midi(int note) {
    return 440.0f * std::pow(2.0f, (note - 69) / 12.0f);
}

// Adds a note with a soft attack and exponential decay; `shape` 0 sine .. 1 brighter.
void Note(Samples& s, float start, float length, float freq, float gain, float shape = 0.2f,
          float decay = 3.0f) {
    // The loop stops at the buffer's end, so a note that runs over loses its tail instead of
    // writing outside. Nothing guards the other side: the start must not be negative.
    int a = static_cast<int>(start * kRate);
    int n = static_cast<int>(length * kRate);
    for (int i = 0; i < n && a + i < static_cast<int>(s.size()); ++i) {
        float t = static_cast<float>(i) / kRate;
        // The level climbs over the first 0.01 s, which avoids a click at the onset, and decays
        // from the start. With decay 3 about 5% is left after one second (e^-3).
        float env = std::min(1.0f, t / 0.01f) * std::exp(-decay * t);
        float ph = 2 * kPi * freq * t;
        float v = std::sin(ph) + shape * std::sin(2 * ph) * 0.5f + shape * std::sin(3 * ph) * 0.25f;
        s[a + i] += gain * env * v;
    }
}

void Noise(Samples& s, float start, float length, float gain, float decay, float smooth,
           unsigned seed) {
    // A fixed seed repeats the same random sequence, so a recipe gives the same noise each time it
    // is synthesised.
    std::minstd_rand rng(seed);
    std::uniform_real_distribution<float> d(-1, 1);
    int a = static_cast<int>(start * kRate);
    int n = static_cast<int>(length * kRate);
    float lp = 0;
    for (int i = 0; i < n && a + i < static_cast<int>(s.size()); ++i) {
        float t = static_cast<float>(i) / kRate;
        lp += (d(rng) - lp) * smooth;  // one-pole low-pass: smaller smooth = darker
        s[a + i] += gain * std::exp(-decay * t) * lp;
    }
}

// Glides from f0 to f1, mixing a sine with a sawtooth by `buzz` (0 all sine, 1 all saw). Unlike
// the other generators it always starts at sample 0 and does not check the buffer's size, so
// `length` must not exceed the length given to Make.
void Sweep(Samples& s, float length, float f0, float f1, float gain, float buzz) {
    float ph = 0;
    int n = static_cast<int>(length * kRate);
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float f = f0 + (f1 - f0) * t / length;
        // The phase is summed step by step because the frequency changes; computing it as f * t
        // would make the pitch run past f1.
        ph += 2 * kPi * f / kRate;
        // Fades in over 0.03 s and out over the last 0.15 s, so the sweep ends near zero without a
        // click.
        float env = std::min(1.0f, t / 0.03f) * std::min(1.0f, (length - t) / 0.15f);
        float saw = std::fmod(ph / (2 * kPi), 1.0f) * 2 - 1;
        s[i] += gain * env * ((1 - buzz) * std::sin(ph) + buzz * saw);
    }
}

Samples Make(float seconds) {
    return Samples(static_cast<size_t>(seconds * kRate), 0.0f);
}

// Four bars of a chord loop with a bass and a plucked melody.
Samples Music(const int (&chords)[4][3], const int (&melody)[16], float beat) {
    // The loop lasts 16 beats, four to a bar: 4.8 s at 0.3 s a beat, 3.52 s at 0.22.
    Samples s = Make(beat * 16);
    for (int bar = 0; bar < 4; ++bar) {
        for (int k = 0; k < 3; ++k)
            Note(s, bar * 4 * beat, 4 * beat, Midi(chords[bar][k]), 0.07f, 0.1f, 0.6f);
        // The bass takes the chord's first note an octave down (12 less), on beats one and three,
        // the second a little quieter. The order of notes within a chord therefore matters.
        Note(s, bar * 4 * beat, 2 * beat, Midi(chords[bar][0] - 12), 0.16f, 0.4f, 1.5f);
        Note(s, (bar * 4 + 2) * beat, 2 * beat, Midi(chords[bar][0] - 12), 0.12f, 0.4f, 1.5f);
    }
    // A 0 in the melody is a rest. Notes last one and a half beats, so each rings into the next
    // beat; one on the last beat would be cut at the loop's end.
    for (int i = 0; i < 16; ++i)
        if (melody[i] > 0) Note(s, i * beat, beat * 1.5f, Midi(melody[i]), 0.12f, 0.5f, 4.0f);
    return s;
}

// The crocodile's abilities: roaring fire, a glassy snow burst, a thrown fireball, a hiss of
// venom, a whirling twister and the X-ray's rising tone.
std::optional<Samples> AbilitySound(std::string_view name) {
    Samples s = Make(1.2f);
    if (name == "fire_breath") {
        Noise(s, 0, 1.2f, 0.55f, 1.5f, 0.15f, 17);
        Sweep(s, 1.2f, 70, 55, 0.25f, 0.8f);
    } else if (name == "snow_burst") {
        Noise(s, 0, 0.9f, 0.35f, 3, 0.9f, 19);
        // Five chimes from note 84 to 96 start 0.08 s apart; the last runs from 0.32 to 0.92 s,
        // inside the buffer.
        for (int i = 0; i < 5; ++i) Note(s, i * 0.08f, 0.6f, Midi(84 + 3 * i), 0.12f, 0.1f, 5);
    } else if (name == "fireball") {
        Sweep(s, 0.9f, 400, 90, 0.3f, 0.5f);
        Noise(s, 0.05f, 1.0f, 0.4f, 2.5f, 0.2f, 23);
    } else if (name == "venom_spit") {
        Noise(s, 0, 0.8f, 0.45f, 3.5f, 0.95f, 29);
    } else if (name == "air_fire") {
        Sweep(s, 1.2f, 120, 320, 0.2f, 0.3f);
        Noise(s, 0, 1.2f, 0.35f, 0.8f, 0.3f, 31);
    } else if (name == "xray") {
        Sweep(s, 1.2f, 300, 900, 0.18f, 0.1f);
    } else {
        // An empty result, unlike a silent buffer, tells Synthesize that the name is not an
        // ability.
        return std::nullopt;
    }
    return s;
}

Samples Synthesize(std::string_view name) {
    if (name == "menu_music") {
        const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};
        const int melody[16] = {69, 0, 72, 71, 69, 0, 65, 0, 67, 0, 64, 0, 62, 64, 67, 0};
        return Music(chords, melody, 0.3f);
    }
    if (name == "play_music") {
        const int chords[4][3] = {{50, 53, 57}, {50, 53, 57}, {46, 50, 53}, {48, 52, 55}};
        const int melody[16] = {62, 62, 65, 0, 62, 67, 65, 0, 62, 62, 69, 0, 67, 65, 64, 0};
        return Music(chords, melody, 0.22f);
    }
    if (name == "click") {
        Samples s = Make(0.06f);
        Note(s, 0, 0.06f, 1400, 0.5f, 0.3f, 60);
        return s;
    }
    if (name == "tick" || name == "timer_tick") {
        Samples s = Make(0.05f);
        Note(s, 0, 0.05f, name == "tick" ? 2200.0f : 1000.0f, 0.45f, 0.1f, 80);
        return s;
    }
    if (name == "coin") {
        Samples s = Make(0.35f);
        Note(s, 0, 0.1f, Midi(88), 0.35f, 0.3f, 10);
        // The second, higher note starts before the first has ended, and its 0.08 + 0.27 s fills
        // the buffer exactly.
        Note(s, 0.08f, 0.27f, Midi(95), 0.35f, 0.3f, 8);
        return s;
    }
    if (name == "level_complete") {
        Samples s = Make(1.6f);
        const int notes[] = {60, 64, 67, 72, 76, 79};
        // The sixth note starts at 0.6 s and lasts 1 s, which is why the buffer is 1.6 s long;
        // adding notes means lengthening it.
        for (int i = 0; i < 6; ++i) Note(s, i * 0.12f, 1.0f, Midi(notes[i]), 0.22f, 0.4f, 2.5f);
        return s;
    }
    if (name == "bite") {
        Samples s = Make(0.25f);
        Noise(s, 0, 0.25f, 0.6f, 18, 0.5f, 7);
        Note(s, 0, 0.2f, 90, 0.5f, 0.6f, 12);
        return s;
    }
    if (name == "splash") {
        Samples s = Make(0.7f);
        Noise(s, 0, 0.7f, 0.5f, 5, 0.25f, 11);
        return s;
    }
    if (name == "roar") {
        Samples s = Make(1.1f);
        Sweep(s, 1.1f, 95, 60, 0.45f, 0.7f);
        Noise(s, 0, 1.1f, 0.2f, 2, 0.1f, 13);
        return s;
    }
    if (name == "scream") {
        Samples s = Make(0.8f);
        Sweep(s, 0.8f, 700, 1100, 0.3f, 0.4f);
        return s;
    }
    if (name == "animal_cry") {  // a bleat that breaks off
        Samples s = Make(0.5f);
        Sweep(s, 0.5f, 420, 300, 0.3f, 0.55f);
        return s;
    }
    if (name == "jump") {
        Samples s = Make(0.3f);
        Sweep(s, 0.3f, 180, 420, 0.25f, 0.2f);
        Noise(s, 0, 0.3f, 0.15f, 9, 0.3f, 17);
        return s;
    }
    if (name == "injury") {
        Samples s = Make(0.3f);
        Sweep(s, 0.3f, 160, 110, 0.4f, 0.6f);
        Noise(s, 0, 0.3f, 0.2f, 14, 0.4f, 19);
        return s;
    }
    if (name == "death") {
        Samples s = Make(1.4f);
        Sweep(s, 1.4f, 120, 40, 0.45f, 0.6f);
        return s;
    }
    if (name == "engine_idle") {  // loops: one slow putter a second
        Samples s = Make(1.0f);
        // The sweep fades at both ends, so each repeat of the clip is heard as a separate beat.
        Sweep(s, 1.0f, 48, 52, 0.3f, 0.6f);
        Noise(s, 0, 1.0f, 0.12f, 1.5f, 0.08f, 37);
        return s;
    }
    if (name == "dock_machinery") {  // loops: a crane's hum under clanks
        Samples s = Make(2.0f);
        // 70 Hz completes 140 whole cycles in 2 s, so the hum's wave meets itself in phase at the
        // seam, and the low decay keeps it at about 82% by then.
        Note(s, 0, 2.0f, 70, 0.2f, 0.8f, 0.1f);
        for (float at : {0.1f, 0.8f, 1.35f}) Noise(s, at, 0.4f, 0.45f, 12, 0.6f, 41);
        return s;
    }
    if (name == "dock_radio") {  // loops: a tinny tune from a cabin
        Samples s = Make(2.0f);
        const int tune[8] = {72, 76, 79, 76, 74, 77, 81, 77};
        // Eight notes at 0.25 s steps fill the 2 s loop; each stops 0.01 s short of the next.
        for (int i = 0; i < 8; ++i) Note(s, i * 0.25f, 0.24f, Midi(tune[i]), 0.15f, 0.9f, 6);
        return s;
    }
    if (std::optional<Samples> s = AbilitySound(name)) return *s;
    return Make(0.05f);
}

}  // namespace

eng::AudioClipPtr SoundBank::Get(std::string_view name) {
    // Clips are immutable and shared by every application in the process (tests run many).
    static std::mutex mutex;
    static std::map<std::string, eng::AudioClipPtr, std::less<>> cache;
    // Held during synthesis too, so two threads asking for the same new name cannot both build it.
    // Synthesize must not call Get, as this mutex cannot be locked twice by one thread.
    std::lock_guard lock(mutex);
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto clip = eng::AudioClip::FromSamples(std::string(name), kRate, Synthesize(name));
    // Names without a recipe are cached as well, each with its own silent clip.
    cache.emplace(std::string(name), clip);
    return clip;
}

void SoundBank::EnsureSoundManager(eng::Scene& scene) {
    // One live instance is enough, so calling this from several scene builders does not stack up
    // music players.
    if (SoundManager::Instance()) return;
    auto* go = scene.CreateObject("SoundManager");
    go->SetTag("SoundManager");
    auto* music = go->AddComponent<eng::AudioSource>();
    music->loop = true;
    music->volume = 0.6f;
    // Effects get a source on a child object, apart from the looping music source with its own
    // volume.
    auto* fx = scene.CreateObject("resource", &go->transform());
    fx->AddComponent<eng::AudioSource>();
    auto* sm = go->AddComponent<SoundManager>();
    sm->resource = fx;
    sm->BgSound = Get("play_music");
    sm->menuSound = Get("menu_music");
    sm->click = Get("click");
    sm->LevelComplete = Get("level_complete");
}
