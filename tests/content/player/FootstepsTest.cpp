/*
 * Counts the footstep calls that the castaway's movement clips make while the shipped animator
 * controller plays them. A small behaviour on the animated object receives the calls by method
 * name, and the engine is reset before each direction so that nothing carries over.
 */
#include "content/player/PlayerAnimator.h"
#include "game/player/AnimLayer.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace {

class Footsteps : public engine::Behaviour {
public:
    Footsteps() {
        RegisterMethod("PlayRunSound", [this] { ++steps; });
    }
    int steps = 0;
};

// Running, and strafing while aiming in every direction (the diagonals weigh several clips of the aiming
// tree): two footsteps a stride, never one per clip.
TEST(FootstepsTest, TheCastawayTakesTwoFootstepsAStrideWhicheverWayItMoves) {
    struct Move {
        const char* state;
        float x, y;
    };
    for (const Move& move :
         {Move{"ActionkitTree_1", 1, 0}, Move{"ActionkitTree_2", 0, 1}, Move{"ActionkitTree_2", 0.7f, 0.7f},
          Move{"ActionkitTree_2", -0.7f, -0.7f}, Move{"ActionkitTree_2", -1, 0}}) {
        SCOPED_TRACE(std::string(move.state) + " " + std::to_string(move.x) + "," + std::to_string(move.y));
        engine::Engine::Reset();
        engine::Animator* animator = engine::testing::MakeAnimated("castaway", PlayerAnimatorController());
        auto* footsteps = animator->GetGameObject()->AddComponent<Footsteps>();
        animator->SetFloat("speed", move.x);
        animator->SetFloat("moveX", move.x);
        animator->SetFloat("moveY", move.y);
        animator->Play(move.state, Anim_Move);
        engine::Engine::Frame();
        // The frame that enters the state may already have sounded a step, so counting starts
        // after it.
        footsteps->steps = 0;
        const float stride = animator->GetCurrentAnimatorStateInfo(Anim_Move).length;

        engine::Engine::RunFor(3 * stride);

        // Three strides of two steps make 6. If two blended clips each sounded their own, a
        // diagonal would give 12.
        EXPECT_EQ(footsteps->steps, 6);
    }
    engine::Engine::Reset();
}

} // namespace
