VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.429416, 0.411485},
  TotalMax = {0.72927, 0.661485},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "electric 1",
    ID = 0,
    Pos = {0.50073, 0.494819},
    Size = {0.093704, 0.166667},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "effect_electricpulse_002",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.50073, 0.494819}, Scale = {1, 1}, Rotation = 0, Color = {0.968627, 0.027451, 0, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_electricpulse_001", Sort = 1,
      },
      {
        Frame = 2, Pos = {0.50073, 0.494819}, Scale = {1, 1}, Rotation = 0, Color = {0.968627, 0.027451, 0, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_electricpulse_002", Sort = 1,
      },
      {
        Frame = 4, Pos = {0.50073, 0.494819}, Scale = {1, 1}, Rotation = 0, Color = {0.968627, 0.027451, 0, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_electricpulse_003", Sort = 1,
      },
      {
        Frame = 6, Pos = {0.50073, 0.494819}, Scale = {1, 1}, Rotation = 0, Color = {0.968627, 0.027451, 0, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_electricpulse_004", Sort = 1,
      },
      {
        Frame = 8, Pos = {0.50073, 0.494819}, Scale = {1, 1}, Rotation = 0, Color = {0.968627, 0.027451, 0, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_electricpulse_005", Sort = 1,
      },
      {
        Frame = 10, Pos = {0.50073, 0.494819}, Scale = {1, 1}, Rotation = 0, Color = {0.968627, 0.027451, 0, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_electricpulse_006", Sort = 1,
      },
      {
        Frame = 12, Pos = {0.50073, 0.494819}, Scale = {1, 1}, Rotation = 0, Color = {0.968627, 0.027451, 0, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_electricpulse_007", Sort = 1,
      },
      {
        Frame = 14, Pos = {0.50073, 0.494819}, Scale = {1, 1}, Rotation = 0, Color = {0.968627, 0.027451, 0, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_electricpulse_008", Sort = 1,
      },
      {
        Frame = 16, Pos = {0.50073, 0.494819}, Scale = {1, 1}, Rotation = 0, Color = {0.968627, 0.027451, 0, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_electricpulse_001", Sort = 1,
      },
      {
        Frame = 18, Pos = {0.50073, 0.494819}, Scale = {1, 1}, Rotation = 0, Color = {0.968627, 0.027451, 0, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_electricpulse_002", Sort = 1,
      },
      {
        Frame = 20, Pos = {0.50073, 0.494819}, Scale = {1, 1}, Rotation = 0, Color = {0.968627, 0.027451, 0, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_electricpulse_003", Sort = 1,
      },
      {
        Frame = 22, Pos = {0.50073, 0.494819}, Scale = {1, 1}, Rotation = 0, Color = {0.968627, 0.027451, 0, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_electricpulse_004", Sort = 1,
      },
      {
        Frame = 24, Pos = {0.50073, 0.494819}, Scale = {1, 1}, Rotation = 0, Color = {0.968627, 0.027451, 0, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_electricpulse_005", Sort = 1,
      },
      {
        Frame = 26, Pos = {0.50073, 0.494819}, Scale = {1, 1}, Rotation = 0, Color = {0.968627, 0.027451, 0, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_electricpulse_006", Sort = 1,
      },
      {
        Frame = 28, Pos = {0.50073, 0.494819}, Scale = {1, 1}, Rotation = 0, Color = {0.968627, 0.027451, 0, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_electricpulse_007", Sort = 1,
      },
      {
        Frame = 30, Pos = {0.50073, 0.494819}, Scale = {1, 1}, Rotation = 0, Color = {0.968627, 0.027451, 0, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_electricpulse_008", Sort = 1,
      },
      {
        Frame = 32, Pos = {0.50073, 0.494819}, Scale = {1, 1}, Rotation = 0, Color = {0.968627, 0.027451, 0, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "effect_electricpulse_001", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "txt",
    ID = 1,
    Pos = {0.50438, 0.505181},
    Size = {0.093704, 0.041667},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "english/anim_disarm.png",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.50438, 0.505181}, Scale = {0.2, 0.2}, Rotation = 0, Color = {0.996078, 0.733333, 0.007843, 1},
        IsVisible = 0, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "english/anim_disarm.png", Sort = 1,
      },
      {
        Frame = 11, Pos = {0.50438, 0.505181}, Scale = {0.2, 0.2}, Rotation = 0, Color = {0.996078, 0.733333, 0.007843, 1},
        IsVisible = 0, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "english/anim_disarm.png", Sort = 1,
      },
      {
        Frame = 12, Pos = {0.50438, 0.505181}, Scale = {0.2, 0.2}, Rotation = 0, Color = {0.996078, 0.733333, 0.007843, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "english/anim_disarm.png", Sort = 1,
      },
      {
        Frame = 14, Pos = {0.50438, 0.505181}, Scale = {1.3, 1.3}, Rotation = 0, Color = {0.996078, 0.733333, 0.007843, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "english/anim_disarm.png", Sort = 1,
      },
      {
        Frame = 24, Pos = {0.50438, 0.505181}, Scale = {1.6, 1.6}, Rotation = 0, Color = {0.996078, 0.807843, 0.003922, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "english/anim_disarm.png", Sort = 1,
      },
      {
        Frame = 26, Pos = {0.50438, 0.477865}, Scale = {1.6, 1.6}, Rotation = 0, Color = {0.905882, 0.733333, 0, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "english/anim_disarm.png", Sort = 1,
      },
      {
        Frame = 28, Pos = {0.50438, 0.546875}, Scale = {1.6, 1.6}, Rotation = 0, Color = {0.996078, 0.733333, 0.007843, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "english/anim_disarm.png", Sort = 1,
      },
      {
        Frame = 32, Pos = {0.50438, 0.559896}, Scale = {1.6, 1.6}, Rotation = 0, Color = {0.996078, 0.733333, 0.007843, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "english/anim_disarm.png", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
