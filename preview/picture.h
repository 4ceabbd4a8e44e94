#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/renderer.h"
#include "preview/asset_store.h"
#include "preview/surface.h"
#include "scenes/sprite_catalogue.h"

namespace contentkit {

/// A content file of any kind, loaded with all that it takes to draw it.
struct Picture {
  Vec2 size;                      ///< Of the canvas, in pixels.
  std::optional<int> last_frame;  ///< Only a cutscene has one.

  /// Draws the state after this many frames of playback.
  std::function<void(Renderer&, double frame)> draw;
};

/// `text` is the line to draw for the emoticon table; without it, one tag of each row is drawn. The picture refers to
/// `sprites`. Throws `Error`, also for a sprite catalogue, and for a text with any other kind.
Picture load_picture(AssetStore& assets, const SpriteIndex& sprites, std::string_view content_path,
                     const std::optional<std::string>& text = std::nullopt);

Surface render(const Picture& picture, double frame, AssetStore& assets);

/// Writes every frame from 0 to the last into a folder, which is created if need be: 0000.png, 0001.png and so on.
void render_frames(const Picture& picture, const std::filesystem::path& folder, AssetStore& assets);

}  // namespace contentkit
