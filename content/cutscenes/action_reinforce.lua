VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1024,
  NativeHeight = 768,
  TotalMin = {0.381143, 0.250521},
  TotalMax = {0.852676, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "mis1",
    ID = 0,
    Pos = {0.501948, 0.498705},
    Size = {0.25, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_missile1_06",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.501948, 0.498705}, Scale = {0.8, 0.8}, Rotation = 0, Color = {0.592157, 1, 0.121569, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_missile1_01", Sort = 1,
      },
      {
        Frame = 2, Pos = {0.501948, 0.498705}, Scale = {0.8, 0.8}, Rotation = 0, Color = {0.592157, 1, 0.121569, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_missile1_02", Sort = 1,
      },
      {
        Frame = 4, Pos = {0.501948, 0.498705}, Scale = {0.8, 0.8}, Rotation = 0, Color = {0.592157, 1, 0.121569, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_missile1_03", Sort = 1,
      },
      {
        Frame = 6, Pos = {0.501948, 0.498705}, Scale = {0.8, 0.8}, Rotation = 0, Color = {0.592157, 1, 0.121569, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_missile1_04", Sort = 1,
      },
      {
        Frame = 8, Pos = {0.501948, 0.498705}, Scale = {0.8, 0.8}, Rotation = 0, Color = {0.592157, 1, 0.121569, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_missile1_05", Sort = 1,
      },
      {
        Frame = 10, Pos = {0.501948, 0.498705}, Scale = {0.8, 0.8}, Rotation = 0, Color = {0.592157, 1, 0.121569, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_missile1_06", Sort = 1,
      },
      {
        Frame = 12, Pos = {0.501948, 0.498705}, Scale = {0.8, 0.8}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_missile1_06", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
