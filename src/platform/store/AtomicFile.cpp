/*
 * Replaces whole files so that a reader finds either the old content or the new, and reads files
 * back under a size limit. A write clears leftovers of dead writers, fills a temporary file beside
 * the target, syncs and closes it, renames it over the target, then syncs the directory. That
 * order matters: the data must reach the disk before the name points to it. Until the rename
 * succeeds, each early return lets TempFile clean up and leaves the old target in place. Failures
 * come back as a return value with optional error text.
 */
#include "platform/store/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <system_error>

namespace eng {

namespace {

// The error number is passed in because building the text may itself change errno.
std::string ErrnoText(std::string_view what, const std::filesystem::path& p, int err) {
    std::string s(what);
    s += " '";
    s += p.string();
    s += "': ";
    s += std::error_code(err, std::generic_category()).message();
    return s;
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Closes the descriptor and removes the temporary file unless the write went through.
struct TempFile {
    std::filesystem::path path;
    int fd = -1;
    // Set once the rename has succeeded, when the temporary name no longer exists.
    bool keep = false;
    ~TempFile() {
        if (fd >= 0) ::close(fd);
        if (!keep && !path.empty()) ::unlink(path.c_str());
    }
};

// A name unique to this process and call, hidden, and in the target's directory so that the
// final rename stays on one file system.
std::filesystem::path TempName(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // For target save.json in process 812 the name starts ".save.json.tmp-812-0-". The pid must
    // come straight after "tmp-", since RemoveStaleTemporaries reads it from there. The counter
    // separates threads, and the clock bits help when a pid is used again.
    std::string name = "." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) +
                       "-" + std::to_string(counter++) + "-" +
                       std::to_string(static_cast<unsigned long long>(ticks) & 0xffffff);
    return target.parent_path() / name;
}

// Removes the temporary files that writers of target killed mid-write left behind. The name
// carries the writer's pid; files of a process that still runs are left alone.
void RemoveStaleTemporaries(const std::filesystem::path& target) {
    const std::string prefix = "." + target.filename().string() + ".tmp-";
    std::error_code ec;
    // Errors go to ec and end the loop: the cleanup is optional and must not stop the write. A
    // bare file name has an empty parent, which means the current directory.
    std::filesystem::directory_iterator it(
        target.parent_path().empty() ? "." : target.parent_path(), ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        // Parsing stops at the dash after the pid, so "812-0-77" gives 812; text without leading
        // digits gives 0 and is skipped.
        const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        // Zero and negative numbers would make kill() address process groups. Files with our own
        // pid may belong to another thread that is still writing.
        if (pid <= 0 || pid == ::getpid()) continue;
        // Signal 0 only tests whether the process exists. A failure such as EPERM still means that
        // it does, so ESRCH alone permits removal.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        // ENOENT means another writer removed the file first, which is just as good.
        if (::unlink(it->path().c_str()) != 0 && errno != ENOENT)
            spdlog::warn("WriteFileAtomic: cannot remove the stale '{}': {}", it->path().string(),
                         std::error_code(errno, std::generic_category()).message());
    }
}

}  // namespace

bool SyncDirectory(const std::filesystem::path& dir, std::string* error) {
    // A rename changes the directory, not the file, so the directory needs its own sync for the
    // new name to survive a power loss.
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, ErrnoText("cannot open directory", dir, errno));
        return false;
    }
    int rc = ::fsync(fd);
    // Saved at once, because close() may overwrite errno.
    int err = errno;
    ::close(fd);
    // Some file systems cannot sync a directory and answer with these codes; that counts as
    // success.
    if (rc != 0 && err != EINVAL && err != ENOTSUP) {
        SetError(error, ErrnoText("cannot sync directory", dir, err));
        return false;
    }
    return true;
}

