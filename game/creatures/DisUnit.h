#pragma once

// Units of creature distances: attack reaches are kept in centimetres.
enum class DisUnit { CM = 0, M = 1 };
