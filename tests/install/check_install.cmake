# Installs the build into a fresh prefix and checks that the programs, the help, the recordings, the desktop
# entry, the icon, the AppStream metadata and the manual pages land where a desktop and man expect them.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DMETAINFO_NAME=... -P check_install.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(expected
    bin/ondix bin/ondix-render
    share/applications/ondix.desktop share/icons/hicolor/scalable/apps/ondix.svg
    share/ondix/inhelp.html share/man/man1/ondix.1 share/man/man1/ondix-render.1 share/metainfo/${METAINFO_NAME}
    share/ondix/help/en/inhelp.html share/ondix/help/de/inhelp.html)
foreach(name tirulia appertur helptyp color mag time dhor dver mdhor mdver nhor nver)
  list(APPEND expected share/ondix/${name}.wav)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "missing after install: ${file}")
  endif()
endforeach()
# The installed renderer runs from its new place.
execute_process(COMMAND "${PREFIX}/bin/ondix-render" --help RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed ondix-render does not run: ${result} ${output}")
endif()

# The program writes its scratch file into the current folder, so the menu must start it at home.
file(READ "${PREFIX}/share/applications/ondix.desktop" desktop)
if(NOT desktop MATCHES "\nExec=sh -c \"cd && exec ondix\"\n" OR NOT desktop MATCHES "\nIcon=ondix\n")
  message(FATAL_ERROR "the desktop entry does not start ondix in the home folder with its icon:\n${desktop}")
endif()
find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND "${VALIDATE}" "${PREFIX}/share/applications/ondix.desktop"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate: ${output}")
  endif()
endif()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "install layout is complete")
