#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "effect_cutscenes/effect_container.h"
#include "reader/document.h"
#include "reader/types.h"

namespace contentkit {

/// Playback uses `Looping`, `CanSkip` and the native resolution. The other values are handed on to the engine.
struct EffectSettings {
  bool Looping = false;
  bool CanSkip = false;
  bool DisableMask = false;
  int NativeWidth = 0;
  int NativeHeight = 0;
  Vec2 TotalMin;
  Vec2 TotalMax;
  Vec2 MaskMin;
  Vec2 MaskMax;
  bool AbsoluteRes = false;
  bool ConvertTopLeft = false;  ///< False where the file leaves it out.
};

/// The whole state of an object at one frame.
struct FullStateKeyframe {
  int Frame = 0;
  Vec2 Pos;             ///< The centre.
  Vec2 Scale;           ///< Multiplies the object's `Size`; a negative component mirrors its axis.
  double Rotation = 0;  ///< Degrees, counter-clockwise, never reduced to one turn.
  Rgba Color;
  bool IsVisible = false;
  bool IsAdditive = false;
  bool IsFlipped = false;  ///< Mirrors left to right.
  std::string TriggerEvent;
  std::string TriggerSound;
  std::string Image;  ///< Of the same form as the object's `VisImage`.
  int Sort = 0;
};

enum class ObjectKind { Sprite, ParticleSystem, SoftBody, Animation };

/// The values of `Type` and of `Vis`, in the order of `ObjectKind`.
inline constexpr auto object_kind_keywords =
    std::to_array<std::string_view>({"sprite", "partsys", "softbody", "vanim"});
inline constexpr auto visual_kind_keywords = std::to_array<std::string_view>({"sprite", "p2d", "softbody", "vanim"});

struct CutsceneObject {
  ObjectKind Type = ObjectKind::Sprite;
  std::string Name;  ///< A label; neither it nor `ID` need be unique.
  int ID = 0;
  Vec2 Pos;   ///< Where the author left the object. Playback takes positions from the timeline alone.
  Vec2 Size;  ///< The base size.
  bool CanClick = false;
  bool CanMask = false;
  std::string VisImage;  ///< By kind: a sprite name or image file, a particle file, a soft-body file, an animation.
  bool Mask = false;
  std::vector<FullStateKeyframe> Timeline;  ///< Never empty; frames rise strictly.
  bool UseSpline = false;                   ///< Always false: splines are refused.
};

struct EffectCutscene {
  std::optional<EffectContainer> VFXContainer;
  EffectSettings VideoSettings;
  std::vector<CutsceneObject> VideoObjects;  ///< In drawing order.
};

/// Throws a located `Error`.
EffectCutscene read_effect_cutscene(const Document& document);

/// The largest frame of any keyframe; 0 for a static cutscene.
int last_frame(const EffectCutscene& cutscene);

/// An object's `Size` in native pixels.
Vec2 base_size_in_pixels(const EffectCutscene& cutscene, const CutsceneObject& object);

}  // namespace contentkit
