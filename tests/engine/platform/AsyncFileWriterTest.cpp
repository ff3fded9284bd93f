/*
 * Exercises the shared background file writer: read-after-write, ordering between files, failure
 * counting and use after fork. SafeFile::Read must see a write that was only just queued, while
 * RawRead goes straight to the disk and shows what has really arrived. Tests therefore call Flush
 * before they check final contents with RawRead. The failure count is shared by the whole process
 * and is reset by taking it.
 */
#include "engine/platform/AsyncFileWriter.h"

#include "engine/core/Log.h"
#include "engine/platform/SafeFile.h"
#include "tests/engine/platform/TempFolder.h"

#include <atomic>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using engine::AsyncFileWriter;
using engine::SafeFile;

namespace {

// The file as it is on disk now, without waiting for the writer (as another process sees it).
std::string RawRead(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // A file that does not exist yet reads as empty, which RawNumber turns into -1.
    if (fd < 0) return "";
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(got));
    ::close(fd);
    return text;
}

int RawNumber(const std::filesystem::path& path) {
    const std::string text = RawRead(path);
    // -1 sorts below the first write, 0, so the files can be compared before either exists;
    // std::stoi would throw on empty text.
    return text.empty() ? -1 : std::stoi(text);
}

} // namespace

TEST(AsyncFileWriterTest, AReadRightAfterAWriteSeesItAndTheLastBytesOfEachFileStay) {
    TempFolder folder;
    AsyncFileWriter::Write(folder / "a.json", "first");
    EXPECT_EQ(SafeFile::Read(folder / "a.json"), "first");
    // Only the last contents are checked, so how many of the earlier versions reach the disk is
    // left open.
    for (int i = 0; i < 50; ++i) {
        AsyncFileWriter::Write(folder / "a.json", "a" + std::to_string(i));
        AsyncFileWriter::Write(folder / "b.json", "b" + std::to_string(i));
    }
    AsyncFileWriter::Flush();
    EXPECT_EQ(RawRead(folder / "a.json"), "a49");
    EXPECT_EQ(RawRead(folder / "b.json"), "b49");
    EXPECT_EQ(AsyncFileWriter::TakeFailures(), 0);
}

// Write n of "a" always comes before write n of "b": looking at b and then at a never finds a behind.
TEST(AsyncFileWriterTest, WritesOfTwoFilesReachTheDiskInTheOrderTheyWereQueued) {
    TempFolder folder;
    const auto a = folder / "a.json";
    const auto b = folder / "b.json";
    constexpr int kWrites = 400;
    std::atomic<bool> done{false};
    int looks = 0;
    std::thread watcher([&] {
        while (!done) {
            // b has to be read first. If it shows 7, a's 7 is already on disk and a later look at
            // a can only find 7 or more. Read the other way round, a could show 6 and b 7 simply
            // because both were written in between.
            const int seenB = RawNumber(b);
            const int seenA = RawNumber(a);
            // A failed assert returns from this lambda only, which ends the watcher; the main
            // thread still joins it.
            ASSERT_GE(seenA, seenB) << "b's write " << seenB << " reached the disk before a's";
            ++looks;
        }
    });
    for (int n = 0; n < kWrites; ++n) {
        AsyncFileWriter::Write(a, std::to_string(n));
        AsyncFileWriter::Write(b, std::to_string(n));
    }
    AsyncFileWriter::Flush();
    // Set after the flush, so the watcher looks during the whole run. The join must precede
    // reading looks, which is a plain int.
    done = true;
    watcher.join();
    EXPECT_EQ(RawNumber(a), kWrites - 1);
    EXPECT_EQ(RawNumber(b), kWrites - 1);
    // Without enough looks the ordering check would pass without having tested anything.
    EXPECT_GT(looks, 10);
}

TEST(AsyncFileWriterTest, AFailedWriteIsCountedOnceAndTheNextOnesStillHappen) {
    TempFolder folder;
    engine::Log::ClearCapture();
    // The folder "missing" is not created, so this write cannot succeed.
    AsyncFileWriter::Write(folder / "missing" / "a.json", "lost");
    AsyncFileWriter::Write(folder / "b.json", "kept");
    AsyncFileWriter::Flush();
    EXPECT_EQ(AsyncFileWriter::TakeFailures(), 1);
    // Taking the count clears it, so the same failure is not reported twice.
    EXPECT_EQ(AsyncFileWriter::TakeFailures(), 0);
    EXPECT_TRUE(engine::Log::Contains("Could not save"));
    EXPECT_EQ(RawRead(folder / "b.json"), "kept");
}

// Forks land while the parent's writer is busy; each child writes and reads back on a thread of its own.
TEST(AsyncFileWriterTest, AChildForkedWhileTheParentWritesSavesOnItsOwn) {
    TempFolder folder;
    for (int fork = 0; fork < 20; ++fork) {
        for (int n = 0; n < 5; ++n)
            AsyncFileWriter::Write(folder / ("parent-" + std::to_string(n)), "parent");
        const auto mine = folder / ("child-" + std::to_string(fork));
        // Only the calling thread exists in the child, while memory, including any lock the writer
        // held at that moment, is copied as it was.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::alarm(20); // a writer stuck on a lock it inherited ends the child
            AsyncFileWriter::Write(mine, "child " + std::to_string(fork));
            ::_exit(SafeFile::Read(mine) == "child " + std::to_string(fork) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child ended by the alarm did not exit normally, so WIFEXITED catches a hang and the
        // exit status catches a wrong read.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "child " << fork << " status " << status;
    }
    AsyncFileWriter::Flush();
    EXPECT_EQ(RawRead(folder / "parent-4"), "parent");
}
