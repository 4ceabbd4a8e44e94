VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0, 0},
  TotalMax = {1, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "shield",
    ID = 0,
    Pos = {0.5, 0.494819},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_shield_01",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.5, 0.494819}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 0, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_shield_01", Sort = 1,
      },
      {
        Frame = 23, Pos = {0.5, 0.494819}, Scale = {0.1, 0.1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_shield_01", Sort = 1,
      },
      {
        Frame = 25, Pos = {0.5, 0.494819}, Scale = {1.1, 1.1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_shield_01", Sort = 1,
      },
      {
        Frame = 26, Pos = {0.5, 0.494819}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_shield_01", Sort = 1,
      },
      {
        Frame = 30, Pos = {0.5, 0.494819}, Scale = {1.02, 1.02}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_shield_01", Sort = 1,
      },
      {
        Frame = 35, Pos = {0.5, 0.494819}, Scale = {1.05, 1.05}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_shield_01", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
