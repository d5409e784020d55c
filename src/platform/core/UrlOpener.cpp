/*
 * Checks a web address and, if the current application has its desktop flag on, starts xdg-open on
 * it as a separate process. The flag lives in application state and starts off, so it has to be
 * enabled before OpenURL launches anything. Refusals and launch failures are logged and return
 * false.
 */
#include "platform/core/UrlOpener.h"

#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>
#include <thread>

#include "platform/core/Application.h"

extern char** environ;

namespace eng {
namespace {

struct OpenerState {
    bool desktop = false;
};

OpenerState& State() {
    return Application::Current().Global<OpenerState>();
}

bool IsUrlCharacter(unsigned char c) {
    // Bytes from 0x7f up are refused too, so non-ASCII text must arrive percent-encoded.
    if (c <= 0x20 || c >= 0x7f) return false;
    return c != '"' && c != '\'' && c != '<' && c != '>' && c != '\\' && c != '`' && c != '{' &&
           c != '}' && c != '|' && c != '^';
}

}  // namespace

bool UrlOpener::IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (url.starts_with("https://"))
        rest = url.substr(8);
    else if (url.starts_with("http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/' || url.size() > 2048) return false;
    for (unsigned char c : url)
        if (!IsUrlCharacter(c)) return false;
    return true;
}

bool UrlOpener::OpenURL(std::string_view url) {
    if (url.empty()) {
        spdlog::info("open url: no address is set for this page");
        return false;
    }
    if (!IsWebAddress(url)) {
        spdlog::warn("open url: refused '{}': not an http or https address",
                     url.substr(0, std::min<size_t>(url.size(), 80)));
        return false;
    }
    spdlog::info("open url: {}", url);
    // TryCurrent comes first because State() needs a current application.
    if (!Application::TryCurrent() || !State().desktop) return false;
    // The copy supplies the terminating null and the writable buffer that argv needs; a
    // string_view promises neither.
    std::string address(url);
    char opener[] = "xdg-open";
    char* argv[] = {opener, address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) != 0) {
        spdlog::warn("open url: cannot start xdg-open");
        return false;
    }
    // Reaped off the main thread: some desktops keep the opener until the browser closes.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    // True means the opener started, not that a page appeared.
    return true;
}

void UrlOpener::SetDesktopOpenerEnabled(bool on) {
    State().desktop = on;
}

}  // namespace eng
