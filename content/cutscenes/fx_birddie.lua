VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.414887, 0.420704},
  TotalMax = {0.575693, 0.639443},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_005",
    ID = 0,
    Pos = {0.50073, 0.5},
    Size = {0.374817, 0.666667},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_loseblood_02",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.49927, 0.5}, Scale = {0.02, 0.02}, Rotation = 0, Color = {1, 0.105882, 0.105882, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_loseblood_02", Sort = 1,
      },
      {
        Frame = 4, Pos = {0.50073, 0.5}, Scale = {0.1, 0.1}, Rotation = 0, Color = {1, 0.105882, 0.105882, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_loseblood_02", Sort = 1,
      },
      {
        Frame = 7, Pos = {0.50073, 0.5}, Scale = {0.2, 0.2}, Rotation = 0, Color = {1, 0.101961, 0.101961, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_loseblood_02", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "sprite_007",
    ID = 1,
    Pos = {0.416058, 0.457254},
    Size = {0.023426, 0.083333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_birdfeather",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.49854, 0.496114}, Scale = {0.1, 0.1}, Rotation = 134.94, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 1,
        TriggerEvent = "", TriggerSound = "", Image = "fx_birdfeather", Sort = 1,
      },
      {
        Frame = 3, Pos = {0.486823, 0.467448}, Scale = {0.1, 0.1}, Rotation = 134.94, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 1,
        TriggerEvent = "", TriggerSound = "", Image = "fx_birdfeather", Sort = 1,
      },
      {
        Frame = 6, Pos = {0.474378, 0.445312}, Scale = {0.1, 0.1}, Rotation = 72.96, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 1,
        TriggerEvent = "", TriggerSound = "", Image = "fx_birdfeather", Sort = 1,
      },
      {
        Frame = 9, Pos = {0.461201, 0.43099}, Scale = {0.1, 0.1}, Rotation = 46.16, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 1,
        TriggerEvent = "", TriggerSound = "", Image = "fx_birdfeather", Sort = 1,
      },
      {
        Frame = 12, Pos = {0.446715, 0.42487}, Scale = {0.1, 0.1}, Rotation = 6.95, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 1,
        TriggerEvent = "", TriggerSound = "", Image = "fx_birdfeather", Sort = 1,
      },
      {
        Frame = 15, Pos = {0.430454, 0.436198}, Scale = {0.1, 0.1}, Rotation = 86.64, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 1,
        TriggerEvent = "", TriggerSound = "", Image = "fx_birdfeather", Sort = 1,
      },
      {
        Frame = 18, Pos = {0.416058, 0.457254}, Scale = {0.1, 0.1}, Rotation = 86.64, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 1,
        TriggerEvent = "", TriggerSound = "", Image = "fx_birdfeather", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
