VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.238485, 0.143964},
  TotalMax = {0.770876, 0.692189},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "vanim",
    Name = "vanim_000",
    ID = 0,
    Pos = {0.256934, 0.148964},
    Size = {0.1, 0.1},
    CanClick = 0,
    CanMask = 1,
    Vis = "vanim",
    VisImage = "smallbird_alone",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.49854, 0.454663}, Scale = {0.3, 0.3}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "smallbird_alone", Sort = 1,
      },
      {
        Frame = 3, Pos = {0.483895, 0.389323}, Scale = {0.3, 0.3}, Rotation = 21.3, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "smallbird_alone", Sort = 1,
      },
      {
        Frame = 6, Pos = {0.454612, 0.328125}, Scale = {0.3, 0.3}, Rotation = 38.1, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "smallbird_alone", Sort = 1,
      },
      {
        Frame = 9, Pos = {0.414348, 0.273438}, Scale = {0.25, 0.25}, Rotation = 47.3, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "smallbird_alone", Sort = 1,
      },
      {
        Frame = 12, Pos = {0.366764, 0.22526}, Scale = {0.2, 0.2}, Rotation = 64, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "smallbird_alone", Sort = 1,
      },
      {
        Frame = 15, Pos = {0.313324, 0.183594}, Scale = {0.15, 0.15}, Rotation = 41.5, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "smallbird_alone", Sort = 1,
      },
      {
        Frame = 18, Pos = {0.256934, 0.148964}, Scale = {0.1, 0.1}, Rotation = 37.2, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "smallbird_alone", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
