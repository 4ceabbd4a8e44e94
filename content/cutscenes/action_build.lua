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
    Name = "sprite_006",
    ID = 0,
    Pos = {0.49854, 0.492188},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_curvebrick_01",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.49854, 0.492188}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_curvebrick_01", Sort = 1,
      },
      {
        Frame = 3, Pos = {0.49854, 0.492188}, Scale = {0.5, 0.5}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_curvebrick_01", Sort = 1,
      },
      {
        Frame = 28, Pos = {0.49854, 0.492188}, Scale = {0.5, 0.5}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 0, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_curvebrick_01", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "sprite_001",
    ID = 1,
    Pos = {0.5, 0.492188},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_curvebrick_01",
    Mask = 0,
    Timeline = {
      {
        Frame = 2, Pos = {0.5, 0.492188}, Scale = {1.5, 1.5}, Rotation = -60, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_curvebrick_01", Sort = 1,
      },
      {
        Frame = 3, Pos = {0.5, 0.492188}, Scale = {1.5, 1.5}, Rotation = -60, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_curvebrick_01", Sort = 1,
      },
      {
        Frame = 6, Pos = {0.5, 0.492188}, Scale = {0.5, 0.5}, Rotation = -60, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_curvebrick_01", Sort = 1,
      },
      {
        Frame = 28, Pos = {0.5, 0.492188}, Scale = {0.5, 0.5}, Rotation = -60, Color = {1, 1, 1, 1},
        IsVisible = 0, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_curvebrick_01", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
