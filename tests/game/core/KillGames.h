#pragma once

#include "engine/core/Log.h"
#include "engine/platform/AsyncFileWriter.h"
#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <random>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// Plays games that save as fast as they can and kills them with SIGKILL at random moments.
//
// Each game is a fork of the calling process that runs `game(started)`: the game calls started()
// once it begins saving (started() waits until what it saved before is on disk) and never returns. It is
// killed after a random delay of up to four milliseconds; every eighth game first runs until `moved()` is
// true, so the saved state moves on even where a durable write takes longer than the delays (a slow disk,
// sanitizer builds). After each kill, `check(kill)` looks at the files in `data`. Returns how many kills
// found a save under way (a temporary file beside the save); fails when such files pile up.
inline int KillGames(const TempFolder& data, int kills, unsigned seed,
                     const std::function<void(const std::function<void()>& started)>& game,
                     const std::function<bool()>& moved, const std::function<void(int kill)>& check) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicros(0, 4000);
    int killsMidSave = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        EXPECT_GE(child, 0);
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            engine::Log::SetEcho(false);
            game([&ready] {
                // What the game saved before it began is on disk (each game tidies what the last left).
                engine::AsyncFileWriter::Flush();
                if (::write(ready[1], "r", 1) != 1) ::_exit(2);
            });
            ::_exit(1);
        }
        ::close(ready[1]);
        char signal = 0;
        const bool started = ::read(ready[0], &signal, 1) == 1;
        ::close(ready[0]);
        if (started) {
            ::usleep(static_cast<useconds_t>(delayMicros(random)));
            for (int tries = 0; kill % 8 == 7 && tries < 10000 && !moved(); ++tries)
                ::usleep(1000);
        }
        ::kill(child, SIGKILL);
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        if (!started || !WIFSIGNALED(status)) {
            ADD_FAILURE() << "game " << kill << (started ? " stopped on its own" : " did not start");
            return killsMidSave;
        }
        check(kill);
        if (testing::Test::HasFailure()) return killsMidSave;
        int temporaries = 0;
        for (const auto& name : data.FileNames())
            temporaries += name.starts_with(".") && name.find(".tmp-") != std::string::npos;
        if (temporaries > 1) {
            ADD_FAILURE() << "temporary files pile up after kill " << kill;
            return killsMidSave;
        }
        killsMidSave += temporaries;
    }
    return killsMidSave;
}
