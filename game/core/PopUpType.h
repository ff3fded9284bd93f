#pragma once

// What the pop-up shows: HINT a message with OK and cancel, IMG an item icon with a count and OK,
// RADIO a message with OK (marked) and cancel.
enum class PopUpType { HINT = 0, IMG = 1, RADIO = 2 };
