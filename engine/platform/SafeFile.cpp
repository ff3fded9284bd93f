/*
 * Replaces, reads and sets aside whole files with direct POSIX calls. A write goes to a temporary
 * file in the target's folder, is flushed, and then takes the target's name in one rename, so a
 * failure before that step leaves the old file alone. The quiet write collects its outcome in a
 * report instead of logging, which lets the background writer share it; the logging version waits
 * for queued writes first and then logs that report. Error texts come from errno, so they must be
 * built before another system call can change it.
 */
#include "engine/platform/SafeFile.h"

#include "engine/core/Log.h"
#include "engine/platform/AsyncFileWriter.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string Reason() {
    return std::strerror(errno);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    // After Close() the descriptor is -1, so it is not closed a second time, when its number might
    // already belong to another file.
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    int Get() const { return fd; }
    // Closes now so that a failing close (delayed write errors) can be reported.
    bool Close() {
        int result = ::close(fd);
        fd = -1;
        return result == 0;
    }

private:
    int fd;
};

std::string TempPrefix(const fs::path& target) {
    return "." + target.filename().string() + ".tmp-";
}

// The first write of "save.json" by process 1234 gives ".save.json.tmp-1234-0". The counter is
// atomic because the main thread and the background writer may both be writing.
fs::path TempPath(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    return target.parent_path() /
           (TempPrefix(target) + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

// Signal 0 delivers nothing and only checks that the process exists. EPERM means that it does, but
// belongs to another user.
bool ProcessAlive(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// Removes temporary files of this target left by processes that are gone. Done once per target and process:
// the files of our own process are always removed by the write that made them.
void RemoveStaleTemps(const fs::path& target) {
    static std::mutex mutex;
    static std::set<fs::path> cleaned;
    {
        // The lock covers only the set, so the folder scan does not hold up writes of other
        // targets.
        std::lock_guard lock(mutex);
        if (!cleaned.insert(target).second) return;
    }
    const std::string prefix = TempPrefix(target);
    std::error_code error;
    for (fs::directory_iterator it(target.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        // atol stops at the dash after the process id, so "1234-0" gives 1234. A name without a
        // number gives 0 and is left alone by the check below.
        const pid_t pid = static_cast<pid_t>(std::atol(name.c_str() + prefix.size()));
        std::error_code ignored;
        if (pid > 0 && !ProcessAlive(pid)) fs::remove(it->path(), ignored);
    }
}

// write() may take only part of the bytes: if it accepts 4 of 10, the next round offers the other
// 6. An interrupted call is simply repeated.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A rename is a change to the folder, so the folder itself has to be flushed for the new name to
// survive a power loss.
bool SyncFolder(const fs::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.Get() >= 0 && ::fsync(fd.Get()) == 0;
}

// A bare file name has an empty parent path, which can be neither opened nor listed, so "." stands
// in for it.
fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// rename() that fails with EEXIST instead of replacing; falls back to a checked rename where the
// file system cannot do it in one step.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    struct stat info;
    if (::lstat(to.c_str(), &info) == 0) {
        // Gives the fallback the same error as renameat2, since SetAside tries its next name only
        // on EEXIST.
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace

SafeFile::WriteReport SafeFile::WriteAtomicQuietly(const fs::path& path, std::string_view bytes) {
    const fs::path target = FolderOf(path) / path.filename();
    RemoveStaleTemps(target);
    const fs::path temp = TempPath(target);
    WriteReport report;
    // The reason is read before unlink, which could overwrite errno.
    auto fail = [&](const std::string& step) {
        report.error = "Could not save " + path.string() + " (" + step + "): " + Reason();
        ::unlink(temp.c_str());
        return report;
    };

    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (fd.Get() < 0) return fail("create temporary file");
    if (!WriteAll(fd.Get(), bytes)) return fail("write");
    // The data must be on disk before the rename; otherwise a power loss could leave the target's
    // name on an incomplete file.
    if (::fsync(fd.Get()) != 0) return fail("flush");
    if (!fd.Close()) return fail("close");
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail("replace");
    // The rename has already happened, so this is a warning and the write still counts as done.
    if (!SyncFolder(FolderOf(target)))
        report.warning = "Saved " + path.string() + " but could not flush its folder: " + Reason();
    return report;
}

bool SafeFile::WriteAtomic(const fs::path& path, std::string_view bytes) {
    AsyncFileWriter::WaitFor(path);
    const WriteReport report = WriteAtomicQuietly(path, bytes);
    report.Log();
    return report.error.empty();
}

void SafeFile::WriteReport::Log() const {
    if (!error.empty()) engine::Log::Error(error);
    if (!warning.empty()) engine::Log::Warning(warning);
}

std::optional<std::string> SafeFile::Read(const fs::path& path) {
    AsyncFileWriter::WaitFor(path);
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno != ENOENT) Log::Error("Could not open " + path.string() + ": " + Reason());
        return std::nullopt;
    }
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        // End of file. An empty file therefore gives an empty string, not nullopt.
        if (got == 0) return bytes;
        if (got < 0) {
            if (errno == EINTR) continue;
            Log::Error("Could not read " + path.string() + ": " + Reason());
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
}

std::optional<fs::path> SafeFile::SetAside(const fs::path& path) {
    AsyncFileWriter::WaitFor(path);
    const std::string base = path.stem().string() + ".corrupt-" + TimeStamp();
    const std::string extension = path.extension().string();
    for (int n = 1; n < 1000; ++n) {
        const fs::path aside =
            FolderOf(path) / (base + (n == 1 ? std::string() : "-" + std::to_string(n)) + extension);
        if (RenameNoReplace(path, aside)) {
            SyncFolder(FolderOf(path));
            Log::Warning("Moved unusable file " + path.string() + " aside to " + aside.string());
            return aside;
        }
        // Only a taken name is worth another try; another error would most likely repeat for every
        // number.
        if (errno != EEXIST) break;
    }
    Log::Error("Could not move unusable file " + path.string() + " aside: " + Reason());
    return std::nullopt;
}

} // namespace engine
