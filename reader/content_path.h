#pragma once

#include <string_view>

namespace contentkit {

/// The extension that a content file carries in the tree, and that its content path leaves out.
inline constexpr std::string_view content_extension = ".lua";

/// Lower-case letters, digits and underscores: "moth_wing". Animation names have the same form.
bool is_sprite_name(std::string_view text);

/// One folder, "/" and a file name, both of the characters of a sprite name: "cutscenes/action_build".
bool is_content_path(std::string_view text);

/// A content path followed by `extension`, which includes its point: "effects/icemist.p2d".
bool is_asset_path(std::string_view text, std::string_view extension);

/// An asset path that ends in ".jpg" or ".png".
bool is_image_file(std::string_view text);

}  // namespace contentkit
