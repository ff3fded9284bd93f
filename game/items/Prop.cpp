/*
 * Writes the error for an item id that has no configuration row, on behalf of the FindRow template
 * in the header. Being an ordinary function, it keeps the log header out of every file that
 * includes Prop.h.
 */
#include "game/items/Prop.h"

#include "engine/core/Log.h"

namespace KnapsackModule {

// Appends the enumerator name to missText, or the bare number when the id has none. Id 1001 ends
// the message with M_Wood, while an unlisted 1099 ends it with 1099.
void Prop::LogMissingRow(std::string_view missText, KnapsackModule::PropID id) {
    // An empty view means the value matches no enumerator, which can happen when an id comes from
    // data as a raw number.
    const std::string_view enumName = EnumName(id);
    engine::Log::Error(std::string(missText) +
                       (enumName.empty() ? std::to_string(static_cast<int>(id)) : std::string(enumName)));
}

} // namespace KnapsackModule
