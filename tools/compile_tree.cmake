# Makes MIRROR a copy of CONTENT in which every content file is a compiled Lua chunk, stripped so that it holds no path
# of this machine. The mirror is made anew each time: that takes a moment, and nothing stale can survive in it.
file(REMOVE_RECURSE ${MIRROR})
file(COPY ${CONTENT}/ DESTINATION ${MIRROR} NO_SOURCE_PERMISSIONS)

file(GLOB_RECURSE sources RELATIVE ${CONTENT} ${CONTENT}/*.lua)
list(FILTER sources EXCLUDE REGEX "^scripts/")
foreach(source IN LISTS sources)
  # The copy may be a link, which the compiler would write through.
  file(REMOVE ${MIRROR}/${source})
  execute_process(COMMAND ${LUAC} -s -o ${MIRROR}/${source} ${CONTENT}/${source} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
