UICutscene = {
  Settings = {
    UIFile = "ui/achievement.ui",
    NativeWidth = 1366,
    NativeHeight = 768,
  },
  Elements = {
    {
      Name = "GROUP_1",
      Widget = "main_panel",
      WithChildren = 1,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.5, 0.373112}},
            {Frame = 5, Value = {0.5, 0.390625}},
            {Frame = 7, Value = {0.5, -0.182292}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.308199, 0.449349}},
          },
        },
        {
          Name = "Rotation",
          Type = 0,
          Default = 0,
          Values = {
            {Frame = 0, Value = 0},
          },
        },
      },
    },
    {
      Name = "GROUP_1",
      Widget = "Achievement_close",
      WithChildren = 0,
      Additive = 0,
      Movable = 86,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.500146, 0.467904}},
            {Frame = 5, Value = {0.500146, 0.489583}},
            {Frame = 7, Value = {0.500146, -0.130208}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.054173, 0.097656}},
          },
        },
        {
          Name = "Rotation",
          Type = 0,
          Default = 0,
          Values = {
            {Frame = 0, Value = 0},
            {Frame = 5, Value = 180},
            {Frame = 7, Value = 360},
          },
        },
      },
    },
  },
}
