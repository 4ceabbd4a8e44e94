VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.171022, 0},
  TotalMax = {1, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_000",
    ID = 0,
    Pos = {0.49781, 0.510363},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_ballcharge1",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.49781, 0.510363}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_ballcharge1", Sort = 1,
      },
      {
        Frame = 5, Pos = {0.49781, 0.510363}, Scale = {3, 3}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_ballcharge1", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "vanim",
    Name = "vanim_001",
    ID = 1,
    Pos = {0.491971, 0.005181},
    Size = {0.1, 0.1},
    CanClick = 0,
    CanMask = 1,
    Vis = "vanim",
    VisImage = "bat_alone",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.49635, 0.479275}, Scale = {0.5, 0.5}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "bat_alone", Sort = 1,
      },
      {
        Frame = 2, Pos = {0.477306, 0.419271}, Scale = {0.5, 0.5}, Rotation = 18.6, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "bat_alone", Sort = 1,
      },
      {
        Frame = 4, Pos = {0.452416, 0.356771}, Scale = {0.5, 0.5}, Rotation = 18.6, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "bat_alone", Sort = 1,
      },
      {
        Frame = 6, Pos = {0.431387, 0.296632}, Scale = {0.5, 0.5}, Rotation = -2.6, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "bat_alone", Sort = 1,
      },
      {
        Frame = 8, Pos = {0.489019, 0.231771}, Scale = {0.4, 0.4}, Rotation = -21.29, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "bat_alone", Sort = 1,
      },
      {
        Frame = 10, Pos = {0.560029, 0.174479}, Scale = {0.3, 0.3}, Rotation = 0.8, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "bat_alone", Sort = 1,
      },
      {
        Frame = 12, Pos = {0.618978, 0.121762}, Scale = {0.2, 0.2}, Rotation = 24.44, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "bat_alone", Sort = 1,
      },
      {
        Frame = 14, Pos = {0.557833, 0.059896}, Scale = {0.2, 0.2}, Rotation = 24.44, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "bat_alone", Sort = 1,
      },
      {
        Frame = 16, Pos = {0.491971, 0.005181}, Scale = {0.2, 0.2}, Rotation = 24.44, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "bat_alone", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
