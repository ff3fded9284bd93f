/*
 * Holds a compile-time table with one row for each creature kind, giving the figure's body plan,
 * size, colours, extra parts and clip flags. Rows share a few named sets of clip flags, so kinds
 * that move alike stay in step when a set is edited. Callers either walk the whole table through a
 * span or look up one row by its identifier. Nothing here changes at run time, so both ways in
 * need no setup and no order of calls.
 */
#include "content/creatures/CreatureLook.h"

#include <algorithm>
#include <array>

using KnapsackModule::PropID;

namespace castaway {

namespace {

// Fixes alpha at 1, so each colour in the table is opaque; being constexpr, it lets the table be a
// constant too.
constexpr engine::Color C(float r, float g, float b) {
    return {r, g, b, 1};
}

// The four flags are given by position, so they depend on the order in which CreatureClips
// declares its members: swapping two bools there would still compile and change what these sets
// mean. Only kSkyHunter sets the first flag, and kBrute is kHunter plus the last one.
constexpr CreatureClips kGrazer{false, false, false, true};
constexpr CreatureClips kRunner{false, true, false, false};
constexpr CreatureClips kHunter{false, true, true, false};
constexpr CreatureClips kBrute{false, true, true, true};
constexpr CreatureClips kSmall{false, true, false, true};
constexpr CreatureClips kSkyHunter{true, false, true, false};
constexpr CreatureClips kPlain{false, false, false, false};

// The array's size is deduced from the rows, so a new kind needs only a new row. Extras are bits
// joined with |: kHorns | kFrill is 1 | 2 = 3. Mind kHorns and kHorn, which are separate bits (1
// and 128) and both compile in either place.
constexpr std::array kLooks = {
    CreatureLook{PropID::Z_Ankylo, BodyPlan::Quadruped, 4.0f, 1.4f, C(0.45f, 0.40f, 0.28f),
                 C(0.62f, 0.56f, 0.40f), kPlates, kGrazer},
    CreatureLook{PropID::Z_Pterosaur, BodyPlan::Flier, 1.6f, 0.8f, C(0.55f, 0.35f, 0.25f),
                 C(0.80f, 0.65f, 0.50f), kNoExtra, kSkyHunter},
    CreatureLook{PropID::Z_Velociraptor, BodyPlan::Biped, 1.8f, 1.0f, C(0.35f, 0.45f, 0.25f),
                 C(0.75f, 0.70f, 0.50f), kNoExtra, kHunter},
    CreatureLook{PropID::Z_T_Rex, BodyPlan::Biped, 6.0f, 3.2f, C(0.40f, 0.30f, 0.20f), C(0.70f, 0.60f, 0.45f),
                 kNoExtra, kBrute},
    CreatureLook{PropID::Z_Triceratops, BodyPlan::Quadruped, 4.5f, 2.0f, C(0.50f, 0.45f, 0.35f),
                 C(0.70f, 0.62f, 0.48f), kHorns | kFrill, kGrazer},
    CreatureLook{PropID::Z_Spinosaurus, BodyPlan::Biped, 6.5f, 3.0f, C(0.30f, 0.38f, 0.42f),
                 C(0.65f, 0.62f, 0.55f), kSail, kBrute},
    CreatureLook{PropID::Z_Mammoth, BodyPlan::Quadruped, 4.0f, 2.8f, C(0.42f, 0.28f, 0.18f),
                 C(0.50f, 0.35f, 0.22f), kTusks | kWool | kFur, kGrazer},
    CreatureLook{PropID::Z_Sarcosuchus, BodyPlan::Croc, 5.0f, 0.8f, C(0.30f, 0.36f, 0.22f),
                 C(0.62f, 0.60f, 0.42f), kNoExtra, kPlain},
    CreatureLook{PropID::Z_Megalodon, BodyPlan::Fish, 7.0f, 2.0f, C(0.40f, 0.45f, 0.52f),
                 C(0.85f, 0.85f, 0.85f), kNoExtra, kHunter},
    CreatureLook{PropID::Z_Sinotherium, BodyPlan::Quadruped, 3.5f, 2.0f, C(0.45f, 0.42f, 0.40f),
                 C(0.55f, 0.52f, 0.48f), kHorn | kFur, kRunner},
    CreatureLook{PropID::Z_DODO, BodyPlan::Bird, 0.7f, 0.7f, C(0.52f, 0.50f, 0.55f), C(0.85f, 0.80f, 0.70f),
                 kNoExtra, kSmall},
    CreatureLook{PropID::Z_Cow, BodyPlan::Quadruped, 2.2f, 1.4f, C(0.35f, 0.22f, 0.15f),
                 C(0.85f, 0.82f, 0.78f), kHorns | kFur, kRunner},
    CreatureLook{PropID::Z_HerbivorousDragon, BodyPlan::LongNeck, 6.0f, 2.2f, C(0.42f, 0.50f, 0.35f),
                 C(0.70f, 0.72f, 0.55f), kNoExtra, kGrazer},
    CreatureLook{PropID::Z_CoconutCrab, BodyPlan::Crab, 0.6f, 0.3f, C(0.60f, 0.25f, 0.15f),
                 C(0.85f, 0.55f, 0.35f), kNoExtra, kPlain},
    CreatureLook{PropID::Z_Rabbit, BodyPlan::Hopper, 0.45f, 0.35f, C(0.70f, 0.62f, 0.52f),
                 C(0.95f, 0.92f, 0.88f), kNoExtra, kSmall},
    CreatureLook{PropID::Z_Chicken, BodyPlan::Bird, 0.4f, 0.45f, C(0.62f, 0.32f, 0.15f),
                 C(0.90f, 0.78f, 0.55f), kComb, kSmall},
    CreatureLook{PropID::Z_Sheep, BodyPlan::Quadruped, 1.2f, 0.9f, C(0.92f, 0.90f, 0.85f),
                 C(0.30f, 0.28f, 0.26f), kWool | kFur, kSmall},
    CreatureLook{PropID::Z_FieryDragon, BodyPlan::Dragon, 8.0f, 3.5f, C(0.60f, 0.15f, 0.08f),
                 C(0.95f, 0.60f, 0.15f), kHorns, kBrute},
    CreatureLook{PropID::Z_Scorpion, BodyPlan::Scorpion, 5.0f, 1.5f, C(0.20f, 0.16f, 0.12f),
                 C(0.45f, 0.30f, 0.15f), kNoExtra, kHunter},
    CreatureLook{PropID::Z_Gorilla, BodyPlan::Ape, 2.2f, 2.6f, C(0.18f, 0.18f, 0.20f), C(0.55f, 0.55f, 0.58f),
                 kCrown, kBrute},
    CreatureLook{PropID::Z_CyclopiaFreak, BodyPlan::Ape, 2.0f, 3.0f, C(0.45f, 0.55f, 0.40f),
                 C(0.60f, 0.65f, 0.50f), kOneEye, kBrute},
    CreatureLook{PropID::Z_DragonScorpion, BodyPlan::Scorpion, 5.5f, 2.0f, C(0.35f, 0.10f, 0.12f),
                 C(0.70f, 0.45f, 0.20f), kHorns, kHunter},
    CreatureLook{PropID::Z_Unicorn, BodyPlan::Quadruped, 2.2f, 1.6f, C(0.95f, 0.95f, 0.98f),
                 C(0.85f, 0.80f, 0.95f), kHorn | kFur | kMane, kRunner},
};

} // namespace

// The span views static storage, so it stays valid for the whole run and copies no rows.
std::span<const CreatureLook> CreatureLooks() {
    return kLooks;
}

// Scans from the front, so the result doesn't depend on row order, and a duplicated kind would
// yield its first row. A kind without a row gives nullptr, which callers must check; otherwise the
// pointer leads into the table and must not be freed.
const CreatureLook* FindCreatureLook(PropID kind) {
    auto found =
        std::find_if(kLooks.begin(), kLooks.end(), [kind](const CreatureLook& l) { return l.kind == kind; });
    return found == kLooks.end() ? nullptr : &*found;
}

} // namespace castaway
