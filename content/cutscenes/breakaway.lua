VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.339382, 0.242188},
  TotalMax = {0.921669, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_012",
    ID = 0,
    Pos = {0.576642, 0.563471},
    Size = {0.046852, 0.041667},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_chainlink",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.537226, 0.528497}, Scale = {0.5, 0.5}, Rotation = 0, Color = {1, 1, 1, 0.494118},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_chainlink", Sort = 1,
      },
      {
        Frame = 2, Pos = {0.537226, 0.528497}, Scale = {0.5, 0.5}, Rotation = -8.731898, Color = {1, 1, 1, 0.494118},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_chainlink", Sort = 1,
      },
      {
        Frame = 4, Pos = {0.538686, 0.532383}, Scale = {0.5, 0.5}, Rotation = 20.290867, Color = {1, 1, 1, 0.494118},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_chainlink", Sort = 1,
      },
      {
        Frame = 6, Pos = {0.543796, 0.541451}, Scale = {0.5, 0.5}, Rotation = 61.356457, Color = {1, 1, 1, 0.494118},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_chainlink", Sort = 1,
      },
      {
        Frame = 8, Pos = {0.552555, 0.551813}, Scale = {0.5, 0.5}, Rotation = 97.659584, Color = {1, 1, 1, 0.494118},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_chainlink", Sort = 1,
      },
      {
        Frame = 10, Pos = {0.564964, 0.560881}, Scale = {0.5, 0.5}, Rotation = 150.337219, Color = {1, 1, 1, 0.298039},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_chainlink", Sort = 1,
      },
      {
        Frame = 12, Pos = {0.576642, 0.563471}, Scale = {0.5, 0.5}, Rotation = 171.564072, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_chainlink", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
