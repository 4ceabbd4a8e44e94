VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.195315, 0},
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
    Pos = {0.50219, 0.563471},
    Size = {0.187408, 0.166667},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_ringsmoke_001",
    Mask = 0,
    Timeline = {
      {
        Frame = 16, Pos = {0.50219, 0.563471}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 0, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_ringsmoke_001", Sort = 1,
      },
      {
        Frame = 18, Pos = {0.50219, 0.563471}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_ringsmoke_001", Sort = 1,
      },
      {
        Frame = 20, Pos = {0.50219, 0.563471}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_ringsmoke_002", Sort = 1,
      },
      {
        Frame = 22, Pos = {0.50219, 0.563471}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_ringsmoke_003", Sort = 1,
      },
      {
        Frame = 24, Pos = {0.50219, 0.563471}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_ringsmoke_004", Sort = 1,
      },
      {
        Frame = 26, Pos = {0.50219, 0.563471}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_ringsmoke_005", Sort = 1,
      },
      {
        Frame = 28, Pos = {0.50219, 0.563471}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_ringsmoke_006", Sort = 1,
      },
      {
        Frame = 30, Pos = {0.50219, 0.563471}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_ringsmoke_007", Sort = 1,
      },
      {
        Frame = 32, Pos = {0.50219, 0.563471}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_ringsmoke_008", Sort = 1,
      },
      {
        Frame = 33, Pos = {0.50219, 0.563471}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 0, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_ringsmoke_008", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
