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
    Name = "shield",
    ID = 0,
    Pos = {0.50146, 0.497409},
    Size = {0.187408, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_bumpercrop_01",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.50146, 0.497409}, Scale = {6, 6}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_bumpercrop_01", Sort = 1,
      },
      {
        Frame = 4, Pos = {0.50146, 0.497409}, Scale = {1.2, 1.2}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_bumpercrop_01", Sort = 1,
      },
      {
        Frame = 20, Pos = {0.50146, 0.497409}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_bumpercrop_01", Sort = 1,
      },
      {
        Frame = 22, Pos = {0.50146, 0.497409}, Scale = {1.4, 1.4}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_bumpercrop_01", Sort = 1,
      },
      {
        Frame = 29, Pos = {0.50146, 0.497409}, Scale = {0.1, 0.1}, Rotation = 0, Color = {1, 0.043137, 0.043137, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_bumpercrop_01", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "flare",
    ID = 1,
    Pos = {0.508759, 0.507772},
    Size = {0.374817, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "dec_flare01",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.508759, 0.507772}, Scale = {0.777374, 0.94171}, Rotation = 0, Color = {0.643137, 0.992157, 0.529412, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "dec_flare01", Sort = 1,
      },
      {
        Frame = 4, Pos = {0.508759, 0.507772}, Scale = {3.113139, 5.268131}, Rotation = 0, Color = {0.635294, 0.992157, 0.529412, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "dec_flare01", Sort = 1,
      },
      {
        Frame = 11, Pos = {0.508759, 0.507772}, Scale = {3.113139, 5.268131}, Rotation = 0, Color = {0.635294, 0.992157, 0.529412, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "dec_flare01", Sort = 1,
      },
      {
        Frame = 38, Pos = {0.508759, 0.507772}, Scale = {3.113139, 5.268131}, Rotation = 0, Color = {0.635294, 0.992157, 0.529412, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "dec_flare01", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
