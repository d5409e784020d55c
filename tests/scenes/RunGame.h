#pragma once
// Runs the crocgame program with a fresh data directory and collects what it printed.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

struct GameRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

class GameSandbox {
  public:
    GameSandbox() {
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("crocgame-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~GameSandbox() { std::filesystem::remove_all(dir_); }
    const std::filesystem::path& dir() const { return dir_; }

    /// Writes a script file and returns its path.
    std::string Script(const std::string& name, const std::string& text) const {
        auto p = dir_ / name;
        std::ofstream(p) << text;
        return p.string();
    }

    /// Runs crocgame with `args` (already shell-quoted as needed) and --data-dir; `wrapper`
    /// (shell words ending in a blank) goes in front, e.g. "timeout 60 ".
    GameRun Run(const std::string& args, const std::string& wrapper = "") const {
        std::string cmd = wrapper + std::string(CROCGAME_EXE) + " --data-dir '" +
                          (dir_ / "data").string() + "' " + args + " 2>&1";
        GameRun r;
        FILE* p = ::popen(cmd.c_str(), "r");
        if (!p) return r;
        std::array<char, 4096> buf;
        size_t n;
        while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
        int status = ::pclose(p);
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }

  private:
    std::filesystem::path dir_;
};
