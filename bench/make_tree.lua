-- lua5.4 make_tree.lua FOLDER: fills the folders 0 to 39 in FOLDER with 8,000 text files and 400 textures of 128 KB.
local root = arg[1]
math.randomseed(1)

local function write(index, extension, pieces)
  local file <close> = assert(io.open(("%s/%d/%d.%s"):format(root, index % 40, index, extension), "wb"))
  assert(file:write(table.concat(pieces)))
end

for index = 1, 8000 do
  local lines = {}
  for frame = 1, math.random(5, 100) do
    lines[frame] = ('  {Frame = %d, Pos = {%.6f, %.6f}, Scale = {1, 1}, IsVisible = 1, Image = "sprite_%03d"},\n'):format(
      frame, math.random(), math.random(), math.random(20))
  end
  write(index, "lua", lines)
end

-- Like block-compressed textures: in each block of eight bytes two colours that drift, then four bytes of noise.
for index = 1, 400 do
  local blocks, color = {}, math.random(0xffff)
  for block = 1, 128 * 1024 // 8 do
    color = (color + math.random(-2, 2)) & 0xffff
    blocks[block] = ("<I2I2I4"):pack(color, color ~ 0x0821, math.random(0xffffffff))
  end
  write(index, "dds", blocks)
end
