UICutscene = {
  Settings = {
    UIFile = "ui/diplomacy_ui.ui",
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
            {Frame = 0, Value = {0.5, 0.503255}},
            {Frame = 5, Value = {0.5, 0.503255}},
            {Frame = 8, Value = {0.499319, 0.497591}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.749744, 0.78776}},
            {Frame = 5, Value = {0.749744, 0.78776}},
            {Frame = 8, Value = {1.499268, 1.677083}},
          },
        },
        {
          Name = "Color",
          Type = 3,
          Default = {0, 0, 0, 0},
          Values = {
            {Frame = 0, Value = {1, 1, 1, 1}},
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
      WithChildren = 0,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.5, 0.82487}},
            {Frame = 5, Value = {0.5, 0.82487}},
            {Frame = 8, Value = {0.5, 1.041667}},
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
            {Frame = 0, Value = {1, 1, 1, 1}},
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
            {Frame = 8, Value = 0},
          },
        },
      },
    },
  },
}
