VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.434407, 0.385937},
  TotalMax = {0.696779, 0.852604},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "partsys",
    Name = "p2d_000",
    ID = 0,
    Pos = {0.549635, 0.549223},
    Size = {0.1, 0.1},
    CanClick = 0,
    CanMask = 1,
    Vis = "p2d",
    VisImage = "effects/fx_burst.p2d",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.549635, 0.549223}, Scale = {0.043796, 0.080312}, Rotation = 0, Color = {0.435294, 0.247059, 0, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/fx_burst.p2d", Sort = 1,
      },
      {
        Frame = 15, Pos = {0.549635, 0.549223}, Scale = {0.043796, 0.080312}, Rotation = 0, Color = {0.435294, 0.247059, 0, 0},
        IsVisible = 0, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/fx_burst.p2d", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "sprite_001",
    ID = 1,
    Pos = {0.5, 0.502604},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fire_yellowglow",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.5, 0.502604}, Scale = {0.1, 0.1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fire_yellowglow", Sort = 1,
      },
      {
        Frame = 7, Pos = {0.5, 0.502604}, Scale = {0.7, 0.7}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fire_yellowglow", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
