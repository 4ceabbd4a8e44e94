VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0, 0.003646},
  TotalMax = {0.186216, 0.270313},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
  ConvertTopLeft = 1,
}

VideoObjects = {
  {
    Type = "partsys",
    Name = "p2d_000",
    ID = 0,
    Pos = {0.078102, 0.103627},
    Size = {0.1, 0.1},
    CanClick = 0,
    CanMask = 1,
    Vis = "p2d",
    VisImage = "effects/fx_aura_smoke2.p2d",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.078102, 0.103627}, Scale = {0.218979, 0.384716}, Rotation = 0, Color = {0, 0.521569, 0.788235, 0.611765},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/fx_aura_smoke2.p2d", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "sprite_002",
    ID = 1,
    Pos = {0.037226, 0.070313},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_squareglow",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.037226, 0.070313}, Scale = {0.5, 0.38}, Rotation = 0, Color = {0.203922, 0.788235, 0.996078, 0.5},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_squareglow", Sort = 1,
      },
      {
        Frame = 15, Pos = {0.037226, 0.070313}, Scale = {0.53, 0.4}, Rotation = 0, Color = {0.203922, 0.792157, 0.992157, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_squareglow", Sort = 1,
      },
      {
        Frame = 30, Pos = {0.037226, 0.070313}, Scale = {0.5, 0.38}, Rotation = 0, Color = {0.203922, 0.788235, 0.996078, 0.5},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_squareglow", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
