# The desktop entry as desktop-file-validate reads it.
#   cmake -DDESKTOP_ENTRY=... -P check_desktop_entry.cmake
cmake_minimum_required(VERSION 3.25)
find_program(VALIDATE desktop-file-validate)
if(NOT VALIDATE)
  message("SKIPPED: desktop-file-validate (Debian package desktop-file-utils) is not installed")
  return()
endif()
execute_process(COMMAND "${VALIDATE}" "${DESKTOP_ENTRY}" RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
# Errors and warnings fail; hints stay hints (the entry is listed under both Education and Science on purpose).
if(NOT result EQUAL 0 OR output MATCHES "(error|warning):")
  message(FATAL_ERROR "desktop-file-validate ${DESKTOP_ENTRY}:\n${output}")
endif()
message(STATUS "desktop-file-validate finds no error and no warning\n${output}")
