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
    Name = "rune1",
    ID = 0,
    Pos = {0.49854, 0.503886},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_craftmagic_07",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.49854, 0.503886}, Scale = {0.1, 0.8}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_craftmagic_07", Sort = 1,
      },
      {
        Frame = 3, Pos = {0.49854, 0.503886}, Scale = {1, 0.1}, Rotation = 0, Color = {1, 1, 1, 0.498039},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_craftmagic_07", Sort = 1,
      },
      {
        Frame = 6, Pos = {0.49854, 0.503886}, Scale = {0.8, 0.8}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_craftmagic_07", Sort = 1,
      },
      {
        Frame = 25, Pos = {0.49854, 0.503886}, Scale = {0.9, 0.9}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_craftmagic_07", Sort = 1,
      },
      {
        Frame = 32, Pos = {0.49854, 0.503886}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_craftmagic_07", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "sprite_001",
    ID = 1,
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
}
