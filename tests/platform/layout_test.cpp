/*
 * Checks how a cutscene moves the widgets of a layout, and how faults in a layout come out of the
 * check command. The first test plays the sample dialog on a small tree of widgets and compares
 * their states at its last frame. The second puts a damaged layout beside an intact cutscene and
 * expects the error to name both.
 */
#include <gmock/gmock.h>

#include "platform/interface_layout.h"
#include "platform/layout_player.h"
#include "tests/support/faults.h"
#include "tests/support/matchers.h"
#include "tests/support/samples.h"
#include "tests/support/tree.h"

namespace contentkit {
namespace {

using testing::FieldsAre;

// The label is listed before its parent, so nothing may rely on parents coming first. The chain
// from label to button, panel and screen has the indices 0, 3, 2 and 1.
constexpr std::string_view sample_layout = R"(Widgets = {
  {Name = "label", Parent = "button", Pos = {0.6, 0.5}, Size = {0.1, 0.2}},
  {Name = "screen", Parent = "", Pos = {0.5, 0.5}, Size = {1, 1}},
  {Name = "panel", Parent = "screen", Pos = {0.5, 0.5}, Size = {0.4, 0.4}},
  {Name = "button", Parent = "panel", Pos = {0.6, 0.6}, Size = {0.1, 0.1}},
})";

TEST(LayoutPlayer, MovesWidgetsByTheirOwnChannelsOrWithTheirLeader) {
  const InterfaceLayout layout = read_interface_layout(Document("file", std::string(sample_layout)));
  InterfaceCutscene cutscene = read_interface_cutscene(Document("file", std::string(sample_dialog)));
  const auto at_the_end = [&](std::string_view name) {
    std::vector<WidgetState> widgets = rest_states(layout);
    // Index 1 is the screen, which no element moves; the odd rotation shows that apply leaves such
    // a widget as it was.
    widgets[1].Rotation = 7;
    LayoutPlayer(layout, cutscene).apply(10, widgets);
    return widgets.at(find_widget(layout, name).value());
  };
  const Rgba faded{1, 1, 1, 0.5};

  EXPECT_THAT(at_the_end("panel"), FieldsAre(IsNear(1.5, 0.5), IsNear(0.8, 0.8), faded, 90));
  EXPECT_THAT(at_the_end("button"), FieldsAre(IsNear(0.1, 0.2), IsNear(0.3, 0.3), Rgba{}, 0));
  EXPECT_THAT(at_the_end("screen"), FieldsAre(IsNear(0.5, 0.5), IsNear(1, 1), Rgba{}, 7));
  // 20 pixels right of the panel's centre at rest; doubled and turned, 40 pixels above it.
  EXPECT_THAT(at_the_end("label"), FieldsAre(IsNear(1.5, 0.1), IsNear(0.2, 0.4), faded, 90));

  // The nearest leading ancestor wins, so the label now follows the button and not the panel. The
  // button grows from 0.1 to 0.3, so the label's offset of -0.1 at rest becomes -0.3, and y is 0.2
  // - 0.3 = -0.1.
  cutscene.Elements[1].WithChildren = true;
  EXPECT_THAT(at_the_end("label"), FieldsAre(IsNear(0.1, -0.1), IsNear(0.3, 0.6), Rgba{}, 0));

  cutscene.Elements[0].WithChildren = cutscene.Elements[1].WithChildren = false;
  EXPECT_THAT(at_the_end("label"), FieldsAre(IsNear(0.6, 0.5), IsNear(0.1, 0.2), Rgba{}, 0));
}

TEST(InterfaceLayout, FaultsFailTheCutscenesThatNeedIt) {
  const std::vector<Fault> faults{
      {R"(Name = "panel")", R"(Name = "label")", R"(:4:11: expected a name that is not repeated, found "label")"},
      {R"(Parent = "screen")", R"(Parent = "Screen")",
       R"(:4:29: expected the name of a widget of this layout, found "Screen")"},
      {R"(Parent = "")", R"(Parent = "screen")",
       R"(:3:30: expected a parent that does not close a cycle, found "screen")"},
      {R"(Parent = "")", R"(Parent = "label")",
       R"(:5:30: expected a parent that does not close a cycle, found "panel")"},
      {"Size = {1, 1}", "Size = {0, 1}", ":3:59: expected two positive numbers, found {0, 1}"},
      {std::string(sample_layout), "Widgets = {}", R"(: expected a widget named "panel", found none)"},
  };
  const Tree root;
  root.write("cutscenes/dialog.lua", sample_dialog);
  for (const Fault& fault : faults) {
    root.write("ui/dialog.ui", replaced(sample_layout, fault.from, fault.to));
    const Outcome outcome = run_tool(root.path(), {"check"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, (root / "ui/dialog.ui").string() + fault.message + " (needed by cutscenes/dialog)\n");
  }
}

}  // namespace
}  // namespace contentkit
