VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1136,
  NativeHeight = 640,
  TotalMin = {0.093749, 0.080493},
  TotalMax = {1, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "fx_hero_shadow",
    ID = 0,
    Pos = {0.337624, 0.625906},
    Size = {0.112676, 0.2},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_hero_shadow",
    Mask = 0,
    Timeline = {
      {
        Frame = 12, Pos = {0.337624, 0.625906}, Scale = {2.178831, 2.165802}, Rotation = 0, Color = {1, 1, 1, 0.596078},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_hero_shadow", Sort = 1,
      },
      {
        Frame = 19, Pos = {0.494737, 0.481366}, Scale = {0.883212, 0.86399}, Rotation = 0, Color = {1, 1, 1, 0.631373},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_hero_shadow", Sort = 1,
      },
      {
        Frame = 23, Pos = {0.499123, 0.484472}, Scale = {0.89637, 0.778586}, Rotation = 0, Color = {1, 1, 1, 0.631373},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_hero_shadow", Sort = 1,
      },
      {
        Frame = 27, Pos = {0.49386, 0.482919}, Scale = {0.883212, 0.86399}, Rotation = 0, Color = {1, 1, 1, 0.631373},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_hero_shadow", Sort = 1,
      },
      {
        Frame = 28, Pos = {0.49386, 0.482919}, Scale = {0.883212, 0.86399}, Rotation = 0, Color = {1, 1, 1, 0.631373},
        IsVisible = 0, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_hero_shadow", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "sprite_001",
    ID = 1,
    Pos = {0.495611, 0.512436},
    Size = {0.112676, 0.2},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "portal_fx",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.495611, 0.512436}, Scale = {0.2, 0.2}, Rotation = 0, Color = {1, 0.847059, 0.301961, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "portal_fx", Sort = 1,
      },
      {
        Frame = 12, Pos = {0.495611, 0.512436}, Scale = {1.4, 1.4}, Rotation = 0, Color = {1, 0.847059, 0.301961, 0.6},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "portal_fx", Sort = 1,
      },
      {
        Frame = 19, Pos = {0.495611, 0.512436}, Scale = {1.1, 1.1}, Rotation = 0, Color = {1, 0.847059, 0.301961, 0.8},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "portal_fx", Sort = 1,
      },
      {
        Frame = 28, Pos = {0.495611, 0.512436}, Scale = {2.4, 2.4}, Rotation = 0, Color = {1, 0.847059, 0.301961, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "portal_fx", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
