/*
 * Numbers the player's states explicitly, from Idle at 0 to Die at 7.
 */
#pragma once

enum class PlayerState { Idle = 0, Walk = 1, Run = 2, Atk = 3, Pickup = 4, Ride = 5, Hit = 6, Die = 7 };
