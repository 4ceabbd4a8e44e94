/*
 * Describes a content file as JSON and prints it. `show` reads the file into a variant, and
 * `Describer` picks the description for the kind it holds, building it from the small functions
 * above it. Cutscenes are first evaluated at the requested moment, while the other kinds ignore
 * the frame. The JSON type keeps members in the order they were added, so the order in the code is
 * the order in the output.
 */
#include "cli/show.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <variant>

#include "effect_cutscenes/object_state.h"
#include "effect_cutscenes/playback.h"
#include "effect_cutscenes/visual.h"
#include "interface_cutscenes/element_state.h"
#include "platform/content.h"
#include "reader/content_kind.h"
#include "reader/record_reader.h"
#include "scenes/scene_layout.h"

namespace contentkit {
namespace {

using Json = nlohmann::ordered_json;

// The JSON library makes an object of a braced list only if every item is a pair that starts with
// a string. Plain numbers therefore become an array, such as [3,4].
Json json(Vec2 v) { return {v.x, v.y}; }
Json json(const Rgba& color) { return {color.r, color.g, color.b, color.a}; }
Json json(Grid grid) { return {grid.columns, grid.rows}; }

template <class Records, class Describe>
Json json_list(const Records& records, Describe describe) {
  // Starts as an array rather than a default value, so that no records print as [] and not as
  // null.
  Json list = Json::array();
  for (const auto& record : records) list.push_back(describe(record));
  return list;
}

// Gives null where the name resolves to no file, so the member is still there for a reader to
// test.
Json image_file(std::string_view image, const SpriteIndex& sprites) {
  const std::string_view file = resolve_visual(ObjectKind::Sprite, image, sprites).asset;
  return file.empty() ? Json() : Json(file);
}

Json describe_row(const CatalogueRow& row) {
  Json result{{"Name", row.Name},
              {"ImageFile", row.ImageFile},
              {"SpriteC", row.SpriteC},
              {"ClipX", row.ClipX},
              {"ClipY", row.ClipY}};
  // Left out when the row does not set it, which keeps "not set" apart from false.
  if (row.ForceMipmap) result["ForceMipmap"] = *row.ForceMipmap;
  return result;
}

Json describe_tile(const BackgroundScene& scene, const Tile& tile, const SpriteIndex& sprites) {
  // The cell comes from the scene as well as the tile, so `Min` and `Max` show the placed tile
  // while `x` and `y` repeat the file's values.
  const Box cell = tile_cell(scene, tile);
  return {{"Img", tile.Img},      {"ImageFile", image_file(tile.Img, sprites)},
          {"x", tile.x},          {"y", tile.y},
          {"Rot", tile.Rot},      {"Min", json(cell.Min)},
          {"Max", json(cell.Max)}};
}

Json describe_ambient_object(const AmbientObject& object, const SpriteIndex& sprites) {
  Json result{{"Type", keyword_of(object.Type, ambient_kind_keywords)},
              {"Pos", json(object.Pos)},
              {"Size", json(object.Size)},
              {"Dir", json(object.Dir)},
              {"Sort", object.Sort},
              {"Rotation", object.Rotation},
              {"ID", object.ID}};
  // The members after `ID` depend on which visual the object holds. The other branch uses
  // `std::get`, which throws if the variant holds anything but particles.
  if (const auto* decal = std::get_if<AmbientDecal>(&object.visual)) {
    result.update({{"SpriteImg", decal->SpriteImg},
                   {"ImageFile", image_file(decal->SpriteImg, sprites)},
                   {"Additive", decal->Additive},
                   {"Alpha", decal->Alpha}});
  } else {
    const auto& particles = std::get<AmbientParticles>(object.visual);
    result.update({{"PartSys", particles.PartSys}, {"StartTime", particles.StartTime}});
  }
  return result;
}

Json describe_point(const BackgroundScene& world_map, const Point& point) {
  const PlacedPoint placed = place_point(world_map, point);
  // `Tile` is null for a point that was placed on no tile. `Offset` and `Pos` are printed in
  // either case.
  return {{"Name", point.Name},
          {"X", point.X},
          {"Y", point.Y},
          {"Tile", placed.tile ? Json(placed.tile->Img) : Json()},
          {"Offset", {placed.offset_x, placed.offset_y}},
          {"Pos", json(placed.Pos)}};
}

Json describe_settings(const EffectSettings& settings) {
  return {{"Looping", settings.Looping},
          {"CanSkip", settings.CanSkip},
          {"DisableMask", settings.DisableMask},
          {"NativeWidth", settings.NativeWidth},
          {"NativeHeight", settings.NativeHeight},
          {"TotalMin", json(settings.TotalMin)},
          {"TotalMax", json(settings.TotalMax)},
          {"MaskMin", json(settings.MaskMin)},
          {"MaskMax", json(settings.MaskMax)},
          {"AbsoluteRes", settings.AbsoluteRes},
          {"ConvertTopLeft", settings.ConvertTopLeft}};
}

Json describe_container(const EffectContainer& container) {
  // `Name` is shown as written. `ContentPath` has the form of the PATH argument, such as
  // cutscenes/action_build, so it can be given to `show` in turn.
  const auto describe_entry = [](const ContainerEntry& entry) {
    return Json{{"Sort", entry.Sort},
                {"Name", entry.Name},
                {"Type", entry.Type},
                {"ContentPath", content_path_of(entry.Name).value_or("")}};
  };
  return {{"VersionID", container.VersionID},
          {"NativeWidth", container.NativeWidth},
          {"NativeHeight", container.NativeHeight},
          {"Entries", json_list(container.Entries, describe_entry)}};
}

Json describe_object(const CutsceneObject& object, double frame, const SpriteIndex& sprites) {
  // Members taken from `object` are the same at every frame, and those taken from `state` change
  // with it. An object that is not drawn is still listed, with `Drawn` false.
  const ObjectState state = evaluate(object, frame);
  Json result{{"Name", object.Name},
              {"ID", object.ID},
              {"Type", keyword_of(object.Type, object_kind_keywords)},
              {"Size", json(object.Size)},
              {"CanClick", object.CanClick},
              {"CanMask", object.CanMask},
              {"Mask", object.Mask},
              {"Drawn", state.Drawn},
              {"Pos", json(state.Pos)},
              {"Scale", json(state.Scale)},
              {"Rotation", state.Rotation},
              {"Color", json(state.Color)},
              {"IsAdditive", state.IsAdditive},
              {"IsFlipped", state.IsFlipped},
              {"TriggerEvent", state.TriggerEvent},
              {"TriggerSound", state.TriggerSound},
              {"Sort", state.Sort},
              {"Image", state.Image}};
  // For the other kinds `Image` is a particle file, a soft-body file or an animation, which must
  // not be looked up as a sprite.
  if (object.Type == ObjectKind::Sprite) result["ImageFile"] = image_file(state.Image, sprites);
  return result;
}

Json describe_element(const Element& element, double frame) {
  const ElementState state = evaluate(element, frame);
  Json result{{"Name", element.Name}, {"Widget", element.Widget}, {"WithChildren", element.WithChildren}};
  if (element.Movable) result["Movable"] = *element.Movable;
  // Added in a second step so that the optional `Movable` stands before the position. Colour and
  // rotation appear only if the state has them.
  result.update({{"Pos", json(state.Pos)}, {"Size", json(state.Size)}});
  if (state.Color) result["Color"] = json(*state.Color);
  if (state.Rotation) result["Rotation"] = *state.Rotation;
  return result;
}

/// Describes each kind of `Content`.
struct Describer {
  // `std::visit` needs an overload for each alternative of `Content`, so a new kind does not
  // compile until it is described here. The references must outlive the visit.
  const ContentRoot& root;
  std::string_view path;
  // The playback asked for, which may lie beyond the end; each cutscene overload turns it into a
  // frame of its own.
  double frames;

