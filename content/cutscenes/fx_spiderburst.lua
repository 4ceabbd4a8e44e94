VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.280219, 0.210017},
  TotalMax = {1, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "vanim",
    Name = "vanim_007",
    ID = 0,
    Pos = {0.638686, 0.414508},
    Size = {0.1, 0.1},
    CanClick = 0,
    CanMask = 1,
    Vis = "vanim",
    VisImage = "spider_walk",
    Mask = 0,
    Timeline = {
      {
        Frame = 8, Pos = {0.50292, 0.502591}, Scale = {0.2, 0.2}, Rotation = -54.53, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "spider_walk", Sort = 1,
      },
      {
        Frame = 10, Pos = {0.521168, 0.459845}, Scale = {0.2, 0.2}, Rotation = -54.53, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "spider_walk", Sort = 1,
      },
      {
        Frame = 12, Pos = {0.548316, 0.433594}, Scale = {0.2, 0.2}, Rotation = -67.16, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "spider_walk", Sort = 1,
      },
      {
        Frame = 14, Pos = {0.578331, 0.420573}, Scale = {0.2, 0.2}, Rotation = -90.91, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "spider_walk", Sort = 1,
      },
      {
        Frame = 16, Pos = {0.608346, 0.415365}, Scale = {0.2, 0.2}, Rotation = -103.52, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "spider_walk", Sort = 1,
      },
      {
        Frame = 18, Pos = {0.638686, 0.414508}, Scale = {0.2, 0.2}, Rotation = -110.71, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "spider_walk", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
