#pragma once

namespace castaway {

// Registers the effects taken from the effect pool ("Effect/Blood", "Effect/RpgBoom", the rockets and
// beams named after their weapons, ...), the flamethrower's flame ("Effect/FlamethrowerFlame") and
// "Building/D_Bucket_lie Variant". Call once at start-up (again after Engine::Reset in tests).
void InstallEffectContent();

} // namespace castaway
