UICutscene = {
  Settings = {
    UIFile = "ui/awaken_hero.ui",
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
            {Frame = 0, Value = {0.499634, 0.529102}},
            {Frame = 5, Value = {0.499634, 0.529102}},
            {Frame = 8, Value = {0.500527, 0.536289}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.700586, 0.920169}},
            {Frame = 5, Value = {0.700586, 0.920169}},
            {Frame = 8, Value = {1.062958, 1.209635}},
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
            {Frame = 0, Value = {0.500732, 0.858724}},
            {Frame = 5, Value = {0.500732, 0.858073}},
            {Frame = 8, Value = {0.500732, 1.041667}},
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
            {Frame = 8, Value = 360},
          },
        },
      },
    },
  },
}
