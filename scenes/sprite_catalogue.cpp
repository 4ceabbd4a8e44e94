/*
 * Collects sprite rows from catalogue files into one index in which a name occurs once.
 * `load_sprite_index` reads each file against the index so far and only then adds it, so a clash
 * between files is found while the place in the document is still known.
 */
#include "scenes/sprite_catalogue.h"

#include "reader/content_path.h"
#include "reader/record_reader.h"

namespace contentkit {
namespace {

constexpr std::string_view new_name = "a sprite name that is not defined yet";

CatalogueRow read_row(RecordReader& record, const SpriteIndex& loaded, SeenNames& seen) {
  std::string name = record.sprite_name("Name");
  // `seen` gets the document's text, because it stores views and `name` is moved away below.
  record.require(loaded.find(name) == nullptr && seen.insert(record.last().string()).second, new_name);
  return {.Name = std::move(name),
          .ImageFile = record.image_file("ImageFile"),
          .SpriteC = record.whole("SpriteC"),
          .ClipX = record.whole("ClipX"),
          .ClipY = record.whole("ClipY"),
          .ForceMipmap = record.has("ForceMipmap") ? std::optional(record.flag("ForceMipmap")) : std::nullopt};
}

}  // namespace

void SpriteIndex::add(const SpriteCatalogue& catalogue) {
  // The rows gather apart, so a throw leaves `rows_` as it was. As their names are all new,
  // `merge` takes every one.
  NameMap<CatalogueRow> added;
  for (const CatalogueRow& row : catalogue.Sprites) {
    if (rows_.contains(row.Name) || !added.emplace(row.Name, row).second) {
      throw Error({row.ImageFile}, new_name, in_quotes(row.Name));
    }
  }
  rows_.merge(added);
}

const CatalogueRow* SpriteIndex::find(std::string_view name) const {
  const auto row = rows_.find(name);
  return row == rows_.end() ? nullptr : &row->second;
}

SpriteCatalogue read_sprite_catalogue(const Document& document, const SpriteIndex& loaded) {
  return RecordReader::read_globals(document, [&](RecordReader& globals) {
    SeenNames seen;
    return SpriteCatalogue{globals.list("Sprites", [&](RecordReader& row) { return read_row(row, loaded, seen); })};
  });
}

SpriteIndex load_sprite_index(const ContentRoot& root) {
  SpriteIndex index;
  for (const std::string& path : root.content_paths()) {
    // `fx/sprites` would match, a bare `sprites` at the root does not.
    if (is_content_path(path) && path.ends_with("/sprites")) index.add(read_sprite_catalogue(root.read(path), index));
  }
  return index;
}

}  // namespace contentkit
