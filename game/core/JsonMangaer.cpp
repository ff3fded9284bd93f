/*
 * Turns save names into files in the data folder and moves record text to and from them. A save
 * first passes Holds, which drops writes that would change nothing, and then goes to the
 * background writer. A load waits for queued writes of its file, parses the text and hands the
 * JSON to the caller's mapping function; a failure there sets the file aside. The two maps are
 * shared by the whole process and have no lock here, so calls that use them must not overlap.
 */
#include "game/core/JsonMangaer.h"

#include "engine/core/Log.h"
#include "engine/platform/AsyncFileWriter.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SafeFile.h"
#include "game/core/JsonReader.h"

#include <map>

namespace {

std::map<std::string, int, std::less<>> writeCounts;

// The text this process last queued for each save file.
std::map<std::filesystem::path, std::string> lastWritten;

// The file holds exactly `text`, or will once its queued write is done: a write would change nothing on
// the disk. Never waits for the disk.
bool Holds(const std::filesystem::path& path, std::string_view text) {
    const auto found = lastWritten.find(path);
    if (found == lastWritten.end() || found->second != text) return false;
    // The disk may still show older text while a write is queued, so the remembered text decides.
    if (engine::AsyncFileWriter::Pending(path)) return true;
    // The file may have been changed or removed since, or its write may have failed, so the
    // remembered text alone proves nothing.
    const auto onDisk = engine::SafeFile::Read(path);
    return onDisk && *onDisk == text;
}

} // namespace

std::string JsonMangaer::TableError(std::string_view tabName, std::string_view problem) {
    return "configuration table \"" + std::string(tabName) + "\" " + std::string(problem);
}

std::string JsonMangaer::RowError(std::string_view tabName, std::size_t row, std::string_view problem) {
    return "configuration table \"" + std::string(tabName) + "\", row " + std::to_string(row) + ", " +
           std::string(problem);
}

std::filesystem::path JsonMangaer::SavePath(std::string_view fileName) {
    return engine::DataFolder::Current() / (std::string(fileName) + ".json");
}

int JsonMangaer::WriteCount(std::string_view fileName) {
    const auto found = writeCounts.find(fileName);
    return found == writeCounts.end() ? 0 : found->second;
}

bool JsonMangaer::HasSave(std::string_view fileName) {
    const auto path = SavePath(fileName);
    engine::AsyncFileWriter::WaitFor(path);
    // With an error code, a failed lookup returns false instead of throwing.
    std::error_code error;
    return std::filesystem::exists(path, error);
}

void JsonMangaer::WriteText(std::string_view fileName, std::string text) {
    const auto path = SavePath(fileName);
    if (!Holds(path, text)) {
        // Copies the text before the next line moves it away.
        lastWritten[path] = text;
        engine::AsyncFileWriter::Write(path, std::move(text));
    }
    ++writeCounts[std::string(fileName)];
}

JsonMangaer::LoadResult JsonMangaer::LoadInto(std::string_view fileName,
                                              const std::function<void(const nlohmann::json&)>& map) {
    const auto path = SavePath(fileName);
    if (!HasSave(fileName)) {
        engine::Log::Info("没有存档文件");
        return LoadResult::Missing;
    }
    std::string problem = "the file cannot be read";
    if (const auto text = engine::SafeFile::Read(path)) {
        try {
            // Mapping runs inside the try, so a field of the wrong type is handled like malformed
            // JSON.
            map(JsonReader::Parse(*text));
            engine::Log::Info("读档成功！" + path.filename().string() + " " + std::to_string(text->size()) +
                              " bytes");
            return LoadResult::Loaded;
        } catch (const std::exception& failure) {
            problem = failure.what();
        }
    }
    const auto aside = engine::SafeFile::SetAside(path);
    engine::Log::Error("存档无法读取 " + path.string() + ": " + problem +
                       (aside ? "; kept as " + aside->string() : "; it could not be moved aside"));
    return LoadResult::SetAside;
}
