/*
 * Drives the input classes and the character controller with simulated keys and mouse buttons, and
 * checks what they report frame by frame. The first two tests use the mobile and keyboard inputs
 * on their own, without a scene. The hero tests let a character settle on a flat ground before
 * they measure its velocity, heading and height.
 */
#include "platform/gui/gui.h"
#include "platform/time/time.h"
#include "presentation/input/input_listener.h"
#include "presentation/input/simple_character_controller.h"
#include "support/run_test.h"

namespace {

using enum SimpleInputControl;

class CharacterInputTest : public RunTest {
 protected:
  // The ground's top is at height 0, and the hero is dropped from 1.2 and has half a second to
  // come to rest at 1. Fields that are passed in need a comma at the end, since "input" follows
  // them.
  SimpleCharacterController& LoadHero(std::string_view fields = "") {
    LoadScene(Format(R"([{{"name": "Ground", "position": [0, -0.5, 0], "rotation": [0, 90, 0],
      "components": {{"BoxCollider": {{"size": [200, 1, 200]}} }} }},
      {{"name": "Hero", "position": [0, 1.2, 0], "components": {{"CharacterController": {{}},
        "SimpleCharacterController": {{ {} "input": {{}} }} }} }}])",
                     fields));
    StepFor(0.5);
    return Get<SimpleCharacterController>("Hero");
  }
};

TEST_F(CharacterInputTest, SetControlsRememberTheirFrameAlsoThroughALock) {
  SimpleInput_Mobile input;
  const auto jump = [&] {
    return std::tuple(input.GetControl(Jump), input.GetControlDown(Jump), input.GetControlUp(Jump));
  };
  input.SetControlDown(Jump);
  EXPECT_EQ(jump(), std::tuple(true, true, false));
  input.locked(true);
  EXPECT_EQ(jump(), std::tuple(false, false, false));
  input.locked(false);
  Step();
  input.SetControlDown(Jump);
  // The control was held all through the lock, so setting it down again is no new press.
  EXPECT_EQ(jump(), std::tuple(true, false, false));
  input.SetControlUp(Jump);
  EXPECT_EQ(jump(), std::tuple(false, false, true));

  input.SetControlDown(Left);
  input.SetControlDown(Right);
  // Opposite directions cancel out. Left and Up together give a vector of length 1, hence 0.7071
  // on each axis.
  EXPECT_FALSE(input.isPressingDirection());
  input.SetControlUp(Right);
  input.SetControlDown(Up);
  EXPECT_THAT(input.directionPressed(), IsNear(Vector3(-0.7071f, 0, 0.7071f)));
}

TEST_F(CharacterInputTest, TheKeyboardAnswersFromTheDevicesAndCannotBeSet) {
  SimpleInput_Keyboard input;
  // Two letters and two arrows, so that both sets of keys are covered.
  for (const auto& [key, control] : {std::pair(Key::A, Left), {Key::RIGHT, Right}, {Key::W, Up}, {Key::DOWN, Down}}) {
    Player().KeyChange(key, true);
    Step();
    for (const SimpleInputControl other : InputFacade::controls())
      EXPECT_EQ(input.GetControlDown(other), other == control);
    Player().KeyChange(key, false);
    Step();
    EXPECT_TRUE(input.GetControlUp(control));
  }
  Player().MouseButton(0, true);
  Step();
  input.SetControlUp(Attack);
  EXPECT_THAT(TakeErrors(), OneWith("VarnInput_Keyboard"));
  EXPECT_TRUE(input.GetControl(Attack));
  input.locked(true);
  EXPECT_FALSE(input.GetControl(Attack));
}

TEST_F(CharacterInputTest, TheCharacterWalksRunsAndTurnsInTheGivenFrame) {
  SimpleCharacterController& hero = LoadHero(R"("movementRelativeTransform": "/Ground", "damping": 1,)");
  EXPECT_THAT(hero._pVelocity(), IsNear(Vector3(0, -1, 0)));
  EXPECT_THAT(hero.Owner().Position(), IsNear(Vector3(0, 1, 0), 0.05f));

  // The first key stays down in the second pass, so Shift speeds up a walk that is under way. Up
  // leads along the ground's forward, which its yaw of 90 degrees turns to +X.
  for (const auto& [key, speed] : {std::pair(Key::UP, 6.0f), {Key::SHIFT, 24.0f}}) {
    Player().KeyChange(key, true);
    StepFor(1);
    EXPECT_THAT(hero._pVelocity(), IsNear(Vector3(speed, -1, 0), 0.01f));
  }
  EXPECT_THAT(hero.Owner().Forward(), IsNear(Math::RIGHT));

  // The sideways part of the move is 0.5 long (0.3 and 0.4), and over a frame of 1/60 s that makes
  // 30. The 5 upwards must not count.
  hero.Owner().SetPosition(hero.Owner().Position() + Vector3(0.3f, 5, 0.4f));
  EXPECT_NEAR(hero._pLocalHorizontalSpeed(), 30, 0.01f);
  Time::SetScale(0);
  Step();
  // A paused frame takes no time, so the speed must come out as 0 and the heading must stay.
  EXPECT_EQ(hero._pLocalHorizontalSpeed(), 0);
  EXPECT_THAT(hero.Owner().Forward(), IsNear(Math::RIGHT));
}

TEST_F(CharacterInputTest, TheCharacterJumpsOnlyFromTheGround) {
  SimpleCharacterController& hero = LoadHero();
  PressKey(Key::SPACE);
  PressKey(Key::SPACE);
  ASSERT_TRUE(StepUntil([&] { return hero._pVelocity().y <= 0; }));
  // A launch at 7 rises 7² / (2 * 9.81), about 2.5, above the resting height of 1. A second jump
  // in the air would go beyond that.
  EXPECT_NEAR(hero.Owner().Position().y, 1 + 7 * 7 / (2 * 9.81f), 0.1f);
  StepFor(1);
  EXPECT_NEAR(hero.Owner().Position().y, 1, 0.05f);
}

TEST_F(CharacterInputTest, TheListenerShowsMovingAxesAndHeldKeys) {
  Add<InputListener>();
  Player().KeyChange(Key::A, true);
  Step(2);
  EXPECT_THAT(Gui::ShownTexts(), testing::ElementsAre("--> Axis [Horizontal]: Value [-1]", "--> KeyCode [A]"));
}

}  // namespace
