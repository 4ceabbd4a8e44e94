BGScene = {
  Info = {
    BackgroundImg = "",
    Min = {0, 0},
    Max = {1.874085, 2},
    Width = 4,
    Height = 2,
    TileSize = {0.374817, 0.666667},
    OrigWidth = 2560,
    OrigHeight = 1536,
  },
  Background = {},
  Paths = {},
  BackgroundTiles = {
    {Img = "world46_a1", x = 0, y = 0, Rot = 0},
    {Img = "world46_a2", x = 1, y = 0, Rot = 0},
    {Img = "world46_a3", x = 2, y = 0, Rot = 0},
    {Img = "world46_a4", x = 3, y = 0, Rot = 0},
    {Img = "world46_b1", x = 0, y = 1, Rot = 0},
    {Img = "world46_b2", x = 1, y = 1, Rot = 0},
    {Img = "world46_b3", x = 2, y = 1, Rot = 0},
    {Img = "world46_b4", x = 3, y = 1, Rot = 0},
  },
}
