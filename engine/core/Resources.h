#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

// Prefabs by resource path ("UIPanel/KnapsackPanel"), each made by a registered builder, and text
// resources read from the content folder.
class Resources {
public:
    // Makes a fresh object tree and returns its root. Components added while a builder runs wake
    // (Awake, OnEnable) only after the whole tree exists.
    using Builder = std::function<GameObject*()>;

    // Registering a path again replaces its builder.
    static void Register(std::string path, Builder builder);
    static bool Exists(std::string_view path);
    // Forgets every registered builder (they outlive engine resets otherwise).
    static void ClearBuilders();
    // Builds the resource under `parent` (keeping the built local pose) and names the root after the
    // path's last segment with "(Clone)" appended. A missing resource logs an error and gives nullptr.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    // The same, placed at a world position and rotation.
    static GameObject* Instantiate(std::string_view path, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);

    // The text of content/<path>.json (or .txt, or the exact file name); "Data/configs" reads
    // content/data/configs.json when no exact-case match exists. Paths that leave the content folder,
    // and missing files, give nullopt and an error log.
    static std::optional<std::string> LoadText(std::string_view path);
    static void SetContentRoot(std::string root);
    static const std::string& ContentRoot();

private:
    static GameObject* Build(std::string_view path, const std::function<void(Transform*)>& place);
};

} // namespace engine
