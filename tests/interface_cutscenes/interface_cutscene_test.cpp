/*
 * Checks the interface cutscene reader and the evaluation of elements against the sample dialog.
 * One test evaluates the elements at chosen frames and expects each channel to run and stop on its
 * own keyframes. The other breaks the sample one edit at a time and expects a message at a marked
 * place.
 */
#include "interface_cutscenes/interface_cutscene.h"

#include <gmock/gmock.h>

#include "interface_cutscenes/element_state.h"
#include "tests/support/faults.h"
#include "tests/support/matchers.h"
#include "tests/support/samples.h"

namespace contentkit {
namespace {

using testing::DoubleEq;
using testing::FieldsAre;
using testing::Optional;

TEST(ElementState, RunsEachChannelOnItsOwnFrames) {
  const InterfaceCutscene cutscene = read_interface_cutscene(Document("file", std::string(sample_dialog)));
  EXPECT_EQ(last_frame(cutscene), 10);

  struct Case {
    double frame, x, size, alpha, rotation;
  };
  // Between keyframes values run linearly: size goes from 0.4 at frame 2 to 0.8 at frame 6, so
  // frame 5.5 gives 0.4 + 0.1 * 3.5 = 0.75. Past its last keyframe a channel holds its value, as
  // position does from frame 4.
  for (const Case& each : {Case{0, 0.5, 0.4, 1, 0}, Case{1, 0.75, 0.4, 0.9375, 9}, Case{4, 1.5, 0.6, 0.75, 36},
                           Case{5.5, 1.5, 0.75, 0.65625, 49.5}, Case{99, 1.5, 0.8, 0.5, 90}}) {
    EXPECT_THAT(evaluate(cutscene.Elements[0], each.frame),
                FieldsAre(IsNear(each.x, 0.5), IsNear(each.size, each.size), Rgba{1, 1, 1, each.alpha},
                          Optional(DoubleEq(each.rotation))))
        << each.frame;
  }
  // This element has no colour or rotation channel, hence the two nullopt. Its only position
  // keyframe is at frame 3, yet frame 0 already takes that value and not the Default of {0, 0}.
  EXPECT_THAT(evaluate(cutscene.Elements[1], 0),
              FieldsAre(IsNear(0.1, 0.2), IsNear(0.3, 0.3), std::nullopt, std::nullopt));
}

TEST(InterfaceCutscene, ReportsFaults) {
  const std::string order = "expected channels in the order Pos, Size, Color, Rotation, each once, found ";
  const std::string position =
      R"({Name = "Pos", Type = 1, Default = {0, 0}, Values = {{Frame = 3, Value = {0.1, 0.2}}}},)";
  const std::string size =
      R"({Name = "Size", Type = 1, Default = {0, 0}, Values = {{Frame = 0, Value = {0.3, 0.3}}}},)";
  // The caret marks where the error must be placed. The first two cases drop a whole channel and
  // bring no caret, so they rely on the one before the timeline.
  expect_faults(replaced(sample_dialog, "Additive = 0, Timeline = ", "Additive = 0, Timeline = ^"),
                {
                    {position, "", R"(expected a "Pos" channel, found none)"},
                    {size, "", R"(expected a "Size" channel, found none)"},
                    {R"("ui/dialog.ui")", R"(^"/etc/dialog.ui")",
                     R"(expected a path such as folder/name.ui, found "/etc/dialog.ui")"},
                    {R"("button")", R"(^"panel")", R"(expected a name that is not repeated, found "panel")"},
                    {"Additive = 0", "Additive = ^1", "expected 0 (additive elements are not supported), found 1"},
                    {R"("Color")", R"(^"Alpha")", R"(expected "Pos", "Size", "Color" or "Rotation", found "Alpha")"},
                    {R"("Color")", R"(^"Size")", order + R"("Size")"},
                    {R"("Rotation")", R"(^"Pos")", order + R"("Pos")"},
                    {"Type = 3", "Type = ^2", "expected 3, the type of this channel, found 2"},
                    {"Default = 0", "Default = ^{0, 0}", "expected a number, found {0, 0}"},
                    {"Value = {0.1, 0.2}", "Value = ^0.1", "expected a list of two numbers, found 0.1"},
                    {"{{Frame = 3, Value = {0.1, 0.2}}}", "^{}", "expected at least one keyframe, found {}"},
                    {"Frame = 6", "Frame = ^1", "expected a frame after 2, found 1"},
                });
}

}  // namespace
}  // namespace contentkit
