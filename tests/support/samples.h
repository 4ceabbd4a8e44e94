#pragma once

#include <string_view>

namespace contentkit {

/// One sprite of 40 by 20 pixels in the middle of a screen of 100 by 50.
inline constexpr std::string_view sample_effect = R"(
VideoSettings = {
  Looping = 0, CanSkip = 1, DisableMask = 0, NativeWidth = 100, NativeHeight = 50,
  TotalMin = {0, 0}, TotalMax = {1, 1}, MaskMin = {0, 0}, MaskMax = {1, 1}, AbsoluteRes = 0,
}
VideoObjects = {{
  Type = "sprite", Name = "a", ID = 0, Pos = {0, 0}, Size = {0.4, 0.4}, CanClick = 0, CanMask = 1,
  Vis = "sprite", VisImage = "unused", Mask = 0,
  Timeline = {{
    Frame = 0, Pos = {0.5, 0.5}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
    IsVisible = 1, IsAdditive = 0, IsFlipped = 0, TriggerEvent = "", TriggerSound = "", Image = "flag", Sort = 1,
  }},
  UseSpline = 0,
}})";

/// Two tiles side by side on a screen of 1024 by 512, off the origin, with one object of each family.
inline constexpr std::string_view sample_scene = R"(
BGScene = {
  Info = {
    BackgroundImg = "", Min = {1, 2}, Max = {2, 3}, Width = 2, Height = 1, TileSize = {0.5, 1},
    OrigWidth = 1024, OrigHeight = 512,
  },
  Background = {
    {Type = "partsys", Pos = {1.1, 2.2}, Size = {-0.1, 0.1}, Dir = {0, 0}, Sort = 0, Rotation = 0, ID = "",
     PartSys = "effects/mist.p2d", StartTime = -1},
    {Type = "glowdecal", Pos = {1.5, 2.5}, Size = {0.25, 0.5}, Dir = {0, 0}, Sort = 1, Rotation = 90, ID = "",
     SpriteImg = "flag", Additive = 1, Alpha = 0.5},
  },
  Paths = {},
  BackgroundTiles = {{Img = "right", x = 1, y = 0, Rot = 0}, {Img = "flag", x = 0, y = 0, Rot = 0}},
})";

/// On a screen of 200 by 100, "panel" moves right, doubles, fades to half and makes a quarter turn in ten frames.
inline constexpr std::string_view sample_dialog = R"(
UICutscene = {
  Settings = {UIFile = "ui/dialog.ui", NativeWidth = 200, NativeHeight = 100},
  Elements = {
    {Name = "GROUP_1", Widget = "panel", WithChildren = 1, Additive = 0, Movable = 86, Timeline = {
      {Name = "Pos", Type = 1, Default = {0, 0}, Values = {{Frame = 0, Value = {0.5, 0.5}}, {Frame = 4, Value = {1.5, 0.5}}}},
      {Name = "Size", Type = 1, Default = {0, 0}, Values = {{Frame = 2, Value = {0.4, 0.4}}, {Frame = 6, Value = {0.8, 0.8}}}},
      {Name = "Color", Type = 3, Default = {0, 0, 0, 0}, Values = {{Frame = 0, Value = {1, 1, 1, 1}}, {Frame = 8, Value = {1, 1, 1, 0.5}}}},
      {Name = "Rotation", Type = 0, Default = 0, Values = {{Frame = 0, Value = 0}, {Frame = 10, Value = 90}}},
    }},
    {Name = "GROUP_1", Widget = "button", WithChildren = 0, Additive = 0, Timeline = {
      {Name = "Pos", Type = 1, Default = {0, 0}, Values = {{Frame = 3, Value = {0.1, 0.2}}}},
      {Name = "Size", Type = 1, Default = {0, 0}, Values = {{Frame = 0, Value = {0.3, 0.3}}}},
    }},
  },
})";

inline constexpr std::string_view sample_catalogue =
    R"(Sprites = {{Name = "flag", ImageFile = "art/flag.png", SpriteC = 1, ClipX = 0, ClipY = 0}})";

}  // namespace contentkit
