VFXContainer = {
  VersionID = 1,
  NativeWidth = 1366,
  NativeHeight = 768,
  Entries = {
    {Sort = 0, Name = "C:/work/ckt_2016_01_25/build/cutscenes/action_build.lua", Type = "video"},
  },
}

VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.047537, 0.052677},
  TotalMax = {1, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_000",
    ID = 0,
    Pos = {0.499259, 0.51804},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_soul_003",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.499259, 0.384715}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_soul_001", Sort = 1,
      },
      {
        Frame = 1, Pos = {0.499259, 0.376427}, Scale = {1, 1.05}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_soul_002", Sort = 1,
      },
      {
        Frame = 2, Pos = {0.499259, 0.368139}, Scale = {1, 1.1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_soul_003", Sort = 1,
      },
      {
        Frame = 3, Pos = {0.499259, 0.359851}, Scale = {1, 1.15}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_soul_004", Sort = 1,
      },
      {
        Frame = 4, Pos = {0.499259, 0.351563}, Scale = {1, 1.2}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_soul_005", Sort = 1,
      },
      {
        Frame = 5, Pos = {0.499259, 0.368139}, Scale = {1, 1.1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_soul_006", Sort = 1,
      },
      {
        Frame = 6, Pos = {0.499259, 0.410156}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_soul_001", Sort = 1,
      },
      {
        Frame = 7, Pos = {0.499259, 0.46875}, Scale = {1, 0.95}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_soul_002", Sort = 1,
      },
      {
        Frame = 8, Pos = {0.499259, 0.51804}, Scale = {1, 0.9}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_soul_003", Sort = 1,
      },
      {
        Frame = 9, Pos = {0.499259, 0.498698}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_soul_004", Sort = 1,
      },
      {
        Frame = 10, Pos = {0.499259, 0.46224}, Scale = {1, 1.1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_soul_005", Sort = 1,
      },
      {
        Frame = 11, Pos = {0.499259, 0.416667}, Scale = {1, 1.2}, Rotation = 0, Color = {1, 1, 1, 0.8},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_soul_006", Sort = 1,
      },
      {
        Frame = 12, Pos = {0.499259, 0.371094}, Scale = {1, 1.25}, Rotation = 0, Color = {1, 1, 1, 0.6},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_soul_001", Sort = 1,
      },
      {
        Frame = 13, Pos = {0.499259, 0.325521}, Scale = {1, 1.3}, Rotation = 0, Color = {1, 1, 1, 0.4},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_soul_002", Sort = 1,
      },
      {
        Frame = 14, Pos = {0.499259, 0.299479}, Scale = {1, 1.3}, Rotation = 0, Color = {1, 1, 1, 0.2},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_soul_003", Sort = 1,
      },
      {
        Frame = 15, Pos = {0.499259, 0.279948}, Scale = {1, 1.3}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_soul_004", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
