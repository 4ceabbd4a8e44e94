VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0, 0.333744},
  TotalMax = {0.590044, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "fx_battle_pinksmoke",
    ID = 0,
    Pos = {0.183016, 0.976563},
    Size = {0.407028, 0.958333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_battle_pinksmoke",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.183016, 0.976563}, Scale = {1, 1}, Rotation = 0, Color = {0.694118, 0.152941, 0.172549, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_battle_pinksmoke", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "partsys",
    Name = "p2d_001",
    ID = 1,
    Pos = {0.039416, 0.632124},
    Size = {0.1, 0.1},
    CanClick = 0,
    CanMask = 1,
    Vis = "p2d",
    VisImage = "effects/battlemist_black.p2d",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.039416, 0.632124}, Scale = {2.394161, 5.967612}, Rotation = 0, Color = {0.996078, 0.533333, 0.4, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/battlemist_black.p2d", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
