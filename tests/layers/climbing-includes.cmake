# An include may name a file beside the including one or a layer by its root ("core/Texts.h"),
# never a path that climbs out of a folder ("../ui/X.h") or starts at the file system's root:
# such a path reaches a layer past the include roots, so the compiler cannot refuse it.
#   cmake -DSCAN=<dir> -P ...                                every source under dir passes
#   cmake -DINCLUDE=<path> -DEXPECT=ok|refused -DOUT=dir -P ... a file including <path> is judged

# The includes of `file` that reach past the roots, one per line with its line number.
function(climbing_includes file out)
  file(STRINGS ${file} lines)
  set(found "")
  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">]")
      set(target "${CMAKE_MATCH_1}")
      if(target MATCHES "(^|/)\\.\\.(/|$)" OR target MATCHES "^/")
        string(APPEND found "${file}:${n}: ${target}\n")
      endif()
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(DEFINED SCAN)
  file(GLOB_RECURSE sources ${SCAN}/*.h ${SCAN}/*.cpp)
  set(all "")
  foreach(f ${sources})
    climbing_includes(${f} found)
    string(APPEND all "${found}")
  endforeach()
  if(all)
    message(FATAL_ERROR "includes that climb past the layers' roots:\n${all}")
  endif()
else()
  string(MAKE_C_IDENTIFIER "${INCLUDE}" stem)
  set(probe ${OUT}/climb_${stem}.cpp)
  file(WRITE ${probe} "#include \"${INCLUDE}\"\n")
  climbing_includes(${probe} found)
  if(EXPECT STREQUAL "ok" AND found)
    message(FATAL_ERROR "${INCLUDE} is refused, but it stays within the roots:\n${found}")
  elseif(EXPECT STREQUAL "refused" AND NOT found)
    message(FATAL_ERROR "${INCLUDE} climbs past the layers' roots, and passes unchecked")
  endif()
endif()
