#pragma once
// Opening a web page in the system browser. The address is logged; it is handed to the
// desktop's opener (xdg-open, started directly, never through a shell) only when the
// program runs in a window and the address is a plain http or https URL. Headless runs and
// tests only log.
#include <string_view>

namespace eng {

class UrlOpener {
  public:
    /// True when `url` is http:// or https:// followed by a host and only URL characters
    /// (no blanks, quotes or control characters).
    static bool IsWebAddress(std::string_view url);
    /// Logs the address and opens it when allowed; returns whether it was handed on.
    static bool OpenURL(std::string_view url);
    /// Lets OpenURL start the desktop's opener (set by the window backend's program).
    static void SetDesktopOpenerEnabled(bool on);
};

}  // namespace eng
