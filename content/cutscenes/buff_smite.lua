VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.331332, 0.190885},
  TotalMax = {0.837335, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_005",
    ID = 0,
    Pos = {0.5, 0.490933},
    Size = {0.374817, 0.666667},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_glowaura_01",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.5, 0.490933}, Scale = {0.1, 0.1}, Rotation = 0, Color = {1, 0.066667, 0.066667, 0.454902},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_glowaura_01", Sort = 1,
      },
      {
        Frame = 2, Pos = {0.5, 0.490933}, Scale = {0.7, 0.7}, Rotation = 0, Color = {0.996078, 0.101961, 0.043137, 0.454902},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_glowaura_01", Sort = 1,
      },
      {
        Frame = 3, Pos = {0.5, 0.490933}, Scale = {0.7, 0.7}, Rotation = 0, Color = {1, 0.854902, 0.105882, 0.454902},
        IsVisible = 0, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_glowaura_01", Sort = 1,
      },
      {
        Frame = 4, Pos = {0.5, 0.490933}, Scale = {0.7, 0.7}, Rotation = 0, Color = {1, 0.164706, 0.101961, 0.454902},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_glowaura_01", Sort = 1,
      },
      {
        Frame = 5, Pos = {0.5, 0.490933}, Scale = {0.7, 0.7}, Rotation = 0, Color = {1, 0.886275, 0.12549, 0.454902},
        IsVisible = 0, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_glowaura_01", Sort = 1,
      },
      {
        Frame = 6, Pos = {0.5, 0.490933}, Scale = {0.7, 0.7}, Rotation = 0, Color = {0.996078, 0.117647, 0.066667, 0.454902},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_glowaura_01", Sort = 1,
      },
      {
        Frame = 7, Pos = {0.5, 0.490933}, Scale = {0.7, 0.7}, Rotation = 0, Color = {1, 0.870588, 0.113725, 0.454902},
        IsVisible = 0, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_glowaura_01", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
