VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.476212, 0.387157},
  TotalMax = {0.543196, 0.539935},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_001",
    ID = 0,
    Pos = {0.49854, 0.415803},
    Size = {0.044656, 0.057292},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "meeple_banner_cross",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.49854, 0.415803}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "meeple_banner_cross", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "softbody",
    Name = "softbody_002",
    ID = 2,
    Pos = {0.499268, 0.509067},
    Size = {0.022694, 0.108073},
    CanClick = 0,
    CanMask = 1,
    Vis = "softbody",
    VisImage = "effects/banner_blue.sbd",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.499268, 0.509067}, Scale = {1.277374, 0.190415}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/banner_blue.sbd", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
