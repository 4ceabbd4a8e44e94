VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.386825, 0.297409},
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
        Frame = 0, Pos = {0.49927, 0.497409}, Scale = {0.05, 0.05}, Rotation = 0, Color = {0.87451, 0.101961, 0.992157, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circle_aura_01", Sort = 1,
      },
      {
        Frame = 2, Pos = {0.49927, 0.497409}, Scale = {0.5, 0.5}, Rotation = 0, Color = {0.858824, 0.101961, 0.992157, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circle_aura_01", Sort = 1,
      },
      {
        Frame = 7, Pos = {0.49927, 0.497409}, Scale = {0.6, 0.6}, Rotation = 0, Color = {0.811765, 0.101961, 0.992157, 0},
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
    VisImage = "fx_circleseal_04",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.5, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {0.854902, 0.258824, 0.996078, 1},
        IsVisible = 0, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circleseal_01", Sort = 1,
      },
      {
        Frame = 1, Pos = {0.5, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {0.890196, 0.258824, 0.996078, 1},
        IsVisible = 0, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circleseal_01", Sort = 1,
      },
      {
        Frame = 2, Pos = {0.5, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {0.890196, 0.258824, 0.996078, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circleseal_01", Sort = 1,
      },
      {
        Frame = 4, Pos = {0.5, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {0.890196, 0.258824, 0.996078, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circleseal_02", Sort = 1,
      },
      {
        Frame = 6, Pos = {0.5, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {0.890196, 0.258824, 0.996078, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circleseal_03", Sort = 1,
      },
      {
        Frame = 8, Pos = {0.5, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {0.890196, 0.258824, 0.996078, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circleseal_04", Sort = 1,
      },
      {
        Frame = 10, Pos = {0.5, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {0.890196, 0.258824, 0.996078, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circleseal_05", Sort = 1,
      },
      {
        Frame = 12, Pos = {0.5, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {0.890196, 0.258824, 0.996078, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circleseal_06", Sort = 1,
      },
      {
        Frame = 14, Pos = {0.5, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {0.890196, 0.258824, 0.996078, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circleseal_07", Sort = 1,
      },
      {
        Frame = 16, Pos = {0.5, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {0.890196, 0.258824, 0.996078, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circleseal_08", Sort = 1,
      },
      {
        Frame = 22, Pos = {0.5, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {0.890196, 0.258824, 0.996078, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circleseal_08", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
