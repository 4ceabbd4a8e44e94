UICutscene = {
  Settings = {
    UIFile = "ui/diplomacy_ui.ui",
    NativeWidth = 1366,
    NativeHeight = 768,
  },
  Elements = {
    {
      Name = "GROUP_1",
      Widget = "diplomacy_bg",
      WithChildren = 0,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.500761, 0.460521}},
            {Frame = 2, Value = {0.500761, 0.485677}},
            {Frame = 10, Value = {0.500761, -0.390625}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.703719, 0.760417}},
          },
        },
      },
    },
    {
      Name = "GROUP_2",
      Widget = "char_portrait",
      WithChildren = 0,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 1, Value = {0.204517, 0.229701}},
            {Frame = 3, Value = {0.204517, 0.255742}},
            {Frame = 11, Value = {0.204517, -0.260417}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.093704, 0.166667}},
          },
        },
      },
    },
    {
      Name = "GROUP_3",
      Widget = "overlord_portrait",
      WithChildren = 0,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 1, Value = {0.253558, 0.621328}},
            {Frame = 3, Value = {0.253558, 0.64737}},
            {Frame = 11, Value = {0.253558, -0.260417}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.187408, 0.333333}},
          },
        },
      },
    },
  },
}
