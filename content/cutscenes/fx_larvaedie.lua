VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.430351, 0.405181},
  TotalMax = {0.616095, 0.705181},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_001",
    ID = 0,
    Pos = {0.50365, 0.505181},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_loseblood_03",
    Mask = 0,
    Timeline = {
      {
        Frame = 4, Pos = {0.5, 0.498705}, Scale = {0.2, 0.2}, Rotation = 0, Color = {0.011765, 0.098039, 0, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_loseblood_03", Sort = 1,
      },
      {
        Frame = 8, Pos = {0.50365, 0.505181}, Scale = {0.5, 0.5}, Rotation = 0, Color = {0.015686, 0.098039, 0, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_loseblood_03", Sort = 1,
      },
      {
        Frame = 12, Pos = {0.50365, 0.505181}, Scale = {0.6, 0.6}, Rotation = 0, Color = {0.011765, 0.098039, 0, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_loseblood_03", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "sprite_005",
    ID = 1,
    Pos = {0.50073, 0.5},
    Size = {0.374817, 0.666667},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_loseblood_02",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.49927, 0.5}, Scale = {0.02, 0.02}, Rotation = 0, Color = {0.101961, 0.996078, 0.101961, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_loseblood_02", Sort = 1,
      },
      {
        Frame = 4, Pos = {0.50073, 0.5}, Scale = {0.1, 0.1}, Rotation = 0, Color = {0.117647, 0.996078, 0.101961, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_loseblood_02", Sort = 1,
      },
      {
        Frame = 7, Pos = {0.50073, 0.5}, Scale = {0.2, 0.2}, Rotation = 0, Color = {0.294118, 0.996078, 0.101961, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_loseblood_02", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
