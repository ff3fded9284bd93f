#pragma once

#include "game/core/records/PropID.h"

namespace KnapsackModule {

// The first character of the identifier's decimal text: '1' material ... '7' world object, '0' for
// Null, '-' for a negative value. Kind tests look at this, never at a definition's category.
char PropKindDigit(PropID id);

inline bool IsMaterial(PropID id) {
    return PropKindDigit(id) == '1';
}
inline bool IsConsumable(PropID id) {
    return PropKindDigit(id) == '2';
}
inline bool IsEquipment(PropID id) {
    return PropKindDigit(id) == '3';
}
inline bool IsWeapon(PropID id) {
    return PropKindDigit(id) == '4';
}
inline bool IsBuliding(PropID id) {
    return PropKindDigit(id) == '5';
}
inline bool IsZoo(PropID id) {
    return PropKindDigit(id) == '6';
}
inline bool Is3DProp(PropID id) {
    return PropKindDigit(id) == '7';
}

} // namespace KnapsackModule
