VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.362372, 0.125466},
  TotalMax = {0.924597, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "fx zoom",
    ID = 0,
    Pos = {0.50365, 0.468912},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_zoom",
    Mask = 0,
    Timeline = {
      {
        Frame = 1, Pos = {0.49781, 0.494819}, Scale = {0.1, 0.1}, Rotation = 0, Color = {0.486275, 0.984314, 0.341176, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_zoom", Sort = 1,
      },
      {
        Frame = 3, Pos = {0.50073, 0.498705}, Scale = {0.779635, 0.767566}, Rotation = 0, Color = {0.486275, 0.984314, 0.341176, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_zoom", Sort = 1,
      },
      {
        Frame = 16, Pos = {0.50365, 0.468912}, Scale = {0.832189, 1.1914}, Rotation = 0, Color = {0.486275, 0.984314, 0.341176, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_zoom", Sort = 1,
      },
      {
        Frame = 26, Pos = {0.50365, 0.468912}, Scale = {1.167883, 1.628237}, Rotation = 0, Color = {0.603922, 0.984314, 0.345098, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_zoom", Sort = 1,
      },
      {
        Frame = 28, Pos = {0.50365, 0.464844}, Scale = {1.419708, 2.036268}, Rotation = 0, Color = {0.545098, 0.984314, 0.341176, 0.364706},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_zoom", Sort = 1,
      },
      {
        Frame = 32, Pos = {0.50365, 0.468912}, Scale = {0.576644, 0.514249}, Rotation = 0, Color = {0.486275, 0.984314, 0.341176, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_zoom", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
