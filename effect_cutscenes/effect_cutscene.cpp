/*
 * Reads an effect cutscene from a parsed document into plain structures and checks it on the way.
 * `read_cutscene` hands each part to its own reader function, and an object's kind decides which
 * images its keyframes may name. The checks made here are what later code relies on, such as
 * `last_frame` and the evaluation of objects.
 */
#include "effect_cutscenes/effect_cutscene.h"

#include <algorithm>

#include "reader/content_path.h"
#include "reader/record_reader.h"

namespace contentkit {
namespace {

// Braced initialisers run in the order written, so this is also the order in which fields are read
// and the first fault is found.
EffectSettings read_settings(RecordReader& record) {
  return {.Looping = record.flag("Looping"),
          .CanSkip = record.flag("CanSkip"),
          .DisableMask = record.flag("DisableMask"),
          .NativeWidth = record.whole("NativeWidth", 1),
          .NativeHeight = record.whole("NativeHeight", 1),
          .TotalMin = record.vec2("TotalMin"),
          .TotalMax = record.vec2("TotalMax"),
          .MaskMin = record.vec2("MaskMin"),
          .MaskMax = record.vec2("MaskMax"),
          .AbsoluteRes = record.flag("AbsoluteRes"),
          .ConvertTopLeft = record.has("ConvertTopLeft") && record.flag("ConvertTopLeft")};
}

std::string read_visual(RecordReader& record, std::string_view key, ObjectKind kind) {
  switch (kind) {
    case ObjectKind::ParticleSystem: return record.asset_path(key, ".p2d");
    case ObjectKind::SoftBody: return record.asset_path(key, ".sbd");
    case ObjectKind::Animation: return record.sprite_name(key);
    // Leaves the switch for the code below, since a sprite alone may name either a catalogued
    // sprite or an image file.
    case ObjectKind::Sprite: break;
  }
  std::string image = record.string(key);
  record.require(is_sprite_name(image) || is_image_file(image), "a sprite name or the path of an image file");
  return image;
}

FullStateKeyframe read_keyframe(RecordReader& record, int frame, ObjectKind kind) {
  return {.Frame = frame,
          .Pos = record.vec2("Pos"),
          .Scale = record.vec2("Scale"),
          .Rotation = record.number("Rotation"),
          .Color = record.rgba("Color"),
          .IsVisible = record.flag("IsVisible"),
          .IsAdditive = record.flag("IsAdditive"),
          .IsFlipped = record.flag("IsFlipped"),
          .TriggerEvent = record.string("TriggerEvent"),
          .TriggerSound = record.string("TriggerSound"),
          .Image = read_visual(record, "Image", kind),
          .Sort = record.whole("Sort")};
}

CutsceneObject read_object(RecordReader& record) {
  CutsceneObject object;
  // Read first because the checks of `Vis`, `VisImage` and every keyframe's `Image` depend on it.
  object.Type = record.keyword<ObjectKind>("Type", object_kind_keywords);
  object.Name = record.string("Name");
  object.ID = record.whole("ID");
  object.Pos = record.vec2("Pos");
  object.Size = record.vec2("Size");
  object.CanClick = record.flag("CanClick");
  object.CanMask = record.flag("CanMask");
  // The two keywords must agree: a `Type` of "partsys" goes with a `Vis` of "p2d", and `VisImage`
  // must then be a .p2d file.
  record.expect_string("Vis", keyword_of(object.Type, visual_kind_keywords));
  object.VisImage = read_visual(record, "VisImage", object.Type);
  object.Mask = record.flag("Mask");
  object.Timeline = record.keyframes(
      "Timeline", [&](RecordReader& keyframe, int frame) { return read_keyframe(keyframe, frame, object.Type); });
  object.UseSpline = record.flag("UseSpline");
  // Refused here because evaluation runs in straight lines and would show a spline's motion
  // wrongly.
  record.require(!object.UseSpline, "0 (splines are not supported)");
  return object;
}

EffectCutscene read_cutscene(RecordReader& globals) {
  EffectCutscene cutscene;
  if (globals.has("VFXContainer")) cutscene.VFXContainer = globals.record("VFXContainer", read_effect_container);
  cutscene.VideoSettings = globals.record("VideoSettings", read_settings);
  cutscene.VideoObjects = globals.list("VideoObjects", read_object);
  return cutscene;
}

}  // namespace

EffectCutscene read_effect_cutscene(const Document& document) {
  return RecordReader::read_globals(document, read_cutscene);
}

int last_frame(const EffectCutscene& cutscene) {
  int last = 0;
  // Frames rise within a timeline, so its last keyframe has its largest frame; `back` needs the
  // timeline not to be empty. Timelines that end at 12 and 30 give 30.
  for (const CutsceneObject& object : cutscene.VideoObjects) last = std::max(last, object.Timeline.back().Frame);
  return last;
}

Vec2 base_size_in_pixels(const EffectCutscene& cutscene, const CutsceneObject& object) {
  // `Size` is a share of the native resolution: 0.5 by 0.25 at 1280 by 720 is 640 by 180 pixels.
  return object.Size * native_resolution(cutscene.VideoSettings);
}

}  // namespace contentkit
