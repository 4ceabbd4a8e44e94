UICutscene = {
  Settings = {
    UIFile = "ui/buy_army.ui",
    NativeWidth = 1366,
    NativeHeight = 768,
  },
  Elements = {
    {
      Name = "GROUP_5",
      Widget = "buy_army_fade",
      WithChildren = 0,
      Additive = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.5, 0.739583}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {1, 0.520833}},
          },
        },
        {
          Name = "Color",
          Type = 3,
          Default = {0, 0, 0, 0},
          Values = {
            {Frame = 0, Value = {1, 1, 1, 1}},
            {Frame = 6, Value = {1, 1, 1, 0}},
          },
        },
      },
    },
    {
      Name = "GROUP_4",
      Widget = "buy_army_bg",
      WithChildren = 1,
      Additive = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.512445, 0.501302}},
            {Frame = 2, Value = {0.512445, 0.520833}},
            {Frame = 6, Value = {0.512445, -0.390625}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.527818, 0.768229}},
          },
        },
      },
    },
  },
}
