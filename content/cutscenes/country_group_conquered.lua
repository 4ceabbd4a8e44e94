VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.263307, 0.153784},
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
    Pos = {0.483163, 0.510363},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "player_emblem_01_01",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.482482, 0.510363}, Scale = {0.3, 0.3}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "player_emblem_01_01", Sort = 1,
      },
      {
        Frame = 3, Pos = {0.482482, 0.510363}, Scale = {0.6, 0.6}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "player_emblem_01_01", Sort = 1,
      },
      {
        Frame = 5, Pos = {0.475842, 0.510363}, Scale = {0.2, 0.6}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "player_emblem_01_01", Sort = 1,
      },
      {
        Frame = 7, Pos = {0.483163, 0.510363}, Scale = {0.1, 0.6}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "player_emblem_01_01", Sort = 1,
      },
      {
        Frame = 10, Pos = {0.483163, 0.510363}, Scale = {0.6, 0.6}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "player_emblem_01_01", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "sprite_001",
    ID = 1,
    Pos = {0.483202, 0.520208},
    Size = {0.093704, 0.166667},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_smoke_ring_09",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.483202, 0.520208}, Scale = {0.8, 0.8}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_smoke_ring_09", Sort = 1,
      },
      {
        Frame = 3, Pos = {0.483202, 0.520208}, Scale = {1.8, 1.8}, Rotation = 0, Color = {1, 1, 1, 0.8},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_smoke_ring_09", Sort = 1,
      },
      {
        Frame = 10, Pos = {0.483202, 0.520208}, Scale = {3, 3}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_smoke_ring_09", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
