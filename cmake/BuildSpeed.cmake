# How the project's targets compile: the sanitizers and unity batches.

# ASan and UBSan. With the Test build type that is -O1 with frame pointers: full stacks in reports, and
# game-time tests several times quicker than at -O0.
if(CASTAWAY_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # g++ 12 reports std::function members inside std::regex as maybe uninitialized once ASan instruments
  # them at -O1 (a false positive); the build without sanitizers keeps the warning.
  add_compile_options(-Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()

# Unity builds: each target compiles its sources in batches of a few files, one compiler run a batch
# (castaway_unity() below; a new .cpp joins a batch by itself). Files of a batch share one translation
# unit, so two files of a target must not define the same file-local name (an anonymous-namespace
# helper): rename one, or mark the later one with castaway_no_unity() beside its target, as the lists in
# the folders' CMakeLists.txt do. -DCMAKE_UNITY_BUILD=OFF builds file by file.
if(NOT DEFINED CMAKE_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
endif()
set(CASTAWAY_UNITY_BATCH 8 CACHE STRING "Source files in one unity batch")

# castaway_unity(TARGET): batches of CASTAWAY_UNITY_BATCH sources in order. A file with a file-scope
# `using namespace` ends its batch, so that the directive reaches no other file (read when CMake
# configures, as it does when a file is added).
function(castaway_unity target)
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(batch 0)
  set(count 0)
  foreach(source IN LISTS sources)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${target}_${batch})
    math(EXPR count "${count} + 1")
    file(STRINGS ${source} usings REGEX "^using namespace ")
    if(usings OR count EQUAL CASTAWAY_UNITY_BATCH)
      math(EXPR batch "${batch} + 1")
      set(count 0)
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

# No precompiled headers: beside unity batches a precompiled GoogleTest and json saved about a second a
# test batch, but g++ 12 then reports libstdc++'s own std::string code (-Warray-bounds) as errors.

# castaway_no_unity(FILE ...): these files of the current folder's targets compile on their own.
function(castaway_no_unity)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
