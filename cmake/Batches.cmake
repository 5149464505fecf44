# Compiling a few files as one: most of a test file's compile time (or a benchmark's, or a tool's)
# goes on reading GoogleTest's and the toolkit's headers, which a batch of files compiled in one
# compiler run reads once.
#
#   vexa_compile_in_batches(DIRECTORIES dir...)
#
# Gives every executable and static library defined in those folders (and the folders below
# them) that has more than one .cpp file generated sources, one per batch of VEXA_BATCH_SIZE
# files in the order the target lists them, each including its files. The files stay in the
# target, marked as headers, so editors still list them. A batch names its files by paths
# relative to itself, so the same batch in another clone is the same text and the compiler cache
# takes it straight from its record of the last compile, without running the preprocessor
# (CMake's own UNITY_BUILD writes absolute paths, which differ between clones).
#
# Files in one batch share a translation unit: a test file whose helpers share a name with
# another file's of the same target keeps them in a namespace named after the file. With
# VEXA_BATCH_BUILD off every file compiles on its own, so that a change to one file
# recompiles only that file.

option(VEXA_BATCH_BUILD "Compile the tests', benchmarks' and tools' files a few to a compiler run" ON)
set(VEXA_BATCH_SIZE 8 CACHE STRING "Files compiled in one compiler run with VEXA_BATCH_BUILD")

function(vexa_compile_in_batches)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "DIRECTORIES")
  if(NOT VEXA_BATCH_BUILD)
    return()
  endif()
  set(folders "")
  foreach(folder IN LISTS arg_DIRECTORIES)
    cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND folders ${folder})
  endforeach()
  while(folders)
    list(POP_FRONT folders folder)
    get_property(below DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${below})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE" OR type STREQUAL "STATIC_LIBRARY")
        vexa_batch_target(${target})
      endif()
    endforeach()
  endwhile()
endfunction()

function(vexa_batch_target target)
  get_target_property(all_sources ${target} SOURCES)
  list(FILTER all_sources INCLUDE REGEX "\\.cpp$")
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  # A file with definitions of its own (a path in this clone, say) compiles on its own, so that
  # the batches' compiles are the same in every clone.
  set(sources "")
  foreach(source IN LISTS all_sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE)
    get_source_file_property(defines ${source} TARGET_DIRECTORY ${target} COMPILE_DEFINITIONS)
    if(NOT defines)
      list(APPEND sources ${source})
    endif()
  endforeach()
  list(LENGTH sources count)
  if(count LESS 2)
    return()
  endif()
  set(index 0)
  foreach(source IN LISTS sources)
    math(EXPR batch "${index} / ${VEXA_BATCH_SIZE}")
    set_source_files_properties(${source} TARGET_DIRECTORY ${target}
                                PROPERTIES HEADER_FILE_ONLY ON)
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${binary_dir})
    string(APPEND content_${batch} "#include \"${source}\"\n")
    math(EXPR index "${index} + 1")
  endforeach()
  foreach(number RANGE ${batch})
    set(file ${binary_dir}/${target}_batch${number}.cpp)
    # Written only when the text changes, so that configuring again recompiles nothing.
    file(CONFIGURE OUTPUT ${file} CONTENT "${content_${number}}" @ONLY)
    target_sources(${target} PRIVATE ${file})
  endforeach()
endfunction()
