#include "engine/platform/AsyncFileWriter.h"

#include "engine/core/Engine.h"
#include "engine/platform/SafeFile.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

namespace {

namespace fs = std::filesystem;

struct QueuedWrite {
    fs::path path;
    std::string bytes;
};

struct WriterQueue {
    std::mutex mutex;
    std::condition_variable queued;  // the thread waits for work
    std::condition_variable settled; // a write began or ended
    std::deque<QueuedWrite> waiting;
    bool writing = false;
    fs::path underWay; // while writing
    bool threadStarted = false;
    bool threadRunning = false; // the thread has begun its loop
    int failures = 0;
    std::vector<SafeFile::WriteReport> problems; // for the log, on the main thread
};

// Never destroyed, so the thread may outlive the statics at exit. A forked child gets a new one: the
// copy's mutex and conditions may hold the parent's thread as a waiter.
WriterQueue* writerQueue = new WriterQueue;

void WriteQueued(WriterQueue& queue) {
    std::unique_lock lock(queue.mutex);
    queue.threadRunning = true;
    queue.settled.notify_all();
    for (;;) {
        queue.queued.wait(lock, [&queue] { return !queue.waiting.empty(); });
        const QueuedWrite write = std::move(queue.waiting.front());
        queue.waiting.pop_front();
        queue.writing = true;
        queue.underWay = write.path;
        queue.settled.notify_all();
        lock.unlock();
        SafeFile::WriteReport report = SafeFile::WriteAtomicQuietly(write.path, write.bytes);
        lock.lock();
        queue.writing = false;
        if (!report.error.empty()) ++queue.failures;
        if (!report.error.empty() || !report.warning.empty()) queue.problems.push_back(std::move(report));
        queue.settled.notify_all();
    }
}

bool PendingLocked(const WriterQueue& queue, const fs::path& path) {
    if (queue.writing && queue.underWay == path) return true;
    return std::any_of(queue.waiting.begin(), queue.waiting.end(),
                       [&path](const QueuedWrite& write) { return write.path == path; });
}

// The child must not inherit a lock the writing thread holds (the safe writer's), so the fork
// waits until no write is under way and none can start.
void BeforeFork() {
    std::unique_lock lock(writerQueue->mutex);
    // A thread still starting may hold the runtime's own locks (a sanitizer's thread registry).
    writerQueue->settled.wait(lock, [] {
        return !writerQueue->writing && writerQueue->threadRunning == writerQueue->threadStarted;
    });
    (void)lock.release();
}

void AfterForkInParent() {
    writerQueue->mutex.unlock();
}

void AfterForkInChild() {
    writerQueue = new WriterQueue;
}

void InstallOnce() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        ::pthread_atfork(BeforeFork, AfterForkInParent, AfterForkInChild);
        Engine::AddResetHook([] { AsyncFileWriter::Flush(); });
    });
}

} // namespace

void AsyncFileWriter::Write(fs::path path, std::string bytes) {
    InstallOnce();
    WriterQueue& queue = *writerQueue;
    std::unique_lock lock(queue.mutex);
    if (!queue.threadStarted) {
        std::thread(WriteQueued, std::ref(queue)).detach();
        queue.threadStarted = true;
    }
    if (!queue.waiting.empty() && queue.waiting.back().path == path) {
        queue.waiting.back().bytes = std::move(bytes);
        return;
    }
    queue.settled.wait(lock, [&queue] { return queue.waiting.size() < kMaxWaiting; });
    queue.waiting.push_back({std::move(path), std::move(bytes)});
    queue.queued.notify_one();
}

void AsyncFileWriter::Flush() {
    WriterQueue& queue = *writerQueue;
    std::unique_lock lock(queue.mutex);
    queue.settled.wait(lock, [&queue] { return queue.waiting.empty() && !queue.writing; });
}

bool AsyncFileWriter::Pending(const fs::path& path) {
    WriterQueue& queue = *writerQueue;
    std::lock_guard lock(queue.mutex);
    return PendingLocked(queue, path);
}

void AsyncFileWriter::WaitFor(const fs::path& path) {
    WriterQueue& queue = *writerQueue;
    std::unique_lock lock(queue.mutex);
    queue.settled.wait(lock, [&queue, &path] { return !PendingLocked(queue, path); });
}

int AsyncFileWriter::TakeFailures() {
    std::vector<SafeFile::WriteReport> problems;
    int failures = 0;
    {
        WriterQueue& queue = *writerQueue;
        std::lock_guard lock(queue.mutex);
        problems.swap(queue.problems);
        failures = std::exchange(queue.failures, 0);
    }
    for (const SafeFile::WriteReport& report : problems)
        report.Log();
    return failures;
}

} // namespace engine
