UICutscene = {
  Settings = {
    UIFile = "ui/cityupgrade_info.ui",
    NativeWidth = 1366,
    NativeHeight = 768,
  },
  Elements = {
    {
      Name = "GROUP_1",
      Widget = "cityupgradeinfo_bg",
      WithChildren = 0,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.5, 0.5}},
            {Frame = 2, Value = {0.5, 0.526042}},
            {Frame = 10, Value = {0.5, -0.390625}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.309663, 0.75}},
          },
        },
      },
    },
    {
      Name = "GROUP_2",
      Widget = "upgrade_portrait_bg",
      WithChildren = 0,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 1, Value = {0.499941, 0.359831}},
            {Frame = 3, Value = {0.499941, 0.385872}},
            {Frame = 11, Value = {0.499941, -0.390625}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.271596, 0.397135}},
          },
        },
      },
    },
    {
      Name = "GROUP_3",
      Widget = "upgrade_name_bg",
      WithChildren = 0,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 1, Value = {0.5, 0.535143}},
            {Frame = 3, Value = {0.5, 0.561185}},
            {Frame = 11, Value = {0.5, -0.390625}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.18082, 0.063802}},
          },
        },
      },
    },
    {
      Name = "GROUP_4",
      Widget = "upgrade_name",
      WithChildren = 0,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 1, Value = {0.5, 0.529961}},
            {Frame = 3, Value = {0.5, 0.556003}},
            {Frame = 11, Value = {0.5, -0.390625}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.231493, 0.058633}},
          },
        },
      },
    },
    {
      Name = "GROUP_5",
      Widget = "upgrade_desc",
      WithChildren = 0,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 1, Value = {0.501794, 0.599258}},
            {Frame = 3, Value = {0.501794, 0.625299}},
            {Frame = 11, Value = {0.501794, -0.390625}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.272372, 0.07806}},
          },
        },
      },
    },
    {
      Name = "GROUP_6",
      Widget = "effect_desc",
      WithChildren = 0,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 1, Value = {0.499597, 0.70125}},
            {Frame = 3, Value = {0.499597, 0.727292}},
            {Frame = 11, Value = {0.499597, -0.390625}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.265073, 0.067018}},
          },
        },
      },
    },
    {
      Name = "GROUP_7",
      Widget = "effect_name",
      WithChildren = 0,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 1, Value = {0.439744, 0.654232}},
            {Frame = 3, Value = {0.439744, 0.680273}},
            {Frame = 11, Value = {0.439744, -0.390625}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.145359, 0.027539}},
          },
        },
      },
    },
    {
      Name = "GROUP_8",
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
            {Frame = 1, Value = {0.5, 0.856471}},
            {Frame = 3, Value = {0.5, 0.882513}},
            {Frame = 11, Value = {0.5, -0.390625}},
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
      },
    },
  },
}
