Points = {
  {Name = "dwarf001", X = 728, Y = 491},
  {Name = "dwarf003", X = 1134, Y = 902},
  {Name = "dwarf004", X = 1967, Y = 1479},
  {Name = "dwarf010", X = 3408, Y = 733},
  {Name = "dwarf009", X = 3071, Y = 1188},
  {Name = "dwarf008", X = 2683, Y = 846},
}
