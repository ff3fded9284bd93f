/*
 * Holds the saved state of one mount: its text key, creature id, hp and level. Two mounts of the
 * same creature share a propID, so tell them apart by soleID.
 */
#pragma once

#include "game/core/JsonFields.h"
#include "game/core/records/PropID.h"

#include <string>
#include <utility>

namespace KnapsackModule {

// A tamed mount; soleID is its unique key.
struct MountSaveData {
    std::string soleID;
    PropID propID = PropID::Null;
    int hp = 0;
    int lv = 0;

    MountSaveData() = default;
    // soleID is the last argument although it is the first field; hp and lv are both int, so
    // swapping them still compiles.
    MountSaveData(PropID propID, int hp, int lv, std::string soleID)
        : soleID(std::move(soleID)), propID(propID), hp(hp), lv(lv) {}

    // Compares all four fields, so records of the same mount differ once hp or lv changes; compare
    // soleID to ask whether it is the same mount.
    bool operator==(const MountSaveData&) const = default;

    CASTAWAY_JSON_FIELDS(soleID, propID, hp, lv)
};

} // namespace KnapsackModule
