VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.439781, 0.275043},
  TotalMax = {0.65146, 0.775043},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "fire main",
    ID = 0,
    Pos = {0.49781, 0.44171},
    Size = {0.093704, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_flametoken_008",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.49781, 0.44171}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_flametoken_001", Sort = 1,
      },
      {
        Frame = 2, Pos = {0.49781, 0.44171}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_flametoken_002", Sort = 1,
      },
      {
        Frame = 4, Pos = {0.49781, 0.44171}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_flametoken_003", Sort = 1,
      },
      {
        Frame = 6, Pos = {0.49781, 0.44171}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_flametoken_004", Sort = 1,
      },
      {
        Frame = 8, Pos = {0.49781, 0.44171}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_flametoken_005", Sort = 1,
      },
      {
        Frame = 10, Pos = {0.49781, 0.44171}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_flametoken_006", Sort = 1,
      },
      {
        Frame = 12, Pos = {0.49781, 0.44171}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_flametoken_007", Sort = 1,
      },
      {
        Frame = 14, Pos = {0.49781, 0.44171}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_flametoken_008", Sort = 1,
      },
      {
        Frame = 18, Pos = {0.49781, 0.44171}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_flametoken_008", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
