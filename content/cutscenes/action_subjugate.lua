VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.389745, 0.294819},
  TotalMax = {0.839525, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "partsys",
    Name = "p2d_006",
    ID = 0,
    Pos = {0.541606, 0.509067},
    Size = {0.1, 0.1},
    CanClick = 0,
    CanMask = 1,
    Vis = "p2d",
    VisImage = "effects/fire.p2d",
    Mask = 0,
    Timeline = {
      {
        Frame = 20, Pos = {0.541606, 0.509067}, Scale = {0.124088, 0.553109}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/fire.p2d", Sort = 1,
      },
      {
        Frame = 23, Pos = {0.541606, 0.509067}, Scale = {0.124088, 0.553109}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/fire.p2d", Sort = 1,
      },
      {
        Frame = 26, Pos = {0.541606, 0.371762}, Scale = {0.142336, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/fire.p2d", Sort = 1,
      },
      {
        Frame = 30, Pos = {0.541606, 0.393782}, Scale = {0.142336, 0.080312}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effects/fire.p2d", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "shield",
    ID = 1,
    Pos = {0.5, 0.511719},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_shield_01",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.5, 0.433594}, Scale = {0.4, 0.4}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_shield_01", Sort = 1,
      },
      {
        Frame = 3, Pos = {0.5, 0.418713}, Scale = {0.4, 0.4}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_shield_01", Sort = 1,
      },
      {
        Frame = 5, Pos = {0.5, 0.407552}, Scale = {0.4, 0.4}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_shield_01", Sort = 1,
      },
      {
        Frame = 7, Pos = {0.5, 0.420573}, Scale = {0.4, 0.4}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_shield_01", Sort = 1,
      },
      {
        Frame = 10, Pos = {0.5, 0.511719}, Scale = {0.4, 0.4}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_shield_01", Sort = 1,
      },
      {
        Frame = 11, Pos = {0.5, 0.498705}, Scale = {0.4, 0.4}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_shield_01", Sort = 1,
      },
      {
        Frame = 12, Pos = {0.5, 0.511719}, Scale = {0.4, 0.4}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_shield_01", Sort = 1,
      },
      {
        Frame = 13, Pos = {0.5, 0.498705}, Scale = {0.4, 0.4}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_shield_01", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
