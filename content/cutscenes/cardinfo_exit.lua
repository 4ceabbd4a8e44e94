UICutscene = {
  Settings = {
    UIFile = "ui/charinfo_ui.ui",
    NativeWidth = 1366,
    NativeHeight = 768,
  },
  Elements = {
    {
      Name = "GROUP_1",
      Widget = "mover",
      WithChildren = 1,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.527086, 0.481771}},
            {Frame = 5, Value = {0.527086, 0.481771}},
            {Frame = 8, Value = {0.543924, 0.437174}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.395315, 0.885417}},
            {Frame = 5, Value = {0.395315, 0.885417}},
            {Frame = 8, Value = {0.876406, 1.58263}},
          },
        },
        {
          Name = "Color",
          Type = 3,
          Default = {0, 0, 0, 0},
          Values = {
            {Frame = 5, Value = {1, 1, 1, 1}},
            {Frame = 8, Value = {1, 1, 1, 0}},
          },
        },
        {
          Name = "Rotation",
          Type = 0,
          Default = 0,
          Values = {
            {Frame = 0, Value = 0},
            {Frame = 5, Value = 0},
            {Frame = 8, Value = 0},
          },
        },
      },
    },
    {
      Name = "GROUP_2",
      Widget = "btn_close",
      WithChildren = 1,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.525168, 0.855469}},
            {Frame = 5, Value = {0.525168, 0.855469}},
            {Frame = 8, Value = {0.525168, 0.855469}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.054173, 0.097656}},
            {Frame = 5, Value = {0.054173, 0.097656}},
            {Frame = 8, Value = {0.108346, 0.192708}},
          },
        },
        {
          Name = "Color",
          Type = 3,
          Default = {0, 0, 0, 0},
          Values = {
            {Frame = 5, Value = {1, 1, 1, 1}},
            {Frame = 8, Value = {1, 1, 1, 0}},
          },
        },
        {
          Name = "Rotation",
          Type = 0,
          Default = 0,
          Values = {
            {Frame = 0, Value = 0},
            {Frame = 5, Value = 360},
            {Frame = 8, Value = 360},
          },
        },
      },
    },
  },
}
