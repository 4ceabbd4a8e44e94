function test()
  print("hello world")
  print(string.lower("BIGName"))
end
