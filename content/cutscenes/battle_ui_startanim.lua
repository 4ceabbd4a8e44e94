UICutscene = {
  Settings = {
    UIFile = "ui/battle_ui.ui",
    NativeWidth = 1366,
    NativeHeight = 768,
  },
  Elements = {
    {
      Name = "GROUP_5",
      Widget = "battle_bg",
      WithChildren = 0,
      Additive = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.5, 0.5}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {1, 1}},
          },
        },
        {
          Name = "Color",
          Type = 3,
          Default = {0, 0, 0, 0},
          Values = {
            {Frame = 0, Value = {1, 1, 1, 0}},
            {Frame = 8, Value = {1, 1, 1, 1}},
          },
        },
      },
    },
    {
      Name = "GROUP_1",
      Widget = "battle_title_frame",
      WithChildren = 1,
      Additive = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.5, -0.062731}},
            {Frame = 6, Value = {0.5, 0.091146}},
            {Frame = 9, Value = {0.5, 0.072734}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.202782, 0.072917}},
          },
        },
        {
          Name = "Color",
          Type = 3,
          Default = {0, 0, 0, 0},
          Values = {
            {Frame = 0, Value = {1, 1, 1, 0}},
            {Frame = 6, Value = {1, 1, 1, 1}},
          },
        },
      },
    },
    {
      Name = "GROUP_2",
      Widget = "btn_close",
      WithChildren = 0,
      Additive = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.027087, 0.048828}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.007321, 0.013021}},
            {Frame = 4, Value = {0.068814, 0.122396}},
            {Frame = 6, Value = {0.054173, 0.097656}},
          },
        },
      },
    },
    {
      Name = "GROUP_3",
      Widget = "left_panel",
      WithChildren = 1,
      Additive = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {-0.161054, 0.539062}},
            {Frame = 6, Value = {0.329429, 0.539062}},
            {Frame = 9, Value = {0.310761, 0.539062}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.314334, 0.777344}},
            {Frame = 6, Value = {0.29828, 0.814909}},
            {Frame = 9, Value = {0.314334, 0.777344}},
          },
        },
      },
    },
    {
      Name = "GROUP_4",
      Widget = "right_panel",
      WithChildren = 1,
      Additive = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {1.339678, 0.540365}},
            {Frame = 6, Value = {0.834553, 0.540365}},
            {Frame = 9, Value = {0.867496, 0.540365}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.659385, 0.800677}},
            {Frame = 6, Value = {0.630922, 0.821406}},
            {Frame = 9, Value = {0.681288, 0.78125}},
          },
        },
      },
    },
  },
}
