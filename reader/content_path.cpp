/*
 * Checks the form of names and paths by text alone, without touching the disk; each wider form is
 * built on the narrower one.
 */
#include "reader/content_path.h"

#include <algorithm>

namespace contentkit {

bool is_sprite_name(std::string_view text) {
  const auto allowed = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; };
  return !text.empty() && std::ranges::all_of(text, allowed);
}

bool is_content_path(std::string_view text) {
  const auto slash = text.find('/');
  // "a/b/c" fails here, because the rest after the first slash may not hold another.
  return slash != std::string_view::npos && is_sprite_name(text.substr(0, slash)) &&
         is_sprite_name(text.substr(slash + 1));
}

bool is_asset_path(std::string_view text, std::string_view extension) {
  // The suffix test comes first, so the subtraction cannot wrap.
  return text.ends_with(extension) && is_content_path(text.substr(0, text.size() - extension.size()));
}

bool is_image_file(std::string_view text) { return is_asset_path(text, ".jpg") || is_asset_path(text, ".png"); }

}  // namespace contentkit
