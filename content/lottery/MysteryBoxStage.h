#pragma once

namespace castaway {

// The mystery boxes in 3D from primitives: "DoubleBox" (both chests, each before its own camera, for
// the entry screen) and "SingleBox" (one chest at a time with the hand "PlayerHand" over it, before
// "stageCamera").
struct MysteryBoxStage {
    static void Register();
};

} // namespace castaway
