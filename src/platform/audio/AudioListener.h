#pragma once
// The global listener: one volume that scales everything heard.
namespace eng {

struct AudioListener {
    /// 0..1; stored per application.
    static float volume();
    static void SetVolume(float v);
};

}  // namespace eng
