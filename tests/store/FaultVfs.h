#pragma once
// An SQLite VFS that wraps the default one and interrupts the Nth write to a main database
// file: the process either dies there (as a SIGKILL would leave it) or that write and every
// later one fails as on a full disk. Writes to the -wal and -shm files pass through, so
// commits go ahead and only the checkpoint, which copies the -wal into the main file, is cut.
//
// Install it in a forked child only: it becomes the process's default VFS.
#include <signal.h>
#include <sqlite3.h>

#include <cstring>

namespace storetest {

class FaultVfs {
  public:
    enum class Mode { Kill, DiskFull };

    /// Makes the wrapper the default VFS; main-file write number `failAt` (from 1) is cut.
    static void Install(Mode mode, int failAt) {
        State& s = state();
        s.mode = mode;
        s.failAt = failAt;
        s.writes = 0;
        s.real = sqlite3_vfs_find(nullptr);
        s.vfs = *s.real;
        s.vfs.zName = "fault";
        s.vfs.szOsFile = static_cast<int>(sizeof(File)) + s.real->szOsFile;
        s.vfs.xOpen = Open;
        sqlite3_vfs_register(&s.vfs, 1);
    }
    /// Main-file writes seen so far (cut ones included).
    static int Writes() { return state().writes; }

  private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;  // lives right behind this struct
        bool mainDb;
    };
    struct State {
        Mode mode = Mode::Kill;
        int failAt = 0;
        int writes = 0;
        sqlite3_vfs* real = nullptr;
        sqlite3_vfs vfs{};
        sqlite3_io_methods methods{};
    };
    static State& state() {
        static State s;
        return s;
    }
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    // Counts a write point of the main file; true if it must fail.
    static bool Cut(sqlite3_file* f) {
        if (!reinterpret_cast<File*>(f)->mainDb) return false;
        State& s = state();
        if (++s.writes < s.failAt) return false;
        if (s.mode == Mode::Kill) raise(SIGKILL);
        return true;
    }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags,
                    int* outFlags) {
        State& s = state();
        File* file = reinterpret_cast<File*>(f);
        std::memset(file, 0, sizeof(File));
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        file->mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
        int rc = s.real->xOpen(s.real, name, file->real, flags, outFlags);
        if (!file->real->pMethods) return rc;
        s.methods = *file->real->pMethods;
        s.methods.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
        s.methods.xRead = [](sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
            return Real(f)->pMethods->xRead(Real(f), buf, n, off);
        };
        s.methods.xWrite = [](sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
            if (Cut(f)) return SQLITE_FULL;
            return Real(f)->pMethods->xWrite(Real(f), buf, n, off);
        };
        s.methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            if (Cut(f)) return SQLITE_FULL;
            return Real(f)->pMethods->xTruncate(Real(f), size);
        };
        s.methods.xSync = [](sqlite3_file* f, int flags) {
            return Real(f)->pMethods->xSync(Real(f), flags);
        };
        s.methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return Real(f)->pMethods->xFileSize(Real(f), size);
        };
        s.methods.xLock = [](sqlite3_file* f, int l) {
            return Real(f)->pMethods->xLock(Real(f), l);
        };
        s.methods.xUnlock = [](sqlite3_file* f, int l) {
            return Real(f)->pMethods->xUnlock(Real(f), l);
        };
        s.methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
        };
        s.methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return Real(f)->pMethods->xFileControl(Real(f), op, arg);
        };
        s.methods.xSectorSize = [](sqlite3_file* f) {
            return Real(f)->pMethods->xSectorSize(Real(f));
        };
        s.methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
        };
        s.methods.xShmMap = [](sqlite3_file* f, int page, int size, int extend,
                               void volatile** out) {
            return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
        };
        s.methods.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
        };
        s.methods.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
        s.methods.xShmUnmap = [](sqlite3_file* f, int del) {
            return Real(f)->pMethods->xShmUnmap(Real(f), del);
        };
        // Memory-mapped reads and writes would bypass xWrite: leave them out.
        s.methods.iVersion = 2;
        s.methods.xFetch = nullptr;
        s.methods.xUnfetch = nullptr;
        f->pMethods = &s.methods;
        return rc;
    }
};

}  // namespace storetest
