#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// Puts whole files on disk with SafeFile::WriteAtomic on one background thread, so that the caller does
// not wait for the disk. Writes reach the disk one after another in the order they were queued, whatever
// their files; a write queued while the last one waiting is for the same file takes its place. The thread
// starts with the first write; an engine reset waits for it to finish what is queued.
//
// A process forked from this one starts with nothing queued and no thread: what was queued before the
// fork is the parent's to write. Forking waits for a write under way to end.
class AsyncFileWriter {
public:
    // Writes waiting at most; a further write waits for room.
    static constexpr std::size_t kMaxWaiting = 8;

    static void Write(std::filesystem::path path, std::string bytes);
    // Returns once every write queued before it has been done (or has failed).
    static void Flush();
    // Returns once every write of that file queued before it has been done (or has failed).
    static void WaitFor(const std::filesystem::path& path);
    // A write of that file is queued or under way.
    static bool Pending(const std::filesystem::path& path);
    // How many writes failed since the last call; logs what went wrong with them (the thread does not
    // touch the log). Call on the main thread.
    static int TakeFailures();
};

} // namespace engine
