#pragma once
// Plays a small line-based script against the running application, one step per frame:
// waits, clicks on widgets by object name, held axes, key presses, and expectations on the
// scene, on widget texts and on stored keys. A failed expectation stops the script with a
// message naming the file and line. Scenario tests and bots use it.
//
//   # comment                         wait S | wait-real S | wait-frames N
//   click NAME                        hold AXIS VALUE | release AXIS
//   press KEY | key-down KEY | key-up KEY
//   expect-scene NAME [within S]      expect-text NAME TEXT [within S]
//   expect-visible NAME [within S]    expect-hidden NAME [within S]
//   expect-pref KEY VALUE [within S]  dump | echo TEXT | quit
//   click-if-shown NAME               click NAME when it is on screen, else go on
//   click-random F [SKIP]             clicks the clickable widget at fraction F (0 <= F < 1)
//                                     of those on screen whose path does not hold SKIP
// Tokens are separated by blanks; "double quotes" keep blanks in one token. `within S`
// keeps checking for S seconds of real time before the expectation fails, so that it ends
// even while game time stands still. A script is a regular file of at most kMaxScriptBytes
// with lines of at most kMaxLineChars; counts are range-checked when the script is loaded.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {

class Application;

class ScriptDriver {
  public:
    struct Command {
        int line = 0;
        std::string verb;
        std::vector<std::string> args;
        double within = 0;  ///< seconds of real time an expectation may take
    };
    /// What an extra command reports each frame: still running, done, or failed.
    struct Status {
        enum Kind { Running, Done, Failed } kind = Done;
        std::string message;
    };
    using Handler = std::function<Status(Application&, const Command&, int framesInCommand)>;

    static constexpr std::size_t kMaxScriptBytes = 1 << 20;
    static constexpr std::size_t kMaxLineChars = 4096;

    /// Parses the script; a parse error is returned as false with `error` naming the line.
    bool Load(const std::filesystem::path& file, std::string* error);
    bool LoadText(std::string_view text, std::string name, std::string* error);

    /// Adds a verb (e.g. a game's own checks). Must be called before Load.
    void AddCommand(std::string verb, Handler handler, int minArgs = 0);

    /// Runs commands until one has to wait for a later frame. Call once before each frame.
    void Tick(Application& app);
    bool finished() const { return pc_ >= commands_.size() || failed_; }
    bool failed() const { return failed_; }
    const std::string& failure() const { return failure_; }

  private:
    Status Run(Application& app, const Command& c);
    Status Expect(Application& app, const Command& c);
    void ClickRandomWidget(Application& app, double fraction, const std::string& skip);
    void Fail(const Command& c, const std::string& message);

    struct Verb {
        Handler handler;
        int minArgs;
    };
    std::map<std::string, Verb, std::less<>> extra_;
    std::vector<Command> commands_;
    std::string name_;
    size_t pc_ = 0;
    int framesInCommand_ = 0;
    double commandStartReal_ = 0;
    double commandStartGame_ = 0;
    long commandStartFrame_ = 0;
    std::vector<std::string> keysToRelease_;
    bool failed_ = false;
    std::string failure_;
};

}  // namespace eng
