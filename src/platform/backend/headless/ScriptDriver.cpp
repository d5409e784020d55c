/*
 * Plays a text script against the application, one command per line. LoadText splits and checks
 * the whole script first, so bad verbs, argument counts, numbers and key names are reported with
 * their line before anything runs. Tick, called before each frame, gives the current command to
 * Run, goes on to the next as long as commands finish, and stops for the frame when one is still
 * running. pc_, framesInCommand_ and the commandStart values carry a waiting command from one Tick
 * to the next. Commands registered with AddCommand have to be there before loading.
 */
#include "platform/backend/headless/ScriptDriver.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

#include "platform/core/Application.h"
#include "platform/input/Input.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/JsonInput.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/WidgetQuery.h"

namespace eng {

namespace {

using Status = ScriptDriver::Status;

Status Running() {
    return {Status::Running, {}};
}
Status Done() {
    return {Status::Done, {}};
}
Status Failed(std::string m) {
    return {Status::Failed, std::move(m)};
}

// Splits a line into blank-separated tokens; "double quotes" keep blanks, \" is a quote.
bool Tokenize(std::string_view line, std::vector<std::string>* out, std::string* error) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        // A # starts a comment just at the beginning of a token, so a#b stays one token.
        if (i >= line.size() || line[i] == '#') break;
        std::string token;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // Only \" is an escape; any other backslash is kept as it stands.
                if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '"') {
                    token += '"';
                    i += 2;
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    token += line[i++];
                }
            }
            if (!closed) {
                *error = "unclosed quote";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') token += line[i++];
        }
        // A quoted token is added even when empty, so a script can expect an empty text with "".
        out->push_back(std::move(token));
    }
    return true;
}

bool ParseSigned(const std::string& s, double* out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, *out);
    // The whole string has to be the number, so 2s fails; from_chars also reads inf and nan, which
    // isfinite turns down.
    return ec == std::errc() && ptr == end && std::isfinite(*out);
}
bool ParseNumber(const std::string& s, double* out) {
    return ParseSigned(s, out) && *out >= 0;
}
// A frame count: a whole number the frame counter can reach.
bool ParseCount(const std::string& s, double* out) {
    long long n = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, n);
    // Run casts the count to int, hence the upper bound.
    if (ec != std::errc() || ptr != end || n < 0 || n > std::numeric_limits<int>::max())
        return false;
    *out = static_cast<double>(n);
    return true;
}

struct BuiltIn {
    const char* verb;
    int minArgs;
    int maxArgs;
    // Allows a trailing "within N", which isn't counted in minArgs and maxArgs.
    bool expectation;
};
constexpr BuiltIn kBuiltIns[] = {
    {"wait", 1, 1, false},         {"wait-real", 1, 1, false},  {"wait-frames", 1, 1, false},
    {"click", 1, 1, false},        {"hold", 2, 2, false},       {"release", 1, 1, false},
    {"press", 1, 1, false},        {"key-down", 1, 1, false},   {"key-up", 1, 1, false},
    {"expect-scene", 1, 1, true},  {"expect-text", 2, 2, true}, {"expect-visible", 1, 1, true},
    {"expect-hidden", 1, 1, true}, {"expect-pref", 2, 2, true}, {"dump", 0, 0, false},
    {"echo", 0, 99, false},        {"quit", 0, 0, false},       {"click-random", 1, 2, false},
    {"click-if-shown", 1, 1, false},
};

const BuiltIn* FindBuiltIn(std::string_view verb) {
    for (const BuiltIn& b : kBuiltIns)
        if (verb == b.verb) return &b;
    return nullptr;
}

}  // namespace

// Registering a verb again replaces its handler, but a built-in verb of the same name wins, as
// LoadText and Run look at those first. The handler gets the frames the command has already taken,
// 0 on the first call, and is called again on the next Tick while it returns Running.
void ScriptDriver::AddCommand(std::string verb, Handler handler, int minArgs) {
    extra_[std::move(verb)] = {std::move(handler), minArgs};
}

bool ScriptDriver::Load(const std::filesystem::path& file, std::string* error) {
    std::string why;
    std::optional<std::string> text = ReadFile(file, kMaxScriptBytes, &why);
    if (!text) {
        *error = "script: " + why;
        return false;
    }
    return LoadText(*text, file.string(), error);
}

