UICutscene = {
  Settings = {
    UIFile = "ui/createprofile.ui",
    NativeWidth = 1366,
    NativeHeight = 768,
  },
  Elements = {
    {
      Name = "GROUP_1",
      Widget = "BGart",
      WithChildren = 0,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 11, Value = {0.500366, 0.451823}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.341874, 0.606771}},
            {Frame = 2, Value = {0.363104, 0.645833}},
            {Frame = 9, Value = {0.007321, 0.013021}},
            {Frame = 11, Value = {0.00366, 0.00651}},
          },
        },
      },
    },
    {
      Name = "GROUP_2",
      Widget = "OKWidget",
      WithChildren = 0,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 11, Value = {0.5, 0.520182}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 1, Value = {0.228404, 0.063802}},
            {Frame = 3, Value = {0.249634, 0.088542}},
            {Frame = 11, Value = {0.007321, 0.013021}},
          },
        },
      },
    },
    {
      Name = "GROUP_3",
      Widget = "name_field_bg",
      WithChildren = 0,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.5, 0.360677}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 1, Value = {0.29429, 0.096354}},
            {Frame = 3, Value = {0.316252, 0.121094}},
            {Frame = 11, Value = {0.007321, 0.00651}},
          },
        },
      },
    },
    {
      Name = "GROUP_4",
      Widget = "CancelButton",
      WithChildren = 0,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.5, 0.624349}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 1, Value = {0.228404, 0.063802}},
            {Frame = 3, Value = {0.249634, 0.088542}},
            {Frame = 11, Value = {0.007321, 0.00651}},
          },
        },
      },
    },
    {
      Name = "GROUP_5",
      Widget = "header",
      WithChildren = 0,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.5, 0.154948}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 1, Value = {0.330893, 0.067708}},
            {Frame = 3, Value = {0.352123, 0.092448}},
            {Frame = 11, Value = {0.007321, 0.00651}},
          },
        },
      },
    },
  },
}
