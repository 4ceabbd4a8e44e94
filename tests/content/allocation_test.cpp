/*
 * Plays every shipped effect and interface cutscene from frame 0 to its last and checks that
 * evaluating a frame allocates no memory.
 */
#include <gtest/gtest.h>

#include "effect_cutscenes/object_state.h"
#include "platform/layout_player.h"
#include "tests/support/all_content.h"
#include "tests/support/allocation_count.h"
#include "tests/support/tree.h"

namespace contentkit {
namespace {

// Steps by half frames to reach values between keyframes too: a last frame of 24 gives 49 calls,
// at 0, 0.5 and so on up to 24.
template <class Evaluate>
std::size_t allocations_while_playing(int last, Evaluate evaluate_at) {
  const std::size_t before = allocation_count();
  for (int half_frame = 0; half_frame <= 2 * last; ++half_frame) evaluate_at(half_frame / 2.0);
  return allocation_count() - before;
}

TEST(Content, PlaysWithoutAllocating) {
  for (const auto& file : load_all<EffectCutscene>(shipped())) {
    const EffectCutscene& cutscene = file.second;
    // Sized before counting starts, since the vector itself allocates.
    std::vector<ObjectState> states(cutscene.VideoObjects.size());
    const auto play = [&](double frame) { evaluate(cutscene, frame, states); };
    EXPECT_EQ(allocations_while_playing(last_frame(cutscene), play), 0U) << file.first;
  }
  for (const auto& [path, cutscene] : load_all<InterfaceCutscene>(shipped())) {
    const InterfaceLayout layout = load_interface_layout(shipped(), cutscene.Settings.UIFile).value();
    const LayoutPlayer player(layout, cutscene);
    std::vector<WidgetState> widgets = rest_states(layout);
    const auto play = [&](double frame) { player.apply(frame, widgets); };
    EXPECT_EQ(allocations_while_playing(last_frame(cutscene), play), 0U) << path;
  }
  // Guards the checks above: a counter that never moves would let them all pass.
  EXPECT_GT(allocation_count(), 0U) << "loading allocates, so the count cannot be working";
}

}  // namespace
}  // namespace contentkit
