VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.214507, 0.160622},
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
    Pos = {0.497804, 0.5},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_ballcharge1",
    Mask = 0,
    Timeline = {
      {
        Frame = 5, Pos = {0.497804, 0.5}, Scale = {1, 1}, Rotation = 0, Color = {0, 0.67451, 0.709804, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_ballcharge1", Sort = 1,
      },
      {
        Frame = 8, Pos = {0.497804, 0.5}, Scale = {1.482353, 1.482353}, Rotation = 0, Color = {0, 0.686275, 0.709804, 0.482353},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_ballcharge1", Sort = 1,
      },
      {
        Frame = 11, Pos = {0.497804, 0.5}, Scale = {2, 2}, Rotation = 0, Color = {0, 0.678431, 0.709804, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_ballcharge1", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "sprite_001",
    ID = 1,
    Pos = {0.494891, 0.485751},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_windspin_007",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.494891, 0.485751}, Scale = {1, 1}, Rotation = -90, Color = {0, 0.592157, 0.564706, 1},
        IsVisible = 0, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_windspin_001", Sort = 1,
      },
      {
        Frame = 2, Pos = {0.494891, 0.485751}, Scale = {1, 1}, Rotation = -90, Color = {0, 0.4, 0.427451, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_windspin_001", Sort = 1,
      },
      {
        Frame = 4, Pos = {0.494891, 0.485751}, Scale = {1, 1}, Rotation = -90, Color = {0, 0.368627, 0.388235, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_windspin_002", Sort = 1,
      },
      {
        Frame = 6, Pos = {0.494891, 0.485751}, Scale = {1, 1}, Rotation = -90, Color = {0, 0.407843, 0.427451, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_windspin_003", Sort = 1,
      },
      {
        Frame = 8, Pos = {0.494891, 0.485751}, Scale = {1.1, 1.1}, Rotation = -90, Color = {0, 0.341176, 0.364706, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_windspin_004", Sort = 1,
      },
      {
        Frame = 10, Pos = {0.494891, 0.485751}, Scale = {1.2, 1.2}, Rotation = -90, Color = {0, 0.517647, 0.545098, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_windspin_005", Sort = 1,
      },
      {
        Frame = 12, Pos = {0.494891, 0.485751}, Scale = {1.3, 1.3}, Rotation = -90, Color = {0, 0.670588, 0.709804, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_windspin_006", Sort = 1,
      },
      {
        Frame = 14, Pos = {0.494891, 0.485751}, Scale = {1.4, 1.4}, Rotation = -90, Color = {0, 0.670588, 0.709804, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_windspin_007", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
