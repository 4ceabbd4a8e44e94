VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0, 0},
  TotalMax = {0.177565, 0.274767},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
  ConvertTopLeft = 1,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_000",
    ID = 0,
    Pos = {0.031387, 0.064767},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_squareglow",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.031387, 0.064767}, Scale = {0.5, 0.4}, Rotation = 0, Color = {0.007843, 0.996078, 0.290196, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_squareglow", Sort = 1,
      },
      {
        Frame = 15, Pos = {0.031387, 0.064767}, Scale = {0.52, 0.42}, Rotation = 0, Color = {0.003922, 0.996078, 0.290196, 0.690196},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_squareglow", Sort = 1,
      },
      {
        Frame = 30, Pos = {0.031387, 0.064767}, Scale = {0.5, 0.4}, Rotation = 0, Color = {0.007843, 0.996078, 0.290196, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_squareglow", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "partsys",
    Name = "p2d_001",
    ID = 1,
    Pos = {0.072993, 0.093264},
    Size = {0.1, 0.1},
    CanClick = 0,
    CanMask = 1,
    Vis = "p2d",
    VisImage = "effects/fx_aura_smoke2.p2d",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.072993, 0.093264}, Scale = {0.215329, 0.481866}, Rotation = 0, Color = {0, 0.631373, 0.031373, 0.431373},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/fx_aura_smoke2.p2d", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
