#pragma once

// The objects that live for the whole run: "GameManager" (data, containers, missions, timers, panels,
// the web clock and the game manager itself) and "ADManager" (the ad service).
namespace LifetimeObjects {

// Registers the resource "GameManager" ("ADManager" comes with the ad service).
void Register();

// Creates whichever of the two objects is missing, from its resource, under its own name. True when
// "GameManager" had to be created.
bool Ensure();

} // namespace LifetimeObjects
