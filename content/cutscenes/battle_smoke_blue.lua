VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0, 0.289702},
  TotalMax = {0.551976, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
  ConvertTopLeft = 1,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "fx_battle_bluesmoke",
    ID = 0,
    Pos = {0.183016, 0.9375},
    Size = {0.36896, 0.958333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_battle_bluesmoke",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.183016, 1.0275}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_battle_bluesmoke", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "partsys",
    Name = "p2d_001",
    ID = 1,
    Pos = {0, 0.588083},
    Size = {0.1, 0.1},
    CanClick = 0,
    CanMask = 1,
    Vis = "p2d",
    VisImage = "effects/battlemist_blue.p2d",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0, 0.588083}, Scale = {2.394161, 5.967612}, Rotation = 0, Color = {1, 1, 1, 0.6},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/battlemist_blue.p2d", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
