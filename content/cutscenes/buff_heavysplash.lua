VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.30188, 0.039583},
  TotalMax = {1, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "glowaura2",
    ID = 0,
    Pos = {0.502196, 0.426166},
    Size = {0.374817, 0.666667},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_pillar_01",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.517518, 0.472798}, Scale = {1.00365, 0.805699}, Rotation = 0, Color = {0.992157, 0.203922, 0.203922, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_pillar_01", Sort = 1,
      },
      {
        Frame = 3, Pos = {0.502196, 0.426166}, Scale = {0.7, 1}, Rotation = 0, Color = {0.203922, 0.607843, 0.988235, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_pillar_01", Sort = 1,
      },
      {
        Frame = 26, Pos = {0.502196, 0.40625}, Scale = {0.7, 1.1}, Rotation = 0, Color = {0.2, 0.588235, 0.992157, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_pillar_01", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "glow",
    ID = 1,
    Pos = {0.508029, 0.474093},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_glow",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.508029, 0.474093}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 0, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_glow", Sort = 1,
      },
      {
        Frame = 3, Pos = {0.508029, 0.474093}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 0, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_glow", Sort = 1,
      },
      {
        Frame = 4, Pos = {0.508029, 0.474093}, Scale = {1.2, 1.2}, Rotation = 0, Color = {0, 0.741176, 0.866667, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_glow", Sort = 1,
      },
      {
        Frame = 6, Pos = {0.508029, 0.474093}, Scale = {0.1, 0.1}, Rotation = 0, Color = {0, 0.741176, 0.866667, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_glow", Sort = 1,
      },
      {
        Frame = 8, Pos = {0.508029, 0.474093}, Scale = {1.919709, 1.835491}, Rotation = 0, Color = {0, 0.780392, 0.866667, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_glow", Sort = 1,
      },
      {
        Frame = 21, Pos = {0.508029, 0.474093}, Scale = {2.11, 2.03}, Rotation = 0, Color = {0, 0.121569, 0.866667, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_glow", Sort = 1,
      },
      {
        Frame = 23, Pos = {0.508029, 0.474093}, Scale = {2.2, 2.13}, Rotation = 0, Color = {0.866667, 0.282353, 0, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_glow", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
