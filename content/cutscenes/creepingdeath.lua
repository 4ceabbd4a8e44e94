VideoSettings = {
  Looping = 0,
  CanSkip = 1,
  DisableMask = 0,
  NativeWidth = 1366,
  NativeHeight = 768,
  TotalMin = {0.057664, 0.14782},
  TotalMax = {1, 1},
  MaskMin = {0, 0},
  MaskMax = {1, 1},
  AbsoluteRes = 0,
}

VideoObjects = {
  {
    Type = "sprite",
    Name = "sprite_006",
    ID = 0,
    Pos = {0.50219, 0.497409},
    Size = {0.093704, 0.166667},
    CanClick = 0,
    CanMask = 1,
    Vis = "sprite",
    VisImage = "icon_skeleton",
    Mask = 0,
    Timeline = {
      {
        Frame = 0, Pos = {0.967153, 0.477979}, Scale = {0.5, 0.5}, Rotation = 0, Color = {1, 1, 1, 0},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "icon_skeleton", Sort = 1,
      },
      {
        Frame = 2, Pos = {0.929927, 0.581606}, Scale = {0.5, 0.5}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "icon_skeleton", Sort = 1,
      },
      {
        Frame = 4, Pos = {0.908759, 0.488342}, Scale = {0.5, 0.5}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "icon_skeleton", Sort = 1,
      },
      {
        Frame = 6, Pos = {0.854015, 0.358808}, Scale = {0.5, 0.5}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "icon_skeleton", Sort = 1,
      },
      {
        Frame = 8, Pos = {0.785401, 0.272021}, Scale = {0.6, 0.6}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "icon_skeleton", Sort = 1,
      },
      {
        Frame = 10, Pos = {0.727737, 0.237047}, Scale = {0.7, 0.7}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "icon_skeleton", Sort = 1,
      },
      {
        Frame = 12, Pos = {0.647445, 0.220207}, Scale = {0.8, 0.8}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "icon_skeleton", Sort = 1,
      },
      {
        Frame = 14, Pos = {0.568082, 0.3125}, Scale = {1, 1}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "icon_skeleton", Sort = 1,
      },
      {
        Frame = 17, Pos = {0.50219, 0.497409}, Scale = {0.5, 0.5}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 1, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "icon_skeleton", Sort = 1,
      },
      {
        Frame = 18, Pos = {0.50219, 0.497409}, Scale = {0.5, 0.5}, Rotation = 0, Color = {1, 1, 1, 1},
        IsVisible = 0, IsAdditive = 0, IsFlipped = 0,
        TriggerEvent = "", TriggerSound = "", Image = "icon_skeleton", Sort = 1,
      },
    },
    UseSpline = 0,
  },
}
