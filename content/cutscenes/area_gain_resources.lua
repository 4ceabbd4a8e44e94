VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.488162, 0.399348},
  TotalMax = {0.538434, 0.544365},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_000",
    ID = 0,
    Pos = {0.5, 0.493523},
    Size = {0.046852, 0.078125},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "icon_gems",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.5, 0.493523}, Scale = {0.31022, 0.319949}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "icon_gems", Sort = 1,
      },
      {
        Frame = 5, Pos = {0.50073, 0.419689}, Scale = {0.536497, 0.520726}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "icon_gems", Sort = 1,
      },
      {
        Frame = 9, Pos = {0.50073, 0.419689}, Scale = {0.273724, 0.488343}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "icon_gems", Sort = 1,
      },
      {
        Frame = 12, Pos = {0.5, 0.419689}, Scale = {0.087592, 0.468913}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "icon_gems", Sort = 1,
      },
      {
        Frame = 15, Pos = {0.49927, 0.419689}, Scale = {0.288322, 0.449483}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "icon_gems", Sort = 1,
      },
      {
        Frame = 18, Pos = {0.49927, 0.458549}, Scale = {0.456206, 0.452258}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "icon_gems", Sort = 1,
      },
      {
        Frame = 22, Pos = {0.5, 0.490933}, Scale = {0.492702, 0.455959}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "icon_gems", Sort = 1,
      },
      {
        Frame = 25, Pos = {0.5, 0.470207}, Scale = {0.302921, 0.294042}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "icon_gems", Sort = 1,
      },
      {
        Frame = 28, Pos = {0.5, 0.496114}, Scale = {0.21168, 0.196892}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "icon_gems", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
