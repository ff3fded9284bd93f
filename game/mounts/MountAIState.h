#pragma once

// States of a tamed mount's brain.
enum class MountAIState { Idle = 0, Follow = 1, Chase = 2, Attack = 3, Hurt = 4, Die = 5, Home = 6 };
