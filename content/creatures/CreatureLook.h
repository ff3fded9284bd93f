#pragma once

#include "content/creatures/CreatureAnimator.h"
#include "engine/math/Color.h"
#include "game/core/records/PropID.h"

#include <span>

namespace castaway {

// How a creature kind's primitive figure is put together.
enum class BodyPlan {
    Biped,
    Quadruped,
    LongNeck,
    Bird,
    Hopper,
    Crab,
    Flier,
    Fish,
    Croc,
    Scorpion,
    Ape,
    Dragon
};

// Extra parts a figure carries.
enum CreatureExtra : unsigned {
    kNoExtra = 0,
    kHorns = 1u << 0,
    kFrill = 1u << 1,
    kTusks = 1u << 2,
    kSail = 1u << 3,
    kPlates = 1u << 4,
    kWool = 1u << 5,
    kOneEye = 1u << 6,
    kHorn = 1u << 7,
    kCrown = 1u << 8,
    kFur = 1u << 9,   // a beast of fur: its tail hangs, ending in a tuft
    kMane = 1u << 10, // a raised neck with a mane, as a horse carries its head
    kComb = 1u << 11, // a red comb and wattle, a raised tail: the hen
};

// One creature kind's figure: its plan, body length and back height in metres (before the creature's
// own scale), skin and belly colours, extra parts and optional clips.
struct CreatureLook {
    KnapsackModule::PropID kind;
    BodyPlan plan;
    float length;
    float height;
    engine::Color skin;
    engine::Color belly;
    unsigned extras;
    CreatureClips clips;
};

// Every creature kind, in identifier order.
std::span<const CreatureLook> CreatureLooks();
const CreatureLook* FindCreatureLook(KnapsackModule::PropID kind);

} // namespace castaway
