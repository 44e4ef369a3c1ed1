# The core builds on the C++ standard library alone.
#
# At configure time, kestrix_headless_core() gives the core an include folder
# of its own that holds only the core (links to its folders and to the
# platform interface headers), adds a build-time check of every core file,
# and, at the end of the configure step, checks the core's whole link
# interface. Run as a script (cmake -P), this file checks one core file.
#
# The file check asks the compiler's own preprocessor which headers each core
# file includes (-H), with the core's include folder alone on the path, so
# any spelling of an include (quoted, angled, through a macro) is seen as the
# compiler sees it. Every header a core file includes must be a core file or
# a standard C++ header named below. The check of a file re-runs whenever the
# file changes.

set(KESTRIX_STANDARD_HEADERS
    algorithm any array atomic bit bitset cassert cctype cerrno cfenv charconv chrono cinttypes
    climits cmath compare concepts cstddef cstdint cstdio cstdlib cstring ctime deque exception
    expected filesystem format functional initializer_list iomanip ios iosfwd iostream istream
    iterator limits list locale map memory mutex numeric optional ostream queue random ranges
    ratio regex set source_location span sstream stack stdexcept string string_view system_error
    thread tuple type_traits typeinfo unordered_map unordered_set utility variant vector)

# ---- Script mode: check one file -------------------------------------------
# cmake -DCOMPILER=... -DINCLUDE_DIR=... -DCORE_PATTERNS=a;b -DSOURCE=... -DSTAMP=... -P CheckHeadless.cmake
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
  execute_process(
    COMMAND ${COMPILER} -std=c++20 -x c++ -E -H -I ${INCLUDE_DIR} ${SOURCE} -o /dev/null
    RESULT_VARIABLE result
    ERROR_VARIABLE trace)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SOURCE}: does not preprocess with the core's include folder alone; "
                        "the core may include only core files and standard headers "
                        "(Qt and the operating system belong in platform/linux and gui/):\n${trace}")
  endif()
  # The trace: one line per header entered, its depth in dots. A header's
  # includer is the last header entered one level up (the file itself at 0).
  string(REPLACE "\n" ";" lines "${trace}")
  # Paths are compared with links resolved, so no spelling of a path (a link,
  # "..") passes for a core file.
  file(REAL_PATH ${SOURCE} source)
  set(stack "${source}")
  set(problems "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^(\\.+) (.+)$")
      continue()
    endif()
    string(LENGTH "${CMAKE_MATCH_1}" depth)
    file(REAL_PATH "${CMAKE_MATCH_2}" header)
    list(SUBLIST stack 0 ${depth} stack)
    math(EXPR parentIndex "${depth} - 1")
    list(GET stack ${parentIndex} parent)
    list(APPEND stack "${header}")
    # Only what a core file includes is judged; a standard header's own
    # includes are the standard library's business.
    set(parentIsCore FALSE)
    set(allowed FALSE)
    foreach(pattern IN LISTS CORE_PATTERNS)
      if(parent MATCHES "${pattern}")
        set(parentIsCore TRUE)
      endif()
      if(header MATCHES "${pattern}")
        set(allowed TRUE)
      endif()
    endforeach()
    if(NOT parentIsCore)
      continue()
    endif()
    # GCC keeps them in c++/<version>/, mingw-w64's GCC in c++/.
    if(header MATCHES "/c\\+\\+/([^/]+/)?([a-z_]+)$" AND CMAKE_MATCH_2 IN_LIST KESTRIX_STANDARD_HEADERS)
      set(allowed TRUE)
    endif()
    if(NOT allowed)
      string(APPEND problems "\n  ${parent} includes ${header}")
    endif()
  endforeach()
  if(problems)
    message(FATAL_ERROR "The core may include only core files and standard C++ headers (Qt and "
                        "the operating system belong in platform/linux and gui/):${problems}")
  endif()
  file(TOUCH ${STAMP})
  return()
endif()

# ---- Configure mode ----------------------------------------------------------

# The core's include folder: links to the core folders and to platform/*.h.
function(kestrix_core_include_dir dirs platform_headers out)
  set(include_dir ${PROJECT_BINARY_DIR}/core_include)
  file(REMOVE_RECURSE ${include_dir})
  file(MAKE_DIRECTORY ${include_dir}/platform)
  foreach(dir IN LISTS dirs)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${dir} ${include_dir}/${dir} SYMBOLIC)
  endforeach()
  foreach(header IN LISTS platform_headers)
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${include_dir}/platform/${name} SYMBOLIC)
  endforeach()
  set(${out} ${include_dir} PARENT_SCOPE)
endfunction()

# Build-time check of every core file; the target builds before the core.
function(kestrix_check_headless target include_dir dirs sources)
  # Core files, as regular expressions over real paths: the core folders and
  # the platform interface headers (not the folders below platform/).
  file(REAL_PATH ${PROJECT_SOURCE_DIR} root)
  string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" root "${root}")
  set(patterns "")
  foreach(dir IN LISTS dirs)
    list(APPEND patterns "^${root}/${dir}/")
  endforeach()
  list(APPEND patterns "^${root}/platform/[^/]+$")
  set(stamps)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${source})
    set(stamp ${PROJECT_BINARY_DIR}/headless/${name}.ok)
    # Ninja makes an output's folder itself; Make does not.
    get_filename_component(stamp_dir ${stamp} DIRECTORY)
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${stamp_dir}
      COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER} -DINCLUDE_DIR=${include_dir}
              "-DCORE_PATTERNS=${patterns}" -DSOURCE=${source} -DSTAMP=${stamp}
              -P ${PROJECT_SOURCE_DIR}/cmake/CheckHeadless.cmake
      DEPENDS ${source} ${PROJECT_SOURCE_DIR}/cmake/CheckHeadless.cmake
      COMMENT "Checking that ${name} stays headless"
      VERBATIM)
    list(APPEND stamps ${stamp})
  endforeach()
  add_custom_target(${target}_headless DEPENDS ${stamps})
  add_dependencies(${target} ${target}_headless)
endfunction()

# The core's whole link interface, followed through every target it reaches,
# may hold only the listed project targets: no Qt, no system library. Runs at
# the end of the configure step, when every target_link_libraries is known.
function(kestrix_check_core_links target allowed)
  set(seen "")
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    set(items "")
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(values ${current} ${property})
      if(values)
        list(APPEND items ${values})
      endif()
    endforeach()
    foreach(item IN LISTS items)
      # Items linked from another folder come between ::@(folder) markers.
      if(item MATCHES "^::@")
        continue()
      endif()
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
      if(NOT item IN_LIST allowed)
        message(FATAL_ERROR "${target} reaches ${item} through ${current}: the core's link "
                            "interface may hold only ${allowed} (no Qt, no system library).")
      endif()
      list(APPEND pending ${item})
    endforeach()
  endwhile()
endfunction()
