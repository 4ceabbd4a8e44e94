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
            {Frame = 0, Value = {0.5, 0.54401}},
            {Frame = 2, Value = {0.5, 0.559896}},
            {Frame = 8, Value = {0.491947, -0.3125}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.732064, 0.514531}},
            {Frame = 2, Value = {0.732064, 0.514531}},
            {Frame = 8, Value = {0.732064, 0.527852}},
          },
        },
      },
    },
  },
}
