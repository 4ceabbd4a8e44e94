UICutscene = {
  Settings = {
    UIFile = "ui/cityinfo_ui.ui",
    NativeWidth = 1366,
    NativeHeight = 768,
  },
  Elements = {
    {
      Name = "GROUP_1",
      Widget = "cityinfo_bg",
      WithChildren = 1,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.523726, 0.479167}},
            {Frame = 5, Value = {0.523726, 0.479167}},
            {Frame = 8, Value = {0.523726, 0.479167}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.619327, 1.5}},
            {Frame = 5, Value = {0.310395, 0.75}},
            {Frame = 8, Value = {0.310395, 0.75}},
          },
        },
        {
          Name = "Color",
          Type = 3,
          Default = {0, 0, 0, 0},
          Values = {
            {Frame = 0, Value = {1, 1, 1, 0}},
            {Frame = 5, Value = {1, 1, 1, 1}},
            {Frame = 8, Value = {1, 1, 1, 1}},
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
      Movable = 207,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.525168, 1.041667}},
            {Frame = 5, Value = {0.525168, 0.843099}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.108346, 0.192708}},
            {Frame = 5, Value = {0.054173, 0.097656}},
          },
        },
        {
          Name = "Color",
          Type = 3,
          Default = {0, 0, 0, 0},
          Values = {
            {Frame = 0, Value = {1, 1, 1, 0}},
            {Frame = 5, Value = {1, 1, 1, 1}},
          },
        },
        {
          Name = "Rotation",
          Type = 0,
          Default = 0,
          Values = {
            {Frame = 0, Value = 0},
            {Frame = 5, Value = 0},
          },
        },
      },
    },
  },
}
