#pragma once

#include "engine/core/Behaviour.h"
#include "game/creatures/AIState.h"

// The part every creature shares (wild creatures, bosses and mounts): its state. The behaviour of each
// state grows in the kinds built on it.
class BaseAI : public engine::Behaviour {
public:
    AIState aiState = AIState::Patrol;
};
