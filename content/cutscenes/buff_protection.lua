VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.349343, 0.230742},
  TotalMax = {0.837335, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "circleaura1",
    ID = 0,
    Pos = {0.49927, 0.497409},
    Size = {0.374817, 0.666667},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_circle_aura_01",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.49927, 0.497409}, Scale = {0.1, 0.1}, Rotation = 0, Color = {0.105882, 1, 0.964706, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circle_aura_01", Sort = 1,
      },
      {
        Frame = 2, Pos = {0.49927, 0.497409}, Scale = {0.7, 0.7}, Rotation = 0, Color = {0.105882, 1, 0.964706, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circle_aura_01", Sort = 1,
      },
      {
        Frame = 7, Pos = {0.49927, 0.497409}, Scale = {0.8, 0.8}, Rotation = 0, Color = {0.105882, 1, 0.964706, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circle_aura_01", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "seal",
    ID = 1,
    Pos = {0.5, 0.497409},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_circleseal_06",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.5, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {0.262745, 1, 0.960784, 1},
        IsVisible = 0, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circleseal_01", Sort = 1,
      },
      {
        Frame = 1, Pos = {0.5, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {0.262745, 1, 0.960784, 1},
        IsVisible = 0, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circleseal_01", Sort = 1,
      },
      {
        Frame = 2, Pos = {0.5, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {0.262745, 1, 0.960784, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circleseal_01", Sort = 1,
      },
      {
        Frame = 4, Pos = {0.5, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {0.262745, 1, 0.960784, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circleseal_02", Sort = 1,
      },
      {
        Frame = 6, Pos = {0.5, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {0.262745, 1, 0.960784, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circleseal_03", Sort = 1,
      },
      {
        Frame = 8, Pos = {0.5, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {0.262745, 1, 0.960784, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circleseal_04", Sort = 1,
      },
      {
        Frame = 10, Pos = {0.5, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {0.262745, 1, 0.960784, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circleseal_05", Sort = 1,
      },
      {
        Frame = 12, Pos = {0.5, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {0.262745, 1, 0.960784, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circleseal_06", Sort = 1,
      },
      {
        Frame = 14, Pos = {0.5, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {0.262745, 1, 0.960784, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circleseal_07", Sort = 1,
      },
      {
        Frame = 16, Pos = {0.5, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {0.262745, 1, 0.960784, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circleseal_08", Sort = 1,
      },
      {
        Frame = 22, Pos = {0.5, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {0.262745, 1, 0.960784, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circleseal_08", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
