VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0, 0.140761},
  TotalMax = {1, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "melee2",
    ID = 0,
    Pos = {0.50292, 0.523316},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_melee2_04",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.50292, 0.523316}, Scale = {0.6, 0.6}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 0, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_melee2_01", Sort = 1,
      },
      {
        Frame = 6, Pos = {0.50292, 0.523316}, Scale = {0.6, 0.6}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_melee2_01", Sort = 1,
      },
      {
        Frame = 8, Pos = {0.50292, 0.523316}, Scale = {0.6, 0.6}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_melee2_02", Sort = 1,
      },
      {
        Frame = 10, Pos = {0.50292, 0.523316}, Scale = {0.6, 0.6}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_melee2_03", Sort = 1,
      },
      {
        Frame = 12, Pos = {0.50292, 0.523316}, Scale = {0.6, 0.6}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_melee2_04", Sort = 1,
      },
      {
        Frame = 14, Pos = {0.50292, 0.523316}, Scale = {0.6, 0.6}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_melee2_04", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
