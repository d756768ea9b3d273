# Desktop integration and the Debian package: where `cmake --install` puts the program, its
# desktop entry, icons and AppStream metainfo, and how CPack turns that tree into a .deb.
include(GNUInstallDirs)

set(PLANETARY_DATA_DIR "${PROJECT_SOURCE_DIR}/data")

# The program links only system libraries; the $ORIGIN search path that Qt sets up is for bundled ones.
set_target_properties(planetary PROPERTIES INSTALL_RPATH "")
install(TARGETS planetary RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${PLANETARY_DATA_DIR}/planetary.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PLANETARY_DATA_DIR}/planetary.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
# The PNG sizes are rendered from the SVG once and committed (data/render-icons.sh): no rasterizer at build time.
install(DIRECTORY "${PLANETARY_DATA_DIR}/icons/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION "${CMAKE_INSTALL_DOCDIR}" RENAME copyright)

set(PLANETARY_MAINTAINER "The Planetary Gearbox developers"
    CACHE STRING "Maintainer field of the Debian package (\"Name <address>\")")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "planetary")
set(CPACK_PACKAGE_VENDOR "The Planetary Gearbox developers")
set(CPACK_PACKAGE_CONTACT "${PLANETARY_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Debian wants the lines of the long description within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop engineering calculator for a simple planetary gearbox: sun gear 1,
ring gear 2 and carrier U with K satellites. It transforms and splits power,
rotation speed and torque among the three members, searches tooth numbers and
profile-shift coefficients for a chosen ratio and draws the selected gear set
to scale.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# dpkg-shlibdeps derives Depends from the libraries the program links (the Qt 6 runtime among them).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
