VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.15438, 0.182211},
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
    Pos = {0.49927, 0.497409},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_explosion_004",
    Mask = 0,
    Timeline = {
      {
        Frame = 26, Pos = {0.49927, 0.497409}, Scale = {0.1, 0.1}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_explosion_001", Sort = 1,
      },
      {
        Frame = 28, Pos = {0.49927, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_explosion_001", Sort = 1,
      },
      {
        Frame = 30, Pos = {0.49927, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_explosion_002", Sort = 1,
      },
      {
        Frame = 32, Pos = {0.49927, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_explosion_003", Sort = 1,
      },
      {
        Frame = 34, Pos = {0.49927, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_explosion_004", Sort = 1,
      },
      {
        Frame = 36, Pos = {0.49927, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_explosion_005", Sort = 1,
      },
      {
        Frame = 38, Pos = {0.49927, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_explosion_006", Sort = 1,
      },
      {
        Frame = 40, Pos = {0.49927, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_explosion_007", Sort = 1,
      },
      {
        Frame = 42, Pos = {0.49927, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_explosion_008", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
