VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0, 0},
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
    Pos = {0.496354, 0.529793},
    Size = {0.527818, 0.959635},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_blood_spatter",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.496354, 0.529793}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_blood_spatter", Sort = 1,
      },
      {
        Frame = 90, Pos = {0.496354, 0.529793}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_blood_spatter", Sort = 1,
      },
      {
        Frame = 120, Pos = {0.496354, 0.529793}, Scale = {1.55, 1.55}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_blood_spatter", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "sprite_000",
    ID = 2,
    Pos = {0.496354, 0.529793},
    Size = {0.527818, 0.959635},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_blood_spatter",
    Mask = 0,
    Timeline = {
      {
        Frame = 30, Pos = {0.496354, 0.529793}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_blood_spatter", Sort = 1,
      },
      {
        Frame = 120, Pos = {0.496354, 0.529793}, Scale = {1.5, 1.5}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_blood_spatter", Sort = 1,
      },
      {
        Frame = 150, Pos = {0.496354, 0.529793}, Scale = {1.55, 1.55}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_blood_spatter", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
