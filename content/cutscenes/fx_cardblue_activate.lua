VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.195811, 0.242228},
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
    Pos = {0.512409, 0.601036},
    Size = {0.374817, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_greenglow",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.50292, 0.520725}, Scale = {0.156934, 0.326425}, Rotation = 0, Color = {0, 0, 0, 0.619608},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_greenglow", Sort = 1,
      },
      {
        Frame = 5, Pos = {0.510477, 0.550899}, Scale = {0.003649, 0.747105}, Rotation = 0, Color = {0, 0, 0, 0.619608},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_greenglow", Sort = 1,
      },
      {
        Frame = 10, Pos = {0.517518, 0.579016}, Scale = {0.427007, 0.987047}, Rotation = 0, Color = {0, 0, 0, 0.815686},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_greenglow", Sort = 1,
      },
      {
        Frame = 27, Pos = {0.512409, 0.601036}, Scale = {0.518248, 1.025907}, Rotation = 0, Color = {0, 0, 0, 0.811765},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_greenglow", Sort = 1,
      },
      {
        Frame = 32, Pos = {0.512409, 0.601036}, Scale = {-0.000001, 1.265544}, Rotation = 0, Color = {0, 0, 0, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_greenglow", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "partsys",
    Name = "p2d_001",
    ID = 1,
    Pos = {0.491083, 0.448896},
    Size = {0.1, 0.1},
    CanClick = 0,
    CanMask = 1,
    Vis = "p2d",
    VisImage = "effects/fx_glowblue_raindown.p2d",
    Mask = 0,
    Timeline = {
      {
        Frame = 5, Pos = {0.551825, 0.551813}, Scale = {0.058394, 0.183937}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/fx_glowblue_raindown.p2d", Sort = 1,
      },
      {
        Frame = 10, Pos = {0.49562, 0.437824}, Scale = {1.124087, 2.586785}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/fx_glowblue_raindown.p2d", Sort = 1,
      },
      {
        Frame = 32, Pos = {0.489781, 0.452073}, Scale = {1.142336, 2.353624}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/fx_glowblue_raindown.p2d", Sort = 1,
      },
      {
        Frame = 43, Pos = {0.510949, 0.507772}, Scale = {0.686132, 1.336787}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/fx_glowblue_raindown.p2d", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
