// Plays an effect and a dialog through a renderer that prints what it is asked to draw.

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "effect_cutscenes/playback.h"
#include "platform/drawing.h"
#include "platform/layout_player.h"
#include "platform/renderer.h"
#include "reader/content_root.h"

using namespace contentkit;

class PrintingRenderer final : public Renderer {
 public:
  void draw_image(const Image& image, const Placement& at) override { print("image", image.name, at); }
  void play_particles(std::string_view file, const Placement& at) override { print("particles", file, at); }
  void play_soft_body(std::string_view file, const Placement& at) override { print("soft body", file, at); }
  void play_animation(std::string_view name, const Placement& at) override { print("animation", name, at); }

  // The width is half the line height for each byte, so five bytes at a line height of 20 give 50.
  // A UTF-8 character of several bytes counts several times.
  double draw_text(std::string_view text, Vec2 corner, double line_height) override {
    const Vec2 size{static_cast<double>(text.size()) * line_height / 2, line_height};  // An engine asks its font.
    print("text", text, {.centre = corner + size / 2, .size = size});
    return size.x;
  }

 private:
  static void print(const char* call, std::string_view name, const Placement& at) {
    // The copy supplies the terminating null that `%s` needs and a `string_view` does not promise.
    std::printf("%s %s at %.1f, %.1f, size %.1f by %.1f, alpha %.2f\n", call, std::string(name).c_str(), at.centre.x,
                at.centre.y, at.size.x, at.size.y, at.color.a);
  }
};

void play_effect(Renderer& renderer, const ContentRoot& root, const SpriteIndex& sprites, std::string_view path) {
  const EffectCutscene effect = read_effect_cutscene(root.read(path));

  // An engine advances by the seconds since its last picture. A looping effect runs until it is skipped or dropped.
  for (Playback playback(effect);; playback.advance(0.1)) {
    // Drawing comes before the test, so the last frame is shown too, and an effect whose last
    // frame is 0 is still drawn once.
    draw_effect(renderer, effect, playback.frame(), sprites);
    if (playback.is_finished()) break;
  }
}

void play_dialog(Renderer& renderer, const ContentRoot& root, std::string_view path) {
  const InterfaceCutscene dialog = read_interface_cutscene(root.read(path));
  const auto layout = load_interface_layout(root, dialog.Settings.UIFile);
  // An absent layout comes back as an empty optional, not as an exception, and without its widgets
  // there is nothing to animate.
  if (!layout) throw Error({dialog.Settings.UIFile}, "no such layout");

  const LayoutPlayer player(*layout, dialog);
  // One vector serves the whole dialog: `apply` gets the same states at each frame and
  // `draw_widgets` reads them straight afterwards.
  std::vector<WidgetState> widgets = rest_states(*layout);
  // The end is included, so a dialog whose last frame is 30 gives 31 pictures, and one without
  // elements gives a single picture.
  for (int frame = 0, last = last_frame(dialog); frame <= last; ++frame) {
    player.apply(frame, widgets);
    draw_widgets(renderer, *layout, widgets, native_resolution(dialog.Settings));
  }
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("Usage: engine CONTENT_ROOT\n", stderr);
    return 2;
  }
  // An exception from loading or playing ends the run with its message and status 1, while a wrong
  // number of arguments gives status 2.
  try {
    const ContentRoot root(argv[1]);
    const SpriteIndex sprites = load_sprite_index(root);
    PrintingRenderer renderer;
    play_effect(renderer, root, sprites, "cutscenes/action_heal");
    play_dialog(renderer, root, "cutscenes/achievement_intro");
  } catch (const std::exception& problem) {
    std::fprintf(stderr, "%s\n", problem.what());
    return 1;
  }
}
