VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.338945, 0},
  TotalMax = {0.886259, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "partsys",
    Name = "p2d_013",
    ID = 0,
    Pos = {0.540876, 0.533679},
    Size = {0.1, 0.1},
    CanClick = 0,
    CanMask = 1,
    Vis = "p2d",
    VisImage = "effects/bgfire.p2d",
    Mask = 0,
    Timeline = {
      {
        Frame = 24, Pos = {0.540876, 0.533679}, Scale = {0.416059, 0.009068}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/bgfire.p2d", Sort = 1,
      },
      {
        Frame = 31, Pos = {0.540876, 0.533679}, Scale = {0.416059, 0.009068}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/bgfire.p2d", Sort = 1,
      },
      {
        Frame = 47, Pos = {0.540876, 0.533679}, Scale = {0.416059, 0.009068}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/bgfire.p2d", Sort = 1,
      },
      {
        Frame = 50, Pos = {0.540876, 0.533679}, Scale = {0.416059, 0.009068}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 0, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/bgfire.p2d", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "partsys",
    Name = "p2d_004",
    ID = 1,
    Pos = {0.484672, 0.581606},
    Size = {0.1, 0.1},
    CanClick = 0,
    CanMask = 1,
    Vis = "p2d",
    VisImage = "effects/fx_smoke.p2d",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.484672, 0.581606}, Scale = {1, 1}, Rotation = 0, Color = {0.988235, 0.568627, 0.27451, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/fx_smoke.p2d", Sort = 1,
      },
      {
        Frame = 50, Pos = {0.484672, 0.581606}, Scale = {1, 1}, Rotation = 0, Color = {0.984314, 0.564706, 0.27451, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/fx_smoke.p2d", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
