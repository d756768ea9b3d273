# Desktop integration and the Debian package: where `cmake --install` puts the program, its
# desktop entry, icons, AppStream metainfo, manual page and Debian changelog, and how CPack turns
# that tree into a .deb.
include(GNUInstallDirs)

set(PLANETARY_DATA_DIR "${PROJECT_SOURCE_DIR}/data")

# A distributor puts a real address here; the .invalid domain marks the default as a placeholder.
set(PLANETARY_MAINTAINER "The Planetary Gearbox developers <maintainer@planetary.invalid>"
    CACHE STRING "Maintainer field of the Debian package (\"Name <address>\")")
# Build trees configured before the field had an address keep the bare name, which Debian rejects.
if(PLANETARY_MAINTAINER STREQUAL "The Planetary Gearbox developers")
  set_property(CACHE PLANETARY_MAINTAINER PROPERTY VALUE
               "The Planetary Gearbox developers <maintainer@planetary.invalid>")
endif()
# AppStream asks for a reverse domain name of the publisher (such as org.example.planetary), which
# only a distributor owning a domain can give; the default is the desktop file's name.
set(PLANETARY_APPSTREAM_ID "planetary" CACHE STRING "AppStream component id of the metainfo")

# The program links only system libraries; the $ORIGIN search path that Qt sets up is for bundled ones.
set_target_properties(planetary PROPERTIES INSTALL_RPATH "")
install(TARGETS planetary RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${PLANETARY_DATA_DIR}/planetary.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
# The design files' MIME type; shared-mime-info's trigger updates the database on install.
install(FILES "${PLANETARY_DATA_DIR}/planetary-mime.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages"
        RENAME planetary.xml)
configure_file("${PLANETARY_DATA_DIR}/planetary.metainfo.xml.in"
               "${PROJECT_BINARY_DIR}/data/${PLANETARY_APPSTREAM_ID}.metainfo.xml" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/data/${PLANETARY_APPSTREAM_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
# The PNG sizes are rendered from the SVG once and committed (data/render-icons.sh): no rasterizer at build time.
install(DIRECTORY "${PLANETARY_DATA_DIR}/icons/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION "${CMAKE_INSTALL_DOCDIR}" RENAME copyright)

# Debian policy wants manual pages and changelogs compressed with gzip -9; -n leaves the name and
# time stamp out of the header, so that equal sources give equal packages.
find_program(PLANETARY_GZIP gzip REQUIRED)
set(planetary_gzipped "")
foreach(doc planetary.1 changelog.Debian)
  set(copy "${PROJECT_BINARY_DIR}/data/gz/${doc}")
  add_custom_command(
    OUTPUT "${copy}.gz"
    COMMAND "${CMAKE_COMMAND}" -E copy "${PLANETARY_DATA_DIR}/${doc}" "${copy}"
    COMMAND "${PLANETARY_GZIP}" -9nf "${copy}"
    DEPENDS "${PLANETARY_DATA_DIR}/${doc}"
    COMMENT "Compressing ${doc}"
    VERBATIM)
  list(APPEND planetary_gzipped "${copy}.gz")
endforeach()
add_custom_target(planetary_docs ALL DEPENDS ${planetary_gzipped})
install(FILES "${PROJECT_BINARY_DIR}/data/gz/planetary.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${PROJECT_BINARY_DIR}/data/gz/changelog.Debian.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "planetary")
set(CPACK_PACKAGE_VENDOR "The Planetary Gearbox developers")
set(CPACK_PACKAGE_CONTACT "${PLANETARY_MAINTAINER}")
# Debian's synopsis does not repeat the package name, which the project description starts with.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Engineering calculator for simple planetary gearboxes")
# Debian wants the lines of the long description within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop engineering calculator for a simple planetary gearbox: sun gear 1,
ring gear 2 and carrier U with K satellites. It transforms and splits power,
rotation speed and torque among the three members, searches tooth numbers and
profile-shift coefficients for a chosen ratio, checks every gear set found
(contact ratios, undercut, pointed teeth, internal-mesh limits), draws the
selected set to scale and rates it on a data sheet after ISO 6336 (contact and
root stresses and safeties). Designs are saved to and opened from files.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
# The packaging revision: the package's version is upstream-revision, and its history is the
# Debian changelog (data/changelog.Debian, whose first entry names this version).
set(CPACK_DEBIAN_PACKAGE_RELEASE "1")
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# dpkg-shlibdeps derives Depends from the libraries the program links (the Qt 6 runtime among them).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
