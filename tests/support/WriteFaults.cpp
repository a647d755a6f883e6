/*
 * Puts a counting layer between SQLite and its default VFS, so that a test can make storage stop
 * at a chosen call. Install registers the shim; Open then wraps each file, and Write, Truncate,
 * Sync and Delete ask Fails before they forward to the real VFS. One State serves the whole
 * process, so the count runs across every connection opened through the layer until Arm or Reset
 * starts it again from zero.
 */
#include "tests/support/WriteFaults.h"

#include <sqlite3.h>

#include <cstring>

namespace testsupport {

namespace {

// real stays null until Install has run and doubles as its "already installed" flag.
struct State {
  sqlite3_vfs* real = nullptr;
  sqlite3_vfs shim{};
  int count = 0;
  int failAt = 0;  // 0: never
  bool hit = false;
};

// A function-local static keeps the shim at one address for good, which matters because SQLite
// holds on to the registered pointer.
State& S() {
  static State state;
  return state;
}

// True when this counted call must fail.
bool Fails() {
  State& s = S();
  ++s.count;
  // With failAt 3, calls 1 and 2 pass and calls 3, 4 and so on fail. Testing for equality instead
  // would let the rollback after the failure reach the disk.
  if (s.failAt > 0 && s.count >= s.failAt) {
    s.hit = true;
    return true;
  }
  return false;
}

// base must stay the first member: SQLite sees this block as a sqlite3_file, and Real and Counted
// cast it back to File.
struct File {
  sqlite3_file base;
  sqlite3_file* real;
  bool counted;
};

sqlite3_file* Real(sqlite3_file* f) {
  return reinterpret_cast<File*>(f)->real;
}
bool Counted(sqlite3_file* f) {
  return reinterpret_cast<File*>(f)->counted;
}

int Close(sqlite3_file* f) {
  sqlite3_file* r = Real(f);
  const int rc = r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
  return rc;
}
int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
  return Real(f)->pMethods->xRead(Real(f), buf, n, off);
}
int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
  // Refused before the real file is touched, so a failed write leaves none of its bytes behind.
  if (Counted(f) && Fails()) return SQLITE_FULL;
  return Real(f)->pMethods->xWrite(Real(f), buf, n, off);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (Counted(f) && Fails()) return SQLITE_IOERR_TRUNCATE;
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  if (Counted(f) && Fails()) return SQLITE_IOERR_FSYNC;
  return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
  return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
  Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 off, int n, void** out) {
  return Real(f)->pMethods->xFetch(Real(f), off, n, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 off, void* p) {
  return Real(f)->pMethods->xUnfetch(Real(f), off, p);
}

// Version 3 lets SQLite use the shared-memory methods, which WAL needs, and Fetch and Unfetch for
// memory-mapped reads. The forwarding relies on the real file's table having them too.
const sqlite3_io_methods kMethods = {3,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = reinterpret_cast<File*>(f);
  // SQLite allocates szOsFile bytes for f. Install makes that sizeof(File) plus the real VFS's own
  // size, so the real file object fits right behind this one.
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  // Temporary databases and statement journals are opened with other flags and stay out of the
  // count.
  file->counted = (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL |
                            SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL)) != 0;
  // Zeroed so that pMethods reads as null if the real open fails before setting it.
  std::memset(file->real, 0, S().real->szOsFile);
  const int rc = S().real->xOpen(S().real, name, file->real, flags, outFlags);
  // SQLite calls xClose even after a failed open if pMethods is set, so the wrapper shows a table
  // only when the real file has one to close.
  file->base.pMethods = file->real->pMethods ? &kMethods : nullptr;
  return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  // A delete brings a name but no open file, so there is no counted flag to consult and each one
  // counts.
  if (Fails()) return SQLITE_IOERR_DELETE;
  return S().real->xDelete(S().real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return S().real->xAccess(S().real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return S().real->xFullPathname(S().real, name, n, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) {
  return S().real->xDlOpen(S().real, name);
}
void DlError(sqlite3_vfs*, int n, char* out) {
  S().real->xDlError(S().real, n, out);
}
void (*DlSym(sqlite3_vfs*, void* h, const char* sym))(void) {
  return S().real->xDlSym(S().real, h, sym);
}
void DlClose(sqlite3_vfs*, void* h) {
  S().real->xDlClose(S().real, h);
}
int Randomness(sqlite3_vfs*, int n, char* out) {
  return S().real->xRandomness(S().real, n, out);
}
int Sleep(sqlite3_vfs*, int us) {
  return S().real->xSleep(S().real, us);
}
int CurrentTime(sqlite3_vfs*, double* out) {
  return S().real->xCurrentTime(S().real, out);
}
int GetLastError(sqlite3_vfs*, int n, char* out) {
  return S().real->xGetLastError(S().real, n, out);
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
  return S().real->xCurrentTimeInt64(S().real, out);
}

}  // namespace

void WriteFaults::Install() {
  State& s = S();
  // A second pass would find the shim itself as the default VFS and make it forward to itself
  // without end.
  if (s.real) return;
  sqlite3_initialize();
  s.real = sqlite3_vfs_find(nullptr);
  sqlite3_vfs& v = s.shim;
  // Version 2 is the first with xCurrentTimeInt64; the system-call hooks of version 3 are not
  // filled in.
  v.iVersion = 2;
  v.szOsFile = static_cast<int>(sizeof(File)) + s.real->szOsFile;
  v.mxPathname = s.real->mxPathname;
  v.zName = "deepfin-write-faults";
  v.xOpen = Open;
  v.xDelete = Delete;
  v.xAccess = Access;
  v.xFullPathname = FullPathname;
  v.xDlOpen = DlOpen;
  v.xDlError = DlError;
  v.xDlSym = DlSym;
  v.xDlClose = DlClose;
  v.xRandomness = Randomness;
  v.xSleep = Sleep;
  v.xCurrentTime = CurrentTime;
  v.xGetLastError = GetLastError;
  v.xCurrentTimeInt64 = CurrentTimeInt64;
  // The 1 makes the shim the default VFS. Connections already open keep the one they were opened
  // with.
  sqlite3_vfs_register(&v, 1);
}

// n is relative to this call: Arm(1) fails the very next counted call, and Arm(0) does the same as
// Reset.
void WriteFaults::Arm(int n) {
  S().count = 0;
  S().failAt = n;
  S().hit = false;
}

// Clears the count and the hit flag too, so read Count and Hit before calling this.
void WriteFaults::Reset() {
  S().count = 0;
  S().failAt = 0;
  S().hit = false;
}

int WriteFaults::Count() {
  return S().count;
}

bool WriteFaults::Hit() {
  return S().hit;
}

}  // namespace testsupport
