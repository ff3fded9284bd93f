#pragma once

namespace engine {
class GameObject;
}

namespace castaway {

// The jackpot's turning prize models: one child per weapon or armour piece, named after it, made by
// the same code that dresses the castaway, centred and sized to fill the preview, each on a turntable.
struct PrizeModels {
    static engine::GameObject* Weapons();
    static engine::GameObject* Armour();
    // "UI3DCamera": a camera looking at its first child, where the groups go; switched off until the
    // jackpot shows.
    static engine::GameObject* PreviewCamera();
};

} // namespace castaway
