BGScene = {
  Info = {
    BackgroundImg = "",
    Min = {0, 0},
    Max = {1.499268, 1.333333},
    Width = 4,
    Height = 2,
    TileSize = {0.374817, 0.666667},
    OrigWidth = 1366,
    OrigHeight = 768,
  },
  Background = {
    {
      Type = "partsys", Pos = {0.218155, 0.93099}, Size = {-0.009489, 0.074093},
      Dir = {0, 0}, Sort = 0, Rotation = 0, ID = "",
      PartSys = "effects/particle_smoke.p2d", StartTime = -1,
    },
    {
      Type = "partsys", Pos = {0.210102, 0.97526}, Size = {0.016032, 0.044271},
      Dir = {0, 0}, Sort = 0, Rotation = 0, ID = "",
      PartSys = "effects/particle_smoke.p2d", StartTime = -1,
    },
    {
      Type = "decal", Pos = {0.038799, 0.921875}, Size = {0.374817, 0.333333},
      Dir = {0, 0}, Sort = 1, Rotation = 0, ID = "",
      SpriteImg = "world13_masking_001", Additive = 0, Alpha = 1,
    },
  },
  Paths = {},
  BackgroundTiles = {
    {Img = "world13_a1", x = 0, y = 0, Rot = 0},
    {Img = "world13_a2", x = 1, y = 0, Rot = 0},
    {Img = "world13_a3", x = 2, y = 0, Rot = 0},
    {Img = "world13_a4", x = 3, y = 0, Rot = 0},
    {Img = "world13_b1", x = 0, y = 1, Rot = 0},
    {Img = "world13_b2", x = 1, y = 1, Rot = 0},
    {Img = "world13_b3", x = 2, y = 1, Rot = 0},
    {Img = "world13_b4", x = 3, y = 1, Rot = 0},
  },
}
