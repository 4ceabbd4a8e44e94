VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.389745, 0.280225},
  TotalMax = {0.839525, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_007",
    ID = 0,
    Pos = {0.5, 0.446891},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_explosion_008",
    Mask = 0,
    Timeline = {
      {
        Frame = 9, Pos = {0.5, 0.446891}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_explosion_001", Sort = 1,
      },
      {
        Frame = 11, Pos = {0.5, 0.446891}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_explosion_002", Sort = 1,
      },
      {
        Frame = 13, Pos = {0.5, 0.446891}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_explosion_003", Sort = 1,
      },
      {
        Frame = 15, Pos = {0.5, 0.446891}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_explosion_004", Sort = 1,
      },
      {
        Frame = 17, Pos = {0.5, 0.446891}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_explosion_005", Sort = 1,
      },
      {
        Frame = 19, Pos = {0.5, 0.446891}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_explosion_006", Sort = 1,
      },
      {
        Frame = 21, Pos = {0.5, 0.446891}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_explosion_007", Sort = 1,
      },
      {
        Frame = 23, Pos = {0.5, 0.446891}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_explosion_008", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
