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
            {Frame = 0, Value = {0.500761, 1.432292}},
            {Frame = 8, Value = {0.500761, 0.433594}},
            {Frame = 10, Value = {0.500761, 0.460521}},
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
            {Frame = 1, Value = {0.253558, 1.5625}},
            {Frame = 9, Value = {0.253558, 0.595286}},
            {Frame = 11, Value = {0.253558, 0.621328}},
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
    {
      Name = "GROUP_3",
      Widget = "frame_overlords",
      WithChildren = 0,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.499473, 0.250534}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.683616, 0.208333}},
          },
        },
      },
    },
    {
      Name = "GROUP_4",
      Widget = "char_selected",
      WithChildren = 0,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 1, Value = {0.204517, 1.5625}},
            {Frame = 9, Value = {0.204517, 0.224492}},
            {Frame = 11, Value = {0.204517, 0.250534}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.093704, 0.208333}},
          },
        },
      },
    },
  },
}
