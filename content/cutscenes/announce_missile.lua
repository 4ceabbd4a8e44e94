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
    Name = "sprite_001",
    ID = 0,
    Pos = {0.486823, 0.509067},
    Size = {0.374817, 0.333333},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fire_cloud",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.493431, 0.509067}, Scale = {1.116789, 0.494818}, Rotation = 0, Color = {0.066667, 0.709804, 1, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fire_cloud", Sort = 1,
      },
      {
        Frame = 5, Pos = {0.492154, 0.509067}, Scale = {1.121725, 0.503578}, Rotation = 0, Color = {0.062745, 0.705882, 0.996078, 0.705882},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fire_cloud", Sort = 1,
      },
      {
        Frame = 19, Pos = {0.487859, 0.509067}, Scale = {1.138329, 0.533043}, Rotation = 0, Color = {0.062745, 0.701961, 0.992157, 1},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fire_cloud", Sort = 1,
      },
      {
        Frame = 28, Pos = {0.486823, 0.509067}, Scale = {1.6, 0.2}, Rotation = 0, Color = {0.062745, 0.701961, 0.992157, 0},
        IsVisible = 1, IsAdditive = 1, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fire_cloud", Sort = 1,
      },
    },
    UseSpline = 0,
  },
  {
    Type = "sprite",
    Name = "sprite_001",
    ID = 1,
    Pos = {0.20365, -0.278498},
    Size = {0.093704, 0.166667},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "fx_missileproj",
    Mask = 0,
    Timeline = {
      {
        Frame = 5, Pos = {0.376643, 0.371761}, Scale = {1, 1}, Rotation = 25, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_missileproj", Sort = 1,
      },
      {
        Frame = 7, Pos = {0.390511, 0.423575}, Scale = {1, 1}, Rotation = 25, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_missileproj", Sort = 1,
      },
      {
        Frame = 12, Pos = {0.400439, 0.459635}, Scale = {1, 1}, Rotation = 25, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_missileproj", Sort = 1,
      },
      {
        Frame = 21, Pos = {0.40073, 0.459845}, Scale = {1, 1}, Rotation = 25, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_missileproj", Sort = 1,
      },
      {
        Frame = 26, Pos = {0.217518, -0.23057}, Scale = {1, 1}, Rotation = 25, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_missileproj", Sort = 1,
      },
      {
        Frame = 28, Pos = {0.20365, -0.278498}, Scale = {1, 1}, Rotation = 25, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "fx_missileproj", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
