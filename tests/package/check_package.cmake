# Builds the Debian package into a scratch folder and checks what it holds and what it depends on, then
# unpacks it and runs the renderer from there.
#   cmake -DBUILD_DIR=... -DSCRATCH=... -DVERSION=... -DMETAINFO_NAME=... -P check_package.cmake
cmake_minimum_required(VERSION 3.25)
find_program(DPKG_DEB dpkg-deb)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT DPKG_DEB OR NOT DPKG_SHLIBDEPS)
  message("SKIPPED: dpkg-deb and dpkg-shlibdeps (Debian packages dpkg and dpkg-dev) are needed to build the package")
  return()
endif()

file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND cpack --config "${BUILD_DIR}/CPackConfig.cmake" -B "${SCRATCH}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB packages "${SCRATCH}/ondix_*.deb")
list(LENGTH packages count)
if(NOT result EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack did not write one ondix_*.deb (status ${result}, found: ${packages}):\n${output}")
endif()
get_filename_component(name "${packages}" NAME)
if(NOT name MATCHES "^ondix_${VERSION}_[a-z0-9]+\\.deb$")
  message(FATAL_ERROR "the package is named ${name}, not ondix_${VERSION}_ARCH.deb")
endif()

execute_process(COMMAND "${DPKG_DEB}" --contents "${packages}" OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot read ${packages}")
endif()
# "-rwxr-xr-x root/root 123 2026-12-16 10:00 ./usr/bin/ondix": the paths alone.
string(REGEX MATCHALL "\\./[^\n]*" paths "${listing}")
set(expected
    usr/bin/ondix usr/bin/ondix-render
    usr/share/applications/ondix.desktop usr/share/icons/hicolor/scalable/apps/ondix.svg
    usr/share/metainfo/${METAINFO_NAME}
    usr/share/man/man1/ondix.1 usr/share/man/man1/ondix-render.1
    usr/share/ondix/inhelp.html usr/share/ondix/help/en/inhelp.html usr/share/ondix/help/de/inhelp.html)
foreach(sound tirulia appertur helptyp color mag time dhor dver mdhor mdver nhor nver)
  list(APPEND expected usr/share/ondix/${sound}.wav)
endforeach()
foreach(file IN LISTS expected)
  if(NOT "./${file}" IN_LIST paths)
    message(FATAL_ERROR "missing from the package: /${file}\nit holds:\n${listing}")
  endif()
endforeach()
foreach(path IN LISTS paths)
  if(NOT path MATCHES "^\\./(usr/?)?$" AND NOT path MATCHES "^\\./usr/(bin|share)/")
    message(FATAL_ERROR "the package puts ${path} outside /usr/bin and /usr/share")
  endif()
endforeach()

# The Qt libraries come from dpkg-shlibdeps; the GStreamer plugins that play the spoken help are named by hand.
execute_process(COMMAND "${DPKG_DEB}" --field "${packages}" Depends OUTPUT_VARIABLE depends)
foreach(dependency libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6multimedia6 libc6
                   gstreamer1.0-plugins-base gstreamer1.0-plugins-good)
  if(NOT depends MATCHES "(^|, )${dependency}( |,|\n|$)")
    message(FATAL_ERROR "the package does not depend on ${dependency}: Depends: ${depends}")
  endif()
endforeach()

# Unpacked, the stripped renderer still runs and draws a picture.
execute_process(COMMAND "${DPKG_DEB}" --extract "${packages}" "${SCRATCH}/root" RESULT_VARIABLE result)
execute_process(COMMAND "${SCRATCH}/root/usr/bin/ondix-render" --red 100 -o "${SCRATCH}/slit.png"
                RESULT_VARIABLE result ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT EXISTS "${SCRATCH}/slit.png")
  message(FATAL_ERROR "the packaged ondix-render does not run: ${result} ${output}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
message(STATUS "the package ${name} is complete")
