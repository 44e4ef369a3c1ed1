# The core builds on the C++ standard library alone: every #include <...> in
# its sources must name a standard header. Project headers use "...".
set(KESTRIX_STANDARD_HEADERS
    algorithm any array atomic bit bitset cassert cctype cerrno cfenv charconv chrono cinttypes
    climits cmath compare concepts cstddef cstdint cstdio cstdlib cstring ctime deque exception
    expected filesystem format functional initializer_list iomanip ios iosfwd iostream istream
    iterator limits list locale map memory mutex numeric optional ostream queue random ranges
    ratio regex set source_location span sstream stack stdexcept string string_view system_error
    thread tuple type_traits typeinfo unordered_map unordered_set utility variant vector)

function(kestrix_check_headless sources)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*<")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>.*" "\\1" header "${line}")
      if(NOT header IN_LIST KESTRIX_STANDARD_HEADERS)
        message(FATAL_ERROR "${source} includes <${header}>: the core may include only "
                            "standard headers (Qt and the operating system belong in "
                            "platform/linux and gui/).")
      endif()
    endforeach()
  endforeach()
endfunction()
