/*
 * Names the states a creature can be in, with explicit values so that reordering the lines changes
 * no number.
 */
#pragma once

// Creature states; 11-16 belong to the bosses.
enum class AIState {
    Idle = 0,
    Patrol = 1,
    ReadyToChase = 2,
    Chase = 3,
    ChaseOver = 4,
    Attack = 5,
    Escape = 6,
    ReadyToEscape = 7,
    EscapeOver = 8,
    Hurt = 9,
    Die = 10,
    Dizzy = 11,
    FlyIdle = 12,
    TakeOff = 13,
    Land = 14,
    Move = 15,
    Skill = 16
};
