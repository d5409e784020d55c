#pragma once
// Holds a window's frames to a frame-rate cap: each frame is due one period after the one
// before it. A frame that ends early waits for its moment; one that ends late is followed by
// no wait at all (the old schedule slept a whole period after every slow frame, which cost a
// software-rasterised level a third of its frame rate), and one more than a period late
// starts the schedule afresh instead of rushing a burst of short frames to catch up.
namespace eng {

class FramePacer {
  public:
    /// Seconds to wait after a frame that ended at `now` (steady seconds), for `rate` frames
    /// a second; 0 for no cap, which also forgets the schedule.
    double WaitAfter(double now, int rate);

  private:
    double due_ = -1;  // when the frame that just ended was due to end
};

}  // namespace eng
