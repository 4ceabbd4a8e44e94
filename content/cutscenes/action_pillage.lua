VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.324033, 0},
  TotalMax = {0.998704, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "partsys",
    Name = "p2d_004",
    ID = 0,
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
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "sprite_001",
    ID = 1,
    Pos = {0.431186, 0.400259},
    Size = {0.093704, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_flametoken_009",
    Mask = 0,
    Timeline = {
      {
        Frame = 9, Pos = {0.431186, 0.400259}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 0, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_flametoken_001", Sort = 1,
      },
      {
        Frame = 10, Pos = {0.431186, 0.400259}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_flametoken_001", Sort = 1,
      },
      {
        Frame = 12, Pos = {0.431186, 0.400259}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_flametoken_002", Sort = 1,
      },
      {
        Frame = 14, Pos = {0.431186, 0.400259}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_flametoken_003", Sort = 1,
      },
      {
        Frame = 16, Pos = {0.431186, 0.400259}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_flametoken_004", Sort = 1,
      },
      {
        Frame = 18, Pos = {0.431186, 0.400259}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_flametoken_005", Sort = 1,
      },
      {
        Frame = 20, Pos = {0.431186, 0.400259}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_flametoken_006", Sort = 1,
      },
      {
        Frame = 22, Pos = {0.431186, 0.400259}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_flametoken_007", Sort = 1,
      },
      {
        Frame = 24, Pos = {0.431186, 0.400259}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_flametoken_008", Sort = 1,
      },
      {
        Frame = 26, Pos = {0.431186, 0.400259}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_flametoken_009", Sort = 1,
      },
      {
        Frame = 30, Pos = {0.431186, 0.400259}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_flametoken_009", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
