VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.387555, 0.297409},
  TotalMax = {0.837335, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "circleaura",
    ID = 0,
    Pos = {0.5, 0.497409},
    Size = {0.374817, 0.666667},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_circle_aura_01",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.5, 0.497409}, Scale = {0.1, 0.1}, Rotation = 0, Color = {0.356863, 1, 0.960784, 0.811765},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circle_aura_01", Sort = 1,
      },
      {
        Frame = 2, Pos = {0.5, 0.497409}, Scale = {0.1, 0.1}, Rotation = 0, Color = {0.356863, 1, 0.960784, 0.811765},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circle_aura_01", Sort = 1,
      },
      {
        Frame = 12, Pos = {0.5, 0.497409}, Scale = {0.1, 0.1}, Rotation = 0, Color = {0.356863, 1, 0.960784, 0.811765},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circle_aura_01", Sort = 1,
      },
      {
        Frame = 14, Pos = {0.5, 0.497409}, Scale = {0.45, 0.45}, Rotation = 0, Color = {0.356863, 1, 0.960784, 0.321569},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circle_aura_01", Sort = 1,
      },
      {
        Frame = 24, Pos = {0.5, 0.497409}, Scale = {0.55, 0.55}, Rotation = 0, Color = {0.356863, 1, 0.960784, 0.435294},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circle_aura_01", Sort = 1,
      },
      {
        Frame = 28, Pos = {0.5, 0.497409}, Scale = {0.6, 0.6}, Rotation = 0, Color = {0.356863, 1, 0.960784, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circle_aura_01", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
