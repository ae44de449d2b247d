# Unity build: the sources of one folder are compiled together, a few at a time, so that the headers they share are
# read once for the group instead of once for each file. A group never spans two folders: a folder's files are split
# in the order of their names into even groups of at most RIFT_UNITY_GROUP_SIZE. A changed file recompiles its own
# group, and a file added to a folder moves at most the groups of that folder, never another folder's (whose objects
# ccache still finds).
#
# Files compiled together share their file-local names: helpers in anonymous namespaces, `using` declarations and
# macros of two files of one folder must not clash. RIFT_UNITY=OFF compiles every file on its own.
option(RIFT_UNITY "Compile the sources of each folder together, a few at a time" ON)
set(RIFT_UNITY_GROUP_SIZE 8 CACHE STRING "The most source files compiled together")

# rift_unity(TARGET [SIZE N]): groups TARGET's C++ sources by folder.
function(rift_unity target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SIZE" "")
  if(NOT RIFT_UNITY)
    return()
  endif()
  set(size ${RIFT_UNITY_GROUP_SIZE})
  if(arg_SIZE)
    set(size ${arg_SIZE})
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  # The sources of each folder, in the order of their names.
  set(keys "")
  foreach(source ${sources})
    get_filename_component(folder ${source} DIRECTORY)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${folder})
    string(MAKE_C_IDENTIFIER "${folder}" key)
    list(APPEND keys ${key})
    list(APPEND sources_${key} ${source})
  endforeach()
  list(REMOVE_DUPLICATES keys)
  # Each folder split into as few groups as the size allows, of sizes that differ by one at most.
  foreach(key ${keys})
    list(SORT sources_${key})
    list(LENGTH sources_${key} count)
    math(EXPR groups "(${count} + ${size} - 1) / ${size}")
    set(index 0)
    foreach(source ${sources_${key}})
      math(EXPR group "${index} * ${groups} / ${count}")
      math(EXPR index "${index} + 1")
      set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${key}_${group})
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # The compiler takes a source included into a group for a header, and warns of every class of it that holds a
  # type of the file's anonymous namespace or a coroutine's local type, which is harmless in a source file. Compiled
  # on its own (RIFT_UNITY=OFF) each file still gets the warning.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()