  Json operator()(const SpriteCatalogue& catalogue) const {
    return {{"Sprites", json_list(catalogue.Sprites, describe_row)}};
  }

  Json operator()(const BackgroundScene& scene) const {
    const SpriteIndex sprites = load_sprite_index(root);
    const Box extent = declared_extent(scene);
    return {{"BackgroundImg", scene.Info.BackgroundImg},
            {"NativeResolution", json(native_resolution(scene))},
            {"TileSize", json(scene.Info.TileSize)},
            {"OrigWidth", scene.Info.OrigWidth},
            {"OrigHeight", scene.Info.OrigHeight},
            {"Min", json(extent.Min)},
            {"Max", json(extent.Max)},
            {"DeclaredGrid", json(declared_grid(scene))},
            {"ListedGrid", json(listed_grid(scene))},
            {"Tiles",
             json_list(scene.BackgroundTiles, [&](const Tile& tile) { return describe_tile(scene, tile, sprites); })},
            {"Background", json_list(scene.Background, [&](const AmbientObject& object) {
               return describe_ambient_object(object, sprites);
             })}};
  }

  Json operator()(const PointList& list) const {
    // Points are placed on a world map that is found from this file's path. It is loaded once for
    // the whole list, and a failure to load it fails the command.
    const BackgroundScene world_map = load_world_map(root, path);
    return {{"Points", json_list(list.Points, [&](const Point& point) { return describe_point(world_map, point); })}};
  }