bool WriteFileAtomic(const std::filesystem::path& target, std::span<const std::byte> data,
                     std::string* error) {
    // An empty path, or one ending in a slash, names no file.
    if (target.filename().empty()) {
        SetError(error, "not a file path: '" + target.string() + "'");
        return false;
    }
    const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
    RemoveStaleTemporaries(target);

    TempFile temp;
    // O_EXCL refuses a name that already exists, so no other file is overwritten. Only that clash
    // is worth another name; other errors end the loop at once.
    for (int attempt = 0; attempt < 8 && temp.fd < 0; ++attempt) {
        temp.path = TempName(target);
        temp.fd = ::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (temp.fd < 0 && errno != EEXIST) break;
    }
    if (temp.fd < 0) {
        SetError(error, ErrnoText("cannot create temporary file", temp.path, errno));
        temp.path.clear();  // never created: nothing to remove
        return false;
    }

    // A replaced file keeps its permissions.
    struct stat old {};
    // The mask drops the file type bits: mode 0100640 gives 0640. A new target keeps the mode that
    // open() and the umask gave it.
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(temp.fd, old.st_mode & 07777);

    const auto* p = reinterpret_cast<const char*>(data.data());
    std::size_t left = data.size();
    while (left > 0) {
        // A write may take only part of the data: if 4 of 10 bytes go through, the next round
        // starts at the fifth with 6 left.
        ssize_t n = ::write(temp.fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            SetError(error, ErrnoText("cannot write", temp.path, errno));
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // Synced before the rename; otherwise a power loss could leave the target's name on incomplete
    // data.
    if (::fsync(temp.fd) != 0) {
        SetError(error, ErrnoText("cannot sync", temp.path, errno));
        return false;
    }
    int fd = temp.fd;
    // Given up before closing, so the destructor cannot close the same number again after another
    // thread has been handed it.
    temp.fd = -1;
    if (::close(fd) != 0) {
        SetError(error, ErrnoText("cannot close", temp.path, errno));
        return false;
    }
    // Within one file system the rename swaps the name in a single step, so the target is never
    // missing or half written.
    if (::rename(temp.path.c_str(), target.c_str()) != 0) {
        SetError(error, ErrnoText("cannot replace", target, errno));
        return false;
    }
    temp.keep = true;
    // The new content is in place whatever happens now; only its durability across power
    // loss is in doubt, which is worth a warning but not a failure.
    std::string syncError;
    if (!SyncDirectory(dir, &syncError))
        spdlog::warn("WriteFileAtomic: '{}' written, but {}", target.string(), syncError);
    return true;
}

bool WriteFileAtomic(const std::filesystem::path& target, std::string_view data,
                     std::string* error) {
    return WriteFileAtomic(target, std::as_bytes(std::span(data.data(), data.size())), error);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxBytes,
                                    std::string* error) {
    // Non-blocking, so that a FIFO in place of the file is refused below instead of hanging.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        SetError(error, ErrnoText("cannot open", path, errno));
        return std::nullopt;
    }
    // Closes the descriptor on each of the returns below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat st {};
    // Asks about the open descriptor rather than the path, so the file checked is the file read
    // even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        SetError(error, ErrnoText("cannot stat", path, errno));
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        SetError(error, "not a regular file: '" + path.string() + "'");
        return std::nullopt;
    }
    auto tooLarge = [&] {
        SetError(error,
                 "'" + path.string() + "' is larger than " + std::to_string(maxBytes) + " bytes");
        return std::nullopt;
    };
    // Refuses a file already too large before any memory is reserved for it.
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return tooLarge();

    std::string content;
    content.reserve(static_cast<std::size_t>(st.st_size));
    char buf[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            SetError(error, ErrnoText("cannot read", path, errno));
            return std::nullopt;
        }
        if (n == 0) break;
        // The file may have grown since fstat(), so the limit is tested again before each append.
        // With a limit of 100, exactly 100 bytes are accepted and 101 are refused.
        if (content.size() + static_cast<std::size_t>(n) > maxBytes) return tooLarge();
        content.append(buf, static_cast<std::size_t>(n));
    }
    return content;
}

}  // namespace eng
