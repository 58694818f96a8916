# The Debian package: "./build.sh package", or "cpack -G DEB" in the build folder, writes
# ondix_VERSION_ARCH.deb there with everything "cmake --install" puts in place, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ondix)
set(CPACK_PACKAGE_VENDOR "The Ondix developers")
set(CPACK_PACKAGE_CONTACT "The Ondix developers <ondix@ondix.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Ondix shows the Fraunhofer (far-field) diffraction pattern of one aperture, or an array of equal\n\
apertures (slit, rectangle or circle), lit with a mix of red, green and blue light, as a colour photo\n\
or as photographic grain, with cross-section graphs, pattern files, printing and spoken and written\n\
help. ondix-render draws the same patterns from the command line for worksheets and scripts.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The package holds the programs, not their debugging information.
set(CPACK_STRIP_FILES ON)

# dpkg-shlibdeps reads the libraries the two programs link against (Qt 6 Core, Gui, Widgets,
# PrintSupport, Multimedia and the C++ runtime) and names their Debian packages with the versions this
# build needs. What is loaded at run time without being linked has to be named here: Qt Multimedia plays
# the spoken help through GStreamer, whose WAV reader and audio sinks are in the base and good plugins.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
# The Wayland platform plugin of Qt, and the other plugins a desktop may ask for.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins")

include(CPack)
