VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.311859, 0.005208},
  TotalMax = {0.999434, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_003",
    ID = 0,
    Pos = {0.501464, 0.533854},
    Size = {0.374817, 0.666667},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_circle_aura_01",
    Mask = 0,
    Timeline = {
      {
        Frame = 17, Pos = {0.501464, 0.533854}, Scale = {0.5, 0.209845}, Rotation = 0, Color = {1, 0.086275, 0.086275, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circle_aura_01", Sort = 1,
      },
      {
        Frame = 21, Pos = {0.501464, 0.533854}, Scale = {0.6, 0.3}, Rotation = 0, Color = {1, 0.184314, 0.184314, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circle_aura_01", Sort = 1,
      },
      {
        Frame = 25, Pos = {0.501464, 0.533854}, Scale = {0.8, 0.4}, Rotation = 0, Color = {0.988235, 0, 0, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_circle_aura_01", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "sprite_001",
    ID = 1,
    Pos = {0.493431, 0.400259},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_soul_004",
    Mask = 0,
    Timeline = {
      {
        Frame = 9, Pos = {0.493431, 0.400259}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_soul_006", Sort = 1,
      },
      {
        Frame = 11, Pos = {0.493431, 0.400259}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_soul_001", Sort = 1,
      },
      {
        Frame = 13, Pos = {0.493431, 0.400259}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_soul_002", Sort = 1,
      },
      {
        Frame = 15, Pos = {0.493431, 0.400259}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_soul_003", Sort = 1,
      },
      {
        Frame = 17, Pos = {0.493431, 0.400259}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_soul_004", Sort = 1,
      },
      {
        Frame = 19, Pos = {0.493431, 0.400259}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_soul_005", Sort = 1,
      },
      {
        Frame = 21, Pos = {0.493431, 0.400259}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_soul_006", Sort = 1,
      },
      {
        Frame = 25, Pos = {0.493431, 0.400259}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_soul_006", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
