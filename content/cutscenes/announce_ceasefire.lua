VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.038048, 0},
  TotalMax = {1, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_001",
    ID = 0,
    Pos = {0.494161, 0.506477},
    Size = {0.374817, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fire_cloud",
    Mask = 0,
    Timeline = {
      {
        Frame = 6, Pos = {0.494161, 0.506477}, Scale = {1.2, 1.3}, Rotation = 0, Color = {0.478431, 0.439216, 1, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fire_cloud", Sort = 1,
      },
      {
        Frame = 25, Pos = {0.494161, 0.506477}, Scale = {1, 1}, Rotation = 0, Color = {0.321569, 0.376471, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fire_cloud", Sort = 1,
      },
      {
        Frame = 32, Pos = {0.494161, 0.506477}, Scale = {2, 1}, Rotation = 0, Color = {0, 0.145098, 0.298039, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fire_cloud", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "partsys",
    Name = "p2d_004",
    ID = 1,
    Pos = {0.40146, 0.335492},
    Size = {0.1, 0.1},
    CanClick = 0,
    CanMask = 1,
    Vis = "p2d",
    VisImage = "effects/fx_small_ember.p2d",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.40146, 0.335492}, Scale = {3.000002, 3.079013}, Rotation = 0, Color = {0.905882, 0.341176, 1, 0.145098},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/fx_small_ember.p2d", Sort = 1,
      },
      {
        Frame = 3, Pos = {0.40146, 0.335492}, Scale = {3.000002, 3.079013}, Rotation = 0, Color = {0.909804, 0.337255, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/fx_small_ember.p2d", Sort = 1,
      },
      {
        Frame = 5, Pos = {0.362044, 0.203368}, Scale = {3.682484, 5.17746}, Rotation = 0, Color = {0.909804, 0.337255, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/fx_small_ember.p2d", Sort = 1,
      },
      {
        Frame = 22, Pos = {0.30292, 0.091969}, Scale = {4.927012, 7.282387}, Rotation = 0, Color = {0.909804, 0.337255, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/fx_small_ember.p2d", Sort = 1,
      },
      {
        Frame = 27, Pos = {0.40146, 0.335492}, Scale = {3.000002, 3.079013}, Rotation = 0, Color = {0.905882, 0.341176, 1, 0.062745},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/fx_small_ember.p2d", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
