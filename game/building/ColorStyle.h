#pragma once

// The placement tint of a carried or highlighted building.
enum class ColorStyle { Normal = 0, Red = 1, Blue = 2 };
