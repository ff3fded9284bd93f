#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Crash-safe whole-file writes and the handling of files that cannot be used.
//
// WriteAtomic writes the bytes to a uniquely named temporary file beside the target
// (".<name>.tmp-<pid>-<n>"), flushes it to disk, renames it over the target and flushes the folder. The
// target always holds either its old contents or the new ones, whatever moment the process dies. Temporary
// files left behind by a process that died mid-write are removed by the first write to the same target in a
// later process (only files of dead processes are touched).
//
// WriteAtomic, Read and SetAside first wait for the writes of the same file queued on AsyncFileWriter, so
// that they come after every write of it queued before them.
class SafeFile {
public:
    // False (with the reason logged) when the new contents could not be put in place; the old file is
    // then untouched and no temporary file remains. A failure to flush the folder after the rename is only
    // logged as a warning: the new contents are already in place.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes);

    // What a write went through: an error when the new contents could not be put in place, a warning
    // when they are in place but the folder could not be flushed.
    struct WriteReport {
        std::string error;
        std::string warning;
        void Log() const;
    };
    // WriteAtomic that neither waits for the queue nor logs (the log belongs to the main thread): the
    // background writer's step.
    static WriteReport WriteAtomicQuietly(const std::filesystem::path& path, std::string_view bytes);
    // The whole file; nullopt when it is absent (silently) or cannot be read (logged).
    static std::optional<std::string> Read(const std::filesystem::path& path);
    // Moves an unusable file out of the way under a new name that never replaces an earlier one:
    // "json_saveModuleData.json" -> "json_saveModuleData.corrupt-20240305-010203.json", then "...-2.json"
    // for a second one in the same second. Returns the new path, or nullopt (logged) on failure.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);
};

} // namespace engine
