# The Debian package of the native program, made by CPack (scripts/package.sh
# runs it): the binary, its desktop entry and icons (installed by their own
# folders), a man page, the copyright note and a changelog.
set(TARNIK_PACKAGE_MAINTAINER "Tarnik maintainers <maintainers@tarnik.example>" CACHE STRING
    "Maintainer named in the Debian package")
string(TIMESTAMP TARNIK_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)

set(package_dir ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog ${package_dir}/changelog @ONLY)
find_program(GZIP_PROGRAM gzip REQUIRED)
# gzip -n: no name or time stamp, so that the package is reproducible.
add_custom_command(
  OUTPUT ${package_dir}/tarnik.1.gz ${package_dir}/changelog.gz
  COMMAND ${GZIP_PROGRAM} -9nc ${CMAKE_SOURCE_DIR}/packaging/tarnik.1 > ${package_dir}/tarnik.1.gz
  COMMAND ${GZIP_PROGRAM} -9nc ${package_dir}/changelog > ${package_dir}/changelog.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/tarnik.1 ${package_dir}/changelog
  VERBATIM)
add_custom_target(tarnik_package_docs ALL DEPENDS ${package_dir}/tarnik.1.gz ${package_dir}/changelog.gz)
install(FILES ${package_dir}/tarnik.1.gz DESTINATION share/man/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${package_dir}/changelog.gz DESTINATION share/doc/tarnik)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT ${TARNIK_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TARNIK_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Maidenhead locator, distance and bearing, with GPS input")
set(CPACK_PACKAGE_DESCRIPTION "A small tool for radio amateurs: one window converts a station's position
between degrees, minutes and seconds and the six-character Maidenhead
locator, and shows the great-circle distance and the bearing to another
station. The own position can come from a GPS receiver sending NMEA 0183
over a serial port. English and Russian.")
include(CPack)
