VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.215227, 0},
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
    Pos = {0.475842, 0.488281},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_groundcharge_05",
    Mask = 0,
    Timeline = {
      {
        Frame = 19, Pos = {0.475842, 0.488281}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 0, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_groundcharge_05", Sort = 1,
      },
      {
        Frame = 21, Pos = {0.475842, 0.488281}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_groundcharge_01", Sort = 1,
      },
      {
        Frame = 23, Pos = {0.475842, 0.488281}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_groundcharge_02", Sort = 1,
      },
      {
        Frame = 25, Pos = {0.475842, 0.488281}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_groundcharge_03", Sort = 1,
      },
      {
        Frame = 27, Pos = {0.475842, 0.488281}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_groundcharge_04", Sort = 1,
      },
      {
        Frame = 29, Pos = {0.475842, 0.488281}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_groundcharge_05", Sort = 1,
      },
      {
        Frame = 31, Pos = {0.475842, 0.488281}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 0, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_groundcharge_05", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "sprite_001",
    ID = 1,
    Pos = {0.475842, 0.488281},
    Size = {0.374817, 0.666667},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_circle_aura_01",
    Mask = 0,
    Timeline = {
      {
        Frame = 17, Pos = {0.475842, 0.488281}, Scale = {0.1, 0.1}, Rotation = 0, Color = {0.666667, 0.882353, 1, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circle_aura_01", Sort = 1,
      },
      {
        Frame = 25, Pos = {0.475842, 0.488281}, Scale = {0.5, 0.5}, Rotation = 0, Color = {0.666667, 0.882353, 1, 0.6},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circle_aura_01", Sort = 1,
      },
      {
        Frame = 37, Pos = {0.475842, 0.488281}, Scale = {0.9, 0.9}, Rotation = 0, Color = {0.666667, 0.882353, 1, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circle_aura_01", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