  Json operator()(const EffectCutscene& cutscene) const {
    const SpriteIndex sprites = load_sprite_index(root);
    // With a last frame of 20, playback of 25 frames ends at frame 5 if the cutscene loops and at
    // 20 if it does not. `Frame` shows the result, not the request.
    const double frame = frame_after(cutscene, frames);
    Json result{{"Frame", frame},
                {"LastFrame", last_frame(cutscene)},
                {"VideoSettings", describe_settings(cutscene.VideoSettings)}};
    // The member is absent when the file has no container, unlike a container with an empty list.
    if (cutscene.VFXContainer) result["VFXContainer"] = describe_container(*cutscene.VFXContainer);
    result["Objects"] = json_list(
        cutscene.VideoObjects, [&](const CutsceneObject& object) { return describe_object(object, frame, sprites); });
    return result;
  }

  Json operator()(const InterfaceCutscene& cutscene) const {
    const int last = last_frame(cutscene);
    // Stops at the last frame without looping: 25 frames of a cutscene that ends at 20 give 20.
    // The explicit type is needed because the arguments are a double and an int.
    const double frame = std::min<double>(frames, last);
    return {{"UIFile", cutscene.Settings.UIFile},
            {"NativeWidth", cutscene.Settings.NativeWidth},
            {"NativeHeight", cutscene.Settings.NativeHeight},
            {"Frame", frame},
            {"LastFrame", last},
            {"Elements",
             json_list(cutscene.Elements, [&](const Element& element) { return describe_element(element, frame); })}};
  }

  Json operator()(const EmoticonTable& table) const {
    return {{"Emoticons", json_list(table.rows(), [](const Emoticon& row) {
               return Json{{"Name", row.Name}, {"Icon", row.Icon}, {"Tags", row.Tags}};
             })}};
  }
};

/// One member of an object on each line, but a list of numbers or strings on a single one.
void print(const Json& value, const std::string& indent, std::ostream& out) {
  // Plain values, empty ones and arrays that do not begin with an object go out in compact form.
  // The first item stands for the whole array, so lists should not mix objects with other values.
  // `empty` is tested first because `front` needs an item.
  if (value.empty() || !(value.is_object() || (value.is_array() && value.front().is_object()))) {
    out << value;
    return;
  }
  const std::string inner = indent + "  ";
  out << (value.is_object() ? '{' : '[');
  for (auto entry = value.begin(); entry != value.end(); ++entry) {
    out << (entry == value.begin() ? "\n" : ",\n") << inner;
    // Passing the key through `Json` gives it its quotes and escapes.
    if (value.is_object()) out << Json(entry.key()) << ": ";
    print(*entry, inner, out);
  }
  out << '\n' << indent << (value.is_object() ? '}' : ']');
}

}  // namespace

void show(const ContentRoot& root, std::string_view content_path, double frame, std::ostream& out) {
  const Content content = read_content(root.read(content_path));
  // The variant's index picks the name, so `content_kind_names` must keep the order of the
  // alternatives in `Content`.
  Json result{{"Path", content_path}, {"Kind", content_kind_names[content.index()]}};
  result.update(std::visit(Describer{root, content_path, frame}, content));
  // Comes after everything that reads or evaluates content, so a faulty file leaves no
  // half-printed object behind.
  print(result, "", out);
  out << '\n';
}

}  // namespace contentkit
