# Writes the module-definition file of one DLL from the list of exports (cmake -P).
#   LIST      the list of exports, QV_EXPORT(name, kind, number of arguments) per line
#   LIBRARY   the DLL's name, without .dll
#   MANAGER   ON: the exports of the shared memory manager (QM_*); OFF: every other export
#   DECORATE  ON on x86: name@bytes, the stdcall size of the arguments (4 bytes each), which the
#             linker matches against the compiled functions and --kill-at removes from the export
#   OUTPUT    the .def file to write
file(STRINGS ${LIST} lines REGEX "^[ \t]*QV_EXPORT[ \t]*\\(")
set(names "")
set(counts "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^[ \t]*QV_EXPORT[ \t]*\\([ \t]*([A-Za-z0-9_]+)[ \t]*,[ \t]*([A-Za-z0-9_]+)[ \t]*,[ \t]*([0-9]+)[ \t]*\\)")
    message(FATAL_ERROR "cannot read this line of ${LIST}: ${line}")
  endif()
  set(name ${CMAKE_MATCH_1})
  set(count ${CMAKE_MATCH_3})
  if(name MATCHES "^QM_")
    set(manager ON)
  else()
    set(manager OFF)
  endif()
  if(manager STREQUAL MANAGER)
    list(APPEND names ${name})
    list(APPEND counts ${count})
  endif()
endforeach()

if(NOT names)
  message(FATAL_ERROR "no exports for ${LIBRARY} in ${LIST}")
endif()

set(text "; Generated from the list of exports: do not edit.\nLIBRARY ${LIBRARY}.dll\nEXPORTS\n")
list(LENGTH names n)
math(EXPR last "${n} - 1")
foreach(i RANGE ${last})
  list(GET names ${i} name)
  list(GET counts ${i} count)
  if(DECORATE)
    math(EXPR bytes "${count} * 4")
    string(APPEND text "  ${name}@${bytes}\n")
  else()
    string(APPEND text "  ${name}\n")
  endif()
endforeach()
file(WRITE ${OUTPUT}.tmp "${text}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
