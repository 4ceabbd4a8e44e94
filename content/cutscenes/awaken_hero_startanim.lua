UICutscene = {
  Settings = {
    UIFile = "ui/awaken_hero.ui",
    NativeWidth = 1366,
    NativeHeight = 768,
  },
  Elements = {
    {
      Name = "GROUP_8",
      Widget = "awaken_hero_bg_fade",
      WithChildren = 1,
      Additive = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.5, 0.804688}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {1, 0.442708}},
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
      Name = "GROUP_7",
      Widget = "awaken_hero_bg",
      WithChildren = 1,
      Additive = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.525512, 1.380208}},
            {Frame = 6, Value = {0.525512, 0.442708}},
            {Frame = 8, Value = {0.525512, 0.466211}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.554678, 0.764036}},
          },
        },
      },
    },
  },
}
