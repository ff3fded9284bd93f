#pragma once

// Overall: the free third-person view; AtkHalf: over the shoulder for guns; BulidingHalf: placing a
// building.
enum class ViewState { Overall = 0, AtkHalf = 1, BulidingHalf = 2 };
