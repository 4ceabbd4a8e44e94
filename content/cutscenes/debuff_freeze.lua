VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.412135, 0.21849},
  TotalMax = {0.789142, 0.958549},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "squareglow",
    ID = 0,
    Pos = {0.5, 0.498698},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_squareglow",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.5, 0.498698}, Scale = {0.63, 0.54}, Rotation = 0, Color = {0.419608, 0.992157, 0.980392, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_squareglow", Sort = 1,
      },
      {
        Frame = 22, Pos = {0.5, 0.498698}, Scale = {0.63, 0.54}, Rotation = 0, Color = {0.419608, 0.992157, 0.980392, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_squareglow", Sort = 1,
      },
      {
        Frame = 25, Pos = {0.5, 0.498698}, Scale = {0.63, 0.54}, Rotation = 0, Color = {0.423529, 0.992157, 0.980392, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_squareglow", Sort = 1,
      },
      {
        Frame = 28, Pos = {0.5, 0.498698}, Scale = {0.63, 0.54}, Rotation = 0, Color = {0.423529, 0.992157, 0.980392, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_squareglow", Sort = 1,
      },
      {
        Frame = 31, Pos = {0.5, 0.498698}, Scale = {0.83, 0.74}, Rotation = 0, Color = {0.419608, 0.992157, 0.980392, 0.247059},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_squareglow", Sort = 1,
      },
      {
        Frame = 32, Pos = {0.5, 0.498698}, Scale = {0.83, 0.74}, Rotation = 0, Color = {0.419608, 0.992157, 0.980392, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_squareglow", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
