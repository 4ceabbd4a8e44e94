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
            {Frame = 0, Value = {1.171303, 0.451823}},
            {Frame = 8, Value = {0.477672, 0.451823}},
            {Frame = 10, Value = {0.500366, 0.451823}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.341874, 0.606771}},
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
            {Frame = 1, Value = {1.171303, 0.520182}},
            {Frame = 9, Value = {0.478038, 0.520182}},
            {Frame = 11, Value = {0.5, 0.520182}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.228404, 0.063802}},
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
            {Frame = 1, Value = {1.171303, 0.360677}},
            {Frame = 9, Value = {0.478038, 0.360677}},
            {Frame = 11, Value = {0.5, 0.360677}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.29429, 0.096354}},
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
            {Frame = 1, Value = {1.171303, 0.624349}},
            {Frame = 9, Value = {0.478038, 0.624349}},
            {Frame = 11, Value = {0.5, 0.624349}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.228404, 0.063802}},
          },
        },
      },
    },
    {
      Name = "GROUP_5",
      Widget = "CANCEL_TXT",
      WithChildren = 0,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 1, Value = {1.171303, 0.624349}},
            {Frame = 9, Value = {0.478038, 0.624349}},
            {Frame = 11, Value = {0.5, 0.624349}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.228404, 0.063802}},
          },
        },
      },
    },
    {
      Name = "GROUP_6",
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
            {Frame = 1, Value = {1.171303, 0.154948}},
            {Frame = 9, Value = {0.478038, 0.154948}},
            {Frame = 11, Value = {0.5, 0.154948}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.330893, 0.067708}},
          },
        },
      },
    },
    {
      Name = "GROUP_7",
      Widget = "new_profile",
      WithChildren = 0,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 1, Value = {1.171303, 0.154948}},
            {Frame = 9, Value = {0.478038, 0.154948}},
            {Frame = 11, Value = {0.5, 0.154948}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.229868, 0.054688}},
          },
        },
      },
    },
    {
      Name = "GROUP_8",
      Widget = "enter_name",
      WithChildren = 0,
      Additive = 0,
      Movable = 0,
      Timeline = {
        {
          Name = "Pos",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 1, Value = {1.171303, 0.251953}},
            {Frame = 9, Value = {0.477672, 0.251953}},
            {Frame = 11, Value = {0.500366, 0.251953}},
          },
        },
        {
          Name = "Size",
          Type = 1,
          Default = {0, 0},
          Values = {
            {Frame = 0, Value = {0.284773, 0.092448}},
          },
        },
      },
    },
  },
}
