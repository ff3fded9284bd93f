#pragma once

// What a boss's thrown projectile is.
enum class SkillType { Fire = 0, Poisonous = 1, Stone = 2 };