bool ScriptDriver::LoadText(std::string_view text, std::string name, std::string* error) {
    name_ = std::move(name);
    commands_.clear();
    pc_ = 0;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // getline cuts at the newline and leaves the carriage return of CRLF files.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> tokens;
        std::string why;
        auto fail = [&](const std::string& m) {
            *error = fmt::format("{}:{}: {}", name_, number, m);
            return false;
        };
        if (line.size() > kMaxLineChars)
            return fail(fmt::format("line longer than {} characters", kMaxLineChars));
        if (!Tokenize(line, &tokens, &why)) return fail(why);
        if (tokens.empty()) continue;
        // The last 0 is within: an expectation without that suffix has to hold on the first check.
        Command c{number, tokens[0], {tokens.begin() + 1, tokens.end()}, 0};
        const BuiltIn* b = FindBuiltIn(c.verb);
        // The line expect-text title Go within 2 arrives with four arguments; the last two come
        // off and leave title and Go, with c.within = 2. This goes before the count check, whose
        // limits leave them out.
        if (b && b->expectation && c.args.size() >= 2 && c.args[c.args.size() - 2] == "within") {
            if (!ParseNumber(c.args.back(), &c.within))
                return fail("'within' needs a number of seconds, got '" + Excerpt(c.args.back()) +
                            "'");
            c.args.resize(c.args.size() - 2);
        }
        int argc = static_cast<int>(c.args.size());
        if (b) {
            if (argc < b->minArgs || argc > b->maxArgs)
                return fail(fmt::format("'{}' takes {} argument(s), got {}", c.verb,
                                        b->minArgs == b->maxArgs
                                            ? std::to_string(b->minArgs)
                                            : fmt::format("{}..{}", b->minArgs, b->maxArgs),
                                        argc));
            double n;
            bool seconds = c.verb == "wait" || c.verb == "wait-real";
            if (seconds && !ParseNumber(c.args[0], &n))
                return fail("'" + c.verb + "' needs a number, got '" + Excerpt(c.args[0]) + "'");
            if (c.verb == "wait-frames" && !ParseCount(c.args[0], &n))
                return fail(fmt::format("'wait-frames' needs a whole number from 0 to {}, got '{}'",
                                        std::numeric_limits<int>::max(), Excerpt(c.args[0])));
            // The fraction stays below 1 so that ClickRandomWidget's product of fraction and list
            // size is a valid index.
            if (c.verb == "click-random" && (!ParseNumber(c.args[0], &n) || n >= 1))
                return fail("'click-random' needs a number from 0 to below 1, got '" +
                            Excerpt(c.args[0]) + "'");
            if (c.verb == "hold" && !ParseSigned(c.args[1], &n))
                return fail("'hold' needs a number, got '" + Excerpt(c.args[1]) + "'");
            if ((c.verb == "press" || c.verb == "key-down" || c.verb == "key-up") &&
                KeyFromName(c.args[0]) == Key::None)
                return fail("unknown key '" + Excerpt(c.args[0]) + "'");
        } else if (auto it = extra_.find(c.verb); it != extra_.end()) {
            if (argc < it->second.minArgs)
                return fail(
                    fmt::format("'{}' needs at least {} argument(s)", c.verb, it->second.minArgs));
        } else {
            return fail("unknown command '" + Excerpt(c.verb) + "'");
        }
        commands_.push_back(std::move(c));
    }
    return true;
}

void ScriptDriver::Fail(const Command& c, const std::string& message) {
    failed_ = true;
    failure_ = fmt::format("script {}:{}: {}: {}", name_, c.line, c.verb, message);
}

void ScriptDriver::Tick(Application& app) {
    while (!finished()) {
        const Command& c = commands_[pc_];
        // First call of a command: the waits in Run and Expect are measured from these stamps.
        // framesInCommand_ goes back to 0 when a command is done, so the next one gets its own.
        if (framesInCommand_ == 0) {
            commandStartReal_ = app.time().realtimeSinceStartup;
            commandStartGame_ = app.time().time;
            commandStartFrame_ = app.time().frameCount;
        }
        Status s = Run(app, c);
        if (s.kind == Status::Failed) {
            Fail(c, s.message);
            return;
        }
        if (s.kind == Status::Running) {
            ++framesInCommand_;
            return;
        }
        // The loop goes on in the same frame, so two clicks and an echo in a row all run in one
        // Tick.
        ++pc_;
        framesInCommand_ = 0;
    }
}

