/*
 * Maps resource paths to builder functions and reads text files below a content folder. Both
 * Instantiate overloads go through Build and differ only in the placing step they pass in; Build
 * finds the builder, runs it inside a build scope, then names and places the root. LoadText does
 * not use the builders: it checks the path, then tries a fixed series of file names. The builders
 * and the content root live in one process-wide registry.
 */
#include "engine/core/Resources.h"

#include "castaway/Version.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {

namespace {
struct Registry {
    std::map<std::string, Resources::Builder, std::less<>> builders;
    std::string contentRoot = castaway::kContentDir;
};

Registry& State() {
    static Registry registry;
    return registry;
}

std::string_view LastSegment(std::string_view path) {
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Relative paths made of plain names only: no root, no "..", no backslashes.
bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    // Compares whole path parts, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : std::filesystem::path(path))
        if (part == ".." || part == ".") return false;
    return true;
}

// The folder names lower-cased, the file name as given ("Data/configs" -> "data/configs").
std::string LowerFolders(std::string_view path) {
    std::string lowered(path);
    size_t slash = lowered.rfind('/');
    if (slash == std::string::npos) return lowered;
    std::transform(lowered.begin(), lowered.begin() + static_cast<long>(slash), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file sets the fail bit on `text`, yet str() still gives an empty string, so the
    // file counts as found.
    text << in.rdbuf();
    return text.str();
}
} // namespace

void Resources::Register(std::string path, Builder builder) {
    State().builders[std::move(path)] = std::move(builder);
}

void Resources::ClearBuilders() {
    State().builders.clear();
}

bool Resources::Exists(std::string_view path) {
    return State().builders.contains(path);
}

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
    return Build(path, [parent](Transform* root) {
        if (parent) root->SetParent(parent, false);
    });
}

GameObject* Resources::Instantiate(std::string_view path, Vector3 position, Quaternion rotation,
                                   Transform* parent) {
    return Build(path, [&](Transform* root) {
        if (parent) root->SetParent(parent, false);
        // Comes after parenting, since the world pose is converted to local values through the
        // parent: under an unrotated, unscaled parent at x 10, position x 12 is stored as 2.
        root->SetPositionAndRotation(position, rotation);
    });
}

GameObject* Resources::Build(std::string_view path, const std::function<void(Transform*)>& place) {
    auto found = State().builders.find(path);
    if (found == State().builders.end()) {
        Log::Error("No resource at \"" + std::string(path) + "\"");
        return nullptr;
    }
    // A copy: the builder may register resources itself.
    Builder builder = found->second;
    // A handle, because a wake at the end of the scope may destroy the root; nullptr is returned
    // then.
    Handle<GameObject> root;
    {
        // Closes only after the root is named and placed, so queued behaviours wake with both
        // settled. Inside another builder they wait for the outer scope.
        ObjectRegistry::BuildScope scope;
        root = builder();
        if (root) {
            root->name = std::string(LastSegment(path)) + "(Clone)";
            place(root->GetTransform());
        }
    }
    if (!root) Log::Error("The resource \"" + std::string(path) + "\" built nothing");
    return root.Get();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (!IsSafeRelativePath(path)) {
        Log::Error("Refusing the text resource path \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    const std::filesystem::path root = State().contentRoot;
    // "Data/configs" tries Data/configs.json, Data/configs.txt and Data/configs, then the same
    // three under data/. The first readable file wins.
    for (const std::string& candidate : {std::string(path), LowerFolders(path)})
        for (const char* extension : {".json", ".txt", ""})
            if (auto text = ReadFile(root / (candidate + extension))) return text;
    Log::Error("No text resource \"" + std::string(path) + "\" under " + State().contentRoot);
    return std::nullopt;
}

void Resources::SetContentRoot(std::string root) {
    State().contentRoot = std::move(root);
}

const std::string& Resources::ContentRoot() {
    return State().contentRoot;
}

} // namespace engine
