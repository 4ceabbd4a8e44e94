UICutscene = {
  Settings = {
    UIFile = "ui/buy_army.ui",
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
            {Frame = 0, Value = {0.5244, 0.528698}},
            {Frame = 5, Value = {0.5244, 0.528698}},
            {Frame = 8, Value = {0.524158, 0.558268}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.749634, 0.918789}},
            {Frame = 5, Value = {0.749634, 0.918789}},
            {Frame = 8, Value = {1.124451, 1.299479}},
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
            {Frame = 0, Value = {0.50071, 0.858854}},
            {Frame = 5, Value = {0.50071, 0.858854}},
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
            {Frame = 5, Value = 0},
            {Frame = 8, Value = 0},
          },
        },
      },
    },
  },
}
