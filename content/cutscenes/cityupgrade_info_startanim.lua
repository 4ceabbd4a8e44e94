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
            {Frame = 0, Value = {0.5, 1.432292}},
            {Frame = 8, Value = {0.5, 0.473958}},
            {Frame = 10, Value = {0.5, 0.5}},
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
            {Frame = 2, Value = {0.499941, 2.083333}},
            {Frame = 10, Value = {0.499941, 0.333789}},
            {Frame = 12, Value = {0.499941, 0.359831}},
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
            {Frame = 2, Value = {0.5, 2.083333}},
            {Frame = 10, Value = {0.5, 0.509102}},
            {Frame = 12, Value = {0.5, 0.535143}},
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
            {Frame = 2, Value = {0.5, 1.822917}},
            {Frame = 10, Value = {0.5, 0.503919}},
            {Frame = 12, Value = {0.5, 0.529961}},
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
      Widget = "upgrade_desc_bg",
      WithChildren = 0,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.500681, 1.822917}},
            {Frame = 8, Value = {0.500681, 0.670911}},
            {Frame = 10, Value = {0.500681, 0.696953}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.274524, 0.276042}},
          },
        },
      },
    },
    {
      Name = "GROUP_6",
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
            {Frame = 2, Value = {0.501794, 1.5625}},
            {Frame = 10, Value = {0.501794, 0.573216}},
            {Frame = 12, Value = {0.501794, 0.599258}},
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
      Name = "GROUP_7",
      Widget = "sample_trait",
      WithChildren = 0,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 2, Value = {0.499597, 1.822917}},
            {Frame = 10, Value = {0.499597, 0.656042}},
            {Frame = 12, Value = {0.499597, 0.682083}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.265073, 0.103802}},
          },
        },
      },
    },
    {
      Name = "GROUP_8",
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
            {Frame = 2, Value = {0.499597, 1.822917}},
            {Frame = 10, Value = {0.499597, 0.675208}},
            {Frame = 12, Value = {0.499597, 0.70125}},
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
      Name = "GROUP_9",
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
            {Frame = 2, Value = {0.439744, 1.822917}},
            {Frame = 10, Value = {0.439744, 0.62819}},
            {Frame = 12, Value = {0.439744, 0.654232}},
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
      Name = "GROUP_10",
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
            {Frame = 0, Value = {0.5, 1.953125}},
            {Frame = 8, Value = {0.5, 0.83043}},
            {Frame = 10, Value = {0.5, 0.856471}},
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