// Carries out one call of a command. It relies on LoadText for argument counts and number formats,
// so the parse results aren't looked at here. Commands that take time return Running and are
// called again with a higher framesInCommand_.
Status ScriptDriver::Run(Application& app, const Command& c) {
    const std::string& v = c.verb;
    const auto& a = c.args;
    double n = 0;
    if (v == "wait") {
        ParseNumber(a[0], &n);
        // Sixty steps of 1/60 s can add up to slightly less than 1; the tolerance keeps "wait 1"
        // from taking a 61st frame.
        return app.time().time - commandStartGame_ >= n - 1e-9 ? Done() : Running();
    }
    if (v == "wait-real") {
        ParseNumber(a[0], &n);
        return app.time().realtimeSinceStartup - commandStartReal_ >= n - 1e-9 ? Done() : Running();
    }
    if (v == "wait-frames") {
        ParseCount(a[0], &n);
        // A count of 3 returns Running at 0, 1 and 2 and is done at 3, so three frames go by; a
        // count of 0 is done at once.
        return framesInCommand_ >= static_cast<int>(n) ? Done() : Running();
    }
    Input& input = app.Module<Input>();
    if (v == "click") {
        std::string error;
        if (!ClickWidget(app, a[0], &error)) return Failed(error);
        return Done();
    }
    if (v == "click-if-shown") {
        // A panel that only some runs see (a daily gift, a first-run dialog).
        if (FindVisibleWidget(app, a[0])) ClickWidget(app, a[0], nullptr);
        return Done();
    }
    if (v == "click-random") {
        ParseNumber(a[0], &n);
        ClickRandomWidget(app, n, a.size() > 1 ? a[1] : std::string());
        return Done();
    }
    if (v == "hold") {
        ParseSigned(a[1], &n);
        input.HoldAxis(a[0], static_cast<float>(n));
        return Done();
    }
    if (v == "release") {
        input.ReleaseAxis(a[0]);
        return Done();
    }
    if (v == "key-down" || v == "key-up") {
        input.InjectKey(KeyFromName(a[0]), v == "key-down");
        return Done();
    }
    if (v == "press") {
        // Down for one frame, up the next: the game sees exactly one key-down.
        input.InjectKey(KeyFromName(a[0]), framesInCommand_ == 0);
        // The second Tick sends the key-up and ends the command, so what follows runs in that same
        // Tick.
        return framesInCommand_ == 0 ? Running() : Done();
    }
    if (v == "dump") {
        for (const WidgetInfo& w : VisibleWidgets(app))
            std::printf("widget %s %s \"%s\"%s\n", w.path.c_str(), w.kind.c_str(), w.text.c_str(),
                        w.interactable ? "" : " (not interactable)");
        std::fflush(stdout);
        return Done();
    }
    if (v == "echo") {
        std::string text;
        for (const auto& t : a) text += (text.empty() ? "" : " ") + t;
        spdlog::info("script: {}", text);
        return Done();
    }
    if (v == "quit") {
        // Skips the rest of the script; Tick then adds one more, so pc_ ends at size + 1.
        pc_ = commands_.size();
        return Done();
    }
    if (v.starts_with("expect-")) return Expect(app, c);
    // LoadText let through just built-in verbs and those in extra_, and AddCommand only adds or
    // replaces entries, so the lookup finds one.
    auto it = extra_.find(v);
    return it->second.handler(app, c, framesInCommand_);
}

// A player's stray tap: the widget at `fraction` of the list of clickable ones (leaving out
// those whose path holds `skip`, when given), or the next that takes the click (one may be
// covered by a panel); nothing to click is not a fault.
void ScriptDriver::ClickRandomWidget(Application& app, double fraction, const std::string& skip) {
    std::vector<std::string> paths;
    for (const WidgetInfo& w : VisibleWidgets(app))
        if (w.interactable && (w.kind == "Button" || w.kind == "Toggle") &&
            (skip.empty() || w.path.find(skip) == std::string::npos))
            paths.push_back(w.path);
    // With 5 paths and a fraction of 0.5 this is 2, and the loop tries 2, 3, 4, 0, 1 until a click
    // lands. An empty list gives 0 and skips the loop, so the modulo never sees a zero size.
    size_t first = static_cast<size_t>(fraction * static_cast<double>(paths.size()));
    for (size_t i = 0; i < paths.size(); ++i) {
        const std::string& path = paths[(first + i) % paths.size()];
        if (ClickWidget(app, path, nullptr)) {
            spdlog::info("script: click-random: {}", path);
            return;
        }
    }
    spdlog::info("script: click-random: nothing to click");
}

// Each branch fills problem when its check doesn't hold, so an empty problem means success. The
// check is made afresh on each Tick, and the message reported is that of the last one.
Status ScriptDriver::Expect(Application& app, const Command& c) {
    const auto& a = c.args;
    std::string problem;
    if (c.verb == "expect-scene") {
        Scene* s = app.scenes().activeScene();
        std::string current = s ? s->name() : "(none)";
        if (current != a[0])
            problem = fmt::format("expected scene '{}', current is '{}'", a[0], current);
    } else if (c.verb == "expect-text") {
        GameObject* w = FindVisibleWidget(app, a[0]);
        if (!w) {
            problem = fmt::format("no visible widget '{}'", a[0]);
        } else if (std::string text = WidgetText(*w); text != a[1]) {
            problem = fmt::format("widget '{}' shows \"{}\", expected \"{}\"", a[0], text, a[1]);
        }
    } else if (c.verb == "expect-visible") {
        if (!FindVisibleWidget(app, a[0]))
            problem = fmt::format("widget '{}' is not visible", a[0]);
    } else if (c.verb == "expect-hidden") {
        if (FindVisibleWidget(app, a[0])) problem = fmt::format("widget '{}' is visible", a[0]);
    } else if (c.verb == "expect-pref") {
        // A missing key can be expected too: "expect-pref coins absent" passes while the key isn't
        // stored.
        std::string found = "absent";
        for (const auto& e : PlayerPrefs::Store().List())
            if (e.key == a[0]) found = KeyValueStore::ValueText(e.value);
        if (found != a[1])
            problem = fmt::format("key '{}' holds {}, expected {}", a[0], found, a[1]);
    }
    if (problem.empty()) return Done();
    // With "within 2" the check is repeated on each Tick until it holds or 2 s of real time have
    // passed since the command began. With 0 the first miss fails the script.
    if (app.time().realtimeSinceStartup - commandStartReal_ < c.within) return Running();
    return Failed(problem);
}

}  // namespace eng
