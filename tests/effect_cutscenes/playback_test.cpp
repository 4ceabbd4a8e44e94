/*
 * Checks the state of objects at given frames and the clock that chooses the frame. Object states
 * come from evaluate(), which fills one state per video object, or returns the state of a single
 * one. Playback turns seconds or frames into a position that loops, stops or is skipped to the
 * end. The expected numbers come from shipped cutscenes, so editing those files can break these
 * tests.
 */
#include "effect_cutscenes/playback.h"

#include <gmock/gmock.h>

#include <limits>

#include "effect_cutscenes/object_state.h"
#include "tests/support/matchers.h"
#include "tests/support/tree.h"

namespace contentkit {
namespace {

using testing::AllOf;
using testing::DoubleNear;
using testing::Field;

EffectCutscene effect(const std::string& name) { return read_effect_cutscene(shipped().read("cutscenes/" + name)); }

auto Drawn(bool is_drawn) { return Field("Drawn", &ObjectState::Drawn, is_drawn); }
auto Shows(const char* image) { return Field("Image", &ObjectState::Image, image); }
// Interpolated values carry rounding errors, hence the small tolerance.
auto Turned(double degrees) { return Field("Rotation", &ObjectState::Rotation, DoubleNear(degrees, 1e-9)); }
auto Scaled(double x, double y) { return Field("Scale", &ObjectState::Scale, IsNear(x, y)); }
auto Alpha(double alpha) { return Field("Color", &ObjectState::Color, Field(&Rgba::a, DoubleNear(alpha, 1e-9))); }

TEST(ObjectState, RunsStraightBetweenKeyframesAndHoldsTheRest) {
  struct Case {
    const char* name;
    std::size_t object;
    double frame;
    testing::Matcher<ObjectState> expected;
  };
  // Numbers change gradually, but images and flags switch exactly at a keyframe: action_heal shows
  // its first image at 1.99 and the second at 2. An object is not drawn before it starts, as
  // army_battle shows at 8.99 and 9, and frame 1000 still gives the last state. An alpha of 0 does
  // not make an object undrawn.
  const std::vector<Case> cases{
      {"action_teleport_start", 3, 10, Field(&ObjectState::Pos, IsNear(0.531533, 0.507254))},
      {"fx_prompt", 0, 5.5, AllOf(Turned(90), Scaled(0.35, 0.35), Alpha(0.5))},
      {"fx_prompt", 0, 12, Turned(324)},
      {"action_heal", 0, 1.99, Shows("fx_missile1_01")},
      {"action_heal", 0, 2, Shows("fx_missile1_02")},
      {"action_fortify", 2, 31, Shows("fx_rays_01")},
      {"army_battle", 0, 8.99, Drawn(false)},
      {"army_battle", 0, 9, AllOf(Drawn(true), Shows("effect_explosion_001"))},
      {"army_battle", 0, 22, AllOf(Shows("fx_explosion_007"), Alpha(0.5))},
      {"announce_melee", 0, 5.5, Field(&ObjectState::IsAdditive, false)},
      {"announce_melee", 0, 6, Field(&ObjectState::IsAdditive, true)},
      {"buff_blessings", 1, 1000, AllOf(Drawn(true), Shows("fx_circleseal_08"), Scaled(0.3, 0.3), Alpha(1))},
      {"fx_cardblue_activate", 0, 32,
       AllOf(Drawn(true), Alpha(0), Field(&ObjectState::Scale, Vec2{-0.000001, 1.265544}))},
      {"army_banner_red", 1, 50, AllOf(Drawn(true), Shows("effects/banner_red.sbd"))},
  };
  for (const Case& each : cases) {
    const EffectCutscene cutscene = effect(each.name);
    // evaluate() writes into this storage, so there has to be one state for each object.
    std::vector<ObjectState> states(cutscene.VideoObjects.size());
    evaluate(cutscene, each.frame, states);
    EXPECT_THAT(states.at(each.object), each.expected) << each.name << " at " << each.frame;
  }
}

TEST(ObjectState, BlinksWithItsHiddenKeyframes) {
  const EffectCutscene cutscene = effect("buff_smite");
  std::string seen;
  // One sign per frame: the object is drawn at frames 0 to 2, 4 and 6, and hidden at the others up
  // to 9.
  for (int frame = 0; frame < 10; ++frame) seen += evaluate(cutscene.VideoObjects[0], frame).Drawn ? '#' : '.';
  EXPECT_EQ(seen, "###.#.#...");
}

// Half a second is 15 frames, so playback runs at 30 per second. Ten more reach frame 25, which is
// the same point as 0 in a loop. Another 77.5 are three rounds of 25 and 2.5 left over.
TEST(Playback, LoopsWithThePeriodOfTheLastFrameOrStopsThere) {
  EffectCutscene cutscene = effect("fx_button_green");
  Playback loop(cutscene);
  loop.advance(0.5);
  EXPECT_EQ(loop.frame(), 15);
  loop.advance_frames(10);
  EXPECT_EQ(loop.frame(), 0);
  loop.advance_frames(77.5);
  EXPECT_EQ(loop.frame(), 2.5);
  EXPECT_FALSE(loop.is_finished());

  cutscene.VideoSettings.Looping = false;
  // Without looping, the same 77.5 frames are held at the last frame.
  EXPECT_EQ(frame_after(cutscene, 77.5), 25);

  EffectCutscene still = effect("army_banner_red");
  still.VideoSettings.Looping = true;
  // A cutscene without length has to stay at 0, where a remainder by a period of zero would give
  // NaN.
  EXPECT_EQ(frame_after(still, 3), 0);
}

// Skipping ends even a looping cutscene: the second that follows would move it on by 30 frames,
// yet it stays at 25. Where skipping is not allowed, skip() returns false and leaves the frame
// alone.
TEST(Playback, SkipsToTheLastFrameForGoodWhereAllowed) {
  EffectCutscene cutscene = effect("fx_button_green");
  Playback skipped(cutscene);
  EXPECT_TRUE(skipped.skip());
  skipped.advance(1);
  EXPECT_EQ(skipped.frame(), 25);
  EXPECT_TRUE(skipped.is_finished());

  cutscene.VideoSettings.CanSkip = false;
  Playback refused(cutscene);
  EXPECT_FALSE(refused.skip());
  EXPECT_EQ(refused.frame(), 0);
}

TEST(Playback, RefusesTimeThatIsNegativeOrNotFinite) {
  Playback playback(effect("fx_button_green"));
  EXPECT_THROW(playback.advance(-1), std::invalid_argument);
  // NaN fails every ordered comparison, so a test for less than zero alone would let it through.
  EXPECT_THROW(playback.advance(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
}

}  // namespace
}  // namespace contentkit
