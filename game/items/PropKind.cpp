/*
 * Finds the kind of an item by writing its number as decimal text and taking the first character.
 */
#include "game/items/PropKind.h"

#include <charconv>

namespace KnapsackModule {

// Works for any value: 4012 gives '4', Null gives '0' and -5 gives '-'. Only the leading character
// counts, not the length, so 12 would pass as a material just like 1012.
char PropKindDigit(PropID id) {
    // The longest 32-bit value, -2147483648, takes 11 characters, so the conversion cannot run out
    // of room and its result needs no check.
    char text[16];
    // to_chars writes no terminating zero. That does no harm here, since only the first character
    // is read and at least one is written.
    std::to_chars(text, text + sizeof text, static_cast<std::int32_t>(id));
    return text[0];
}

} // namespace KnapsackModule
