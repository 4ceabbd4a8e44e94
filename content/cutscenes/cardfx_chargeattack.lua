VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.429897, 0.1625},
  TotalMax = {0.772767, 0.7625},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_003",
    ID = 3,
    Pos = {0.512445, 0.3125},
    Size = {0.093704, 0.166667},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "ui_attack",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.512445, 0.390625}, Scale = {0.2, 0.2}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "ui_attack", Sort = 1,
      },
      {
        Frame = 5, Pos = {0.512445, 0.364583}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "ui_attack", Sort = 1,
      },
      {
        Frame = 15, Pos = {0.512445, 0.3125}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "ui_attack", Sort = 1,
      },
      {
        Frame = 24, Pos = {0.512445, 0.3125}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "ui_attack", Sort = 1,
      },
      {
        Frame = 32, Pos = {0.519766, 0.3125}, Scale = {1.8, 1.8}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "ui_attack", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "sprite_004",
    ID = 4,
    Pos = {0.467774, 0.328398},
    Size = {0.046852, 0.083333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_plus",
    Mask = 0,
    Timeline = {
      {
        Frame = 5, Pos = {0.467774, 0.377604}, Scale = {0.5, 0.5}, Rotation = 0, Color = {0.094118, 0.976471, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_plus", Sort = 1,
      },
      {
        Frame = 15, Pos = {0.467774, 0.338542}, Scale = {0.8, 0.8}, Rotation = 0, Color = {0.094118, 0.984314, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_plus", Sort = 1,
      },
      {
        Frame = 24, Pos = {0.467774, 0.325521}, Scale = {0.6, 0.6}, Rotation = 0, Color = {0.098039, 0.952941, 0.984314, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_plus", Sort = 1,
      },
      {
        Frame = 32, Pos = {0.458008, 0.325521}, Scale = {1.2, 1.2}, Rotation = 0, Color = {0.098039, 0.952941, 0.984314, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_plus", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
