#pragma once

// What a map flag stands for; it picks the colour of the flag's rim pointer.
enum class MapFlgType { Home = 0, Mission = 1, Mission_Vice = 2, Enemy = 3, Symbol = 4 };
