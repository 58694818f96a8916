# Renders both manual pages as man does and checks that groff has nothing to warn about, and that the page
# of ondix-render says every word of its --help, in the same order.
#   cmake -DRENDERER=... -DPAGES=... -P check_man_pages.cmake
cmake_minimum_required(VERSION 3.25)
find_program(GROFF groff)
if(NOT GROFF)
  message("SKIPPED: groff (Debian package groff-base) is not installed")
  return()
endif()

function(render page out)
  if(NOT EXISTS "${page}")
    message(FATAL_ERROR "${page} was not built")
  endif()
  # -ww: every warning; -P-cbou: plain text without bold and underlining.
  execute_process(COMMAND "${GROFF}" -man -Tutf8 -ww -P-cbou "${page}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
  if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "groff cannot render ${page} cleanly (status ${result}):\n${warnings}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

render("${PAGES}/ondix.1" program_page)
if(NOT program_page MATCHES "ondix +- +simulate" OR NOT program_page MATCHES "ondix-render\\(1\\)")
  message(FATAL_ERROR "the page of ondix lacks its name line or its reference to ondix-render:\n${program_page}")
endif()

render("${PAGES}/ondix-render.1" page)
execute_process(COMMAND "${RENDERER}" --help RESULT_VARIABLE result OUTPUT_VARIABLE help)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ondix-render --help failed with status ${result}")
endif()
# CMake lists split at semicolons and group at brackets: neither may reach the word lists.
foreach(text help page)
  string(REPLACE ";" "," ${text} "${${text}}")
  string(REPLACE "[" "<" ${text} "${${text}}")
  string(REPLACE "]" ">" ${text} "${${text}}")
endforeach()
string(REGEX MATCHALL "[^ \n]+" words "${help}")
list(REMOVE_AT words 0) # "Usage:"
set(rest "${page}")
foreach(word IN LISTS words)
  string(FIND "${rest}" "${word}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the manual page of ondix-render lacks \"${word}\" of --help, or says it elsewhere:\n${page}")
  endif()
  string(LENGTH "${word}" length)
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${rest}" ${at} -1 rest)
endforeach()
list(LENGTH words count)
message(STATUS "both manual pages render; the page of ondix-render holds all ${count} words of --help in order")
