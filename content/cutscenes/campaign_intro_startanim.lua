UICutscene = {
  Settings = {
    UIFile = "ui/campaign_intro.ui",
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
            {Frame = 10, Value = {-0.585652, 0.54401}},
            {Frame = 14, Value = {0.507321, 0.54401}},
            {Frame = 16, Value = {0.5, 0.54401}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 10, Value = {0.732064, 0.514531}},
          },
        },
      },
    },
    {
      Name = "GROUP_2",
      Widget = "portrait_holder",
      WithChildren = 1,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.249634, 0.485182}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 18, Value = {0.204978, 0.364583}},
            {Frame = 21, Value = {0.219619, 0.390625}},
            {Frame = 24, Value = {0.204978, 0.364583}},
          },
        },
        {
          Name = "Color",
          Type = 3,
          Default = {0, 0, 0, 0},
          Values = {
            {Frame = 17, Value = {1, 1, 1, 0}},
            {Frame = 18, Value = {1, 1, 1, 1}},
          },
        },
      },
    },
  },
}
