#pragma once

namespace castaway {

// "Building/<name>" for every camp building item (bed, storage box, camping frame, water device,
// workbench, furnace, warehouse, wharf, ship, the three houses) and the pen's upgraded levels
// ("Building/B_Rail_Lv2", "Building/B_Rail_Lv3").
void RegisterCampBuildingPrefabs();

} // namespace castaway
