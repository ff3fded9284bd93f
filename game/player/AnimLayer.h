#pragma once

// The player animator's layers by index.
enum AnimLayer {
    Anim_Move = 0,      // locomotion blend trees
    Anim_RHand = 1,     // one-handed holding pose
    Anim_BothHands = 2, // two-handed holding pose
    Anim_AllBody = 3,   // standing attacks, gathering, hit, death, riding
    Anim_UpperBody = 4, // attacks while moving
    Anim_UpperBody_Gun = 5,
};
