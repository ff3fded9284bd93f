/*
 * Builds the navigation mesh for one area with coarse cells and logs either the time it took or
 * the failure.
 */
#include "game/scene/AreaNavMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"

#include <chrono>
#include <string>

bool AreaNavMesh::Build(const engine::GameObject& area) {
    // Creatures are wider than a cell anyway: a coarse cell keeps the build short on phones.
    engine::NavMeshBuildSettings settings;
    settings.cellSize = 0.8f;
    settings.cellHeight = 0.3f;
    // The measured time covers collecting the geometry as well as building the mesh, and it is
    // logged only for a successful build.
    const auto start = std::chrono::steady_clock::now();
    const bool built = engine::NavMesh::Build(engine::NavMesh::CollectGeometry(area), settings);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    if (!built) {
        engine::Log::Error("导航网格生成失败：" + area.name);
        return false;
    }
    engine::Log::Info("导航网格 " + area.name + "：" + std::to_string(ms) + " ms");
    return true;
}
