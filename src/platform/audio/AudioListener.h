#pragma once
// The global listener: one volume that scales everything heard, and a global pause.
namespace eng {

struct AudioListener {
    /// 0..1; stored per application.
    static float volume();
    static void SetVolume(float v);
    static bool pause();
    static void SetPause(bool p);
};

}  // namespace eng
