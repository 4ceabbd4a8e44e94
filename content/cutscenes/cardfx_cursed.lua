VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.330602, 0.175521},
  TotalMax = {1, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_003",
    ID = 3,
    Pos = {0.5, 0.325521},
    Size = {0.093704, 0.166667},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "icon_card_curse",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.5, 0.390625}, Scale = {0.2, 0.2}, Rotation = 0, Color = {0.129412, 0.129412, 0.129412, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "icon_card_curse", Sort = 1,
      },
      {
        Frame = 5, Pos = {0.5, 0.364583}, Scale = {1.2, 1.2}, Rotation = 0, Color = {0.129412, 0.129412, 0.129412, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "icon_card_curse", Sort = 1,
      },
      {
        Frame = 15, Pos = {0.5, 0.325521}, Scale = {1.2, 1.2}, Rotation = 0, Color = {0.109804, 0.109804, 0.109804, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "icon_card_curse", Sort = 1,
      },
      {
        Frame = 24, Pos = {0.5, 0.325521}, Scale = {1, 1}, Rotation = 0, Color = {0.168627, 0.168627, 0.168627, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "icon_card_curse", Sort = 1,
      },
      {
        Frame = 32, Pos = {0.5, 0.325521}, Scale = {1.8, 1.8}, Rotation = 0, Color = {0.109804, 0.109804, 0.109804, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "icon_card_curse", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "sprite_003",
    ID = 3,
    Pos = {0.508029, 0.413212},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_ballcharge2",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.508029, 0.413212}, Scale = {1.4, 1.4}, Rotation = 0, Color = {0.54902, 0.117647, 0.784314, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_ballcharge2", Sort = 1,
      },
      {
        Frame = 5, Pos = {0.508029, 0.413212}, Scale = {1.2, 1.2}, Rotation = 0, Color = {0.54902, 0.117647, 0.784314, 0.8},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_ballcharge2", Sort = 1,
      },
      {
        Frame = 24, Pos = {0.508029, 0.413212}, Scale = {0.8, 0.8}, Rotation = 0, Color = {0.54902, 0.117647, 0.784314, 0.6},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_ballcharge2", Sort = 1,
      },
      {
        Frame = 32, Pos = {0.508029, 0.413212}, Scale = {0.1, 0.1}, Rotation = 0, Color = {0.54902, 0.117647, 0.784314, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_ballcharge2", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
