/*
 * Feeds raw key, mouse and touch events into the static Input state and checks what the following
 * frames report. Fed events wait in line until Input::Update starts a frame, so the tests feed,
 * update, then read. A press and release of the same key, button or finger are spread over two
 * frames, so that polling code sees both edges.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

using namespace engine;

class InputTest : public ::testing::Test {
protected:
    // Input is shared static state, so keys or touches left over from another test would otherwise
    // show up here.
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, KeysAreDownForOneFrameHeldThenUp) {
    Input::PressKey(KeyCode::G);
    EXPECT_FALSE(Input::GetKey(KeyCode::G)); // nothing applies before the frame starts
    Input::Update();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::G));
    EXPECT_TRUE(Input::GetKey(KeyCode::G));
    Input::Update();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::G));
    EXPECT_TRUE(Input::GetKey(KeyCode::G));
    Input::ReleaseKey(KeyCode::G);
    Input::Update();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::G));
    EXPECT_FALSE(Input::GetKey(KeyCode::G));
}

TEST_F(InputTest, PressAndReleaseFedTogetherSpanTwoFrames) {
    Input::PressKey(KeyCode::Space);
    Input::ReleaseKey(KeyCode::Space);
    Input::PressMouseButton(0);
    Input::ReleaseMouseButton(0);
    // Four events take three frames: Space goes down in the first, comes up in the second while
    // button 0 goes down, and button 0 comes up in the third.
    Input::Update();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    Input::Update();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Input::Update();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, TouchesGoThroughTheirPhases) {
    Input::TouchDown(3, {100, 200});
    Input::TouchDown(7, {500, 500});
    Input::Update();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Input::TouchMove(3, {110, 200});
    Input::TouchMove(3, {130, 190});
    Input::Update();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Moves within one frame add up: from (100, 200) through (110, 200) to (130, 190) gives (30,
    // -10).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);

    Input::TouchUp(3, {130, 190});
    Input::Update();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays readable for one frame; after its removal finger 7 slides down to index
    // 0.
    Input::Update();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
}

TEST_F(InputTest, TapFedInOneGoEndsOnTheNextFrame) {
    Input::TouchDown(0, {10, 10});
    Input::TouchUp(0, {10, 10});
    Input::Update();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::Update();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::Update();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0); // out of range reads as an empty touch
}
