#pragma once

namespace castaway {

// "Sundries/C_Pumpkin", "Sundries/C_Carrot" and "Sundries/C_Watermelon": the crops a tilled field shows
// on its plots, built for the field's frame (local z points up out of the soil, the origin sits at
// the crop's lift above the plot).
void RegisterCropPrefabs();

} // namespace castaway
