#pragma once

// The standing order a tamed mount is given.
enum class Order { Stay = 0, Attack = 1, Follow = 2 };
