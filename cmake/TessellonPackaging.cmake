# What an installation holds, and the Debian package CPack makes of it
# (cmake --build <build> --target package, or tools/package.sh, which also
# makes the Windows packages). Linux only: the Windows zip and installer are
# put together by tools/package.sh from the cross-build.
#
# Installed layout (prefix /usr in the package):
#   bin/tessellon, bin/tessellon-trim, bin/tessellon-db
#   share/tessellon/about.txt, built-blocks.txt   read by the installed program
#   share/applications, share/metainfo, share/icons/hicolor/<n>x<n>/apps
#   share/man/man1, share/bash-completion/completions/tessellon-trim
#   share/doc/tessellon/copyright, changelog.gz, README.md
include(GNUInstallDirs)

set(_pkg ${PROJECT_SOURCE_DIR}/packaging)
set(_pkg_out ${CMAKE_BINARY_DIR}/packaging)
set(TESSELLON_APP_ID org.tessellon.Tessellon)
# Folders made by the install are 0755 whatever the umask; Debian wants no
# group-writable folder in a package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(_programs tessellon-trim tessellon-db)
if(TARGET tessellon)
  list(PREPEND _programs tessellon)
endif()
install(TARGETS ${_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/about.txt ${PROJECT_SOURCE_DIR}/data/built-blocks.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/tessellon)

# The texts that name the version get it from the project's, like the programs.
set(VERSION ${PROJECT_VERSION})
configure_file(${_pkg}/linux/${TESSELLON_APP_ID}.metainfo.xml ${_pkg_out}/${TESSELLON_APP_ID}.metainfo.xml @ONLY)
configure_file(${_pkg}/linux/changelog ${_pkg_out}/changelog @ONLY)
set(_gzipped ${_pkg_out}/changelog.gz)
foreach(page tessellon tessellon-trim tessellon-db)
  configure_file(${_pkg}/man/${page}.1 ${_pkg_out}/${page}.1 @ONLY)
  list(APPEND _gzipped ${_pkg_out}/${page}.1.gz)
endforeach()
# Manual pages and the changelog go compressed, as Debian wants them; -n keeps
# the name and time out, so the package is the same from one build to the next.
find_program(TESSELLON_GZIP gzip REQUIRED)
foreach(gz ${_gzipped})
  string(REGEX REPLACE "\\.gz$" "" plain ${gz})
  add_custom_command(OUTPUT ${gz} COMMAND ${TESSELLON_GZIP} -9nkf ${plain} DEPENDS ${plain} VERBATIM)
endforeach()
add_custom_target(tessellon_package_texts ALL DEPENDS ${_gzipped})

install(FILES ${_pkg}/linux/${TESSELLON_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_pkg_out}/${TESSELLON_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/hicolor/${size}x${size}/tessellon.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${_pkg_out}/tessellon.1.gz ${_pkg_out}/tessellon-trim.1.gz ${_pkg_out}/tessellon-db.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${_pkg}/linux/tessellon-trim.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tessellon-trim)
install(FILES ${_pkg}/linux/copyright ${_pkg_out}/changelog.gz ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tessellon)  # the package's name, not the project's

# lintian (tools/check-package.sh) finds no error and no warning. What it says
# with --info --pedantic, left as it is:
#   binary-has-unneeded-section .comment: the compiler's version note; CPack's
#     strip keeps it, and it costs a few bytes.
#   package-contains-documentation-outside-usr-share-doc: about.txt and
#     built-blocks.txt in /usr/share/tessellon are the program's data (the about
#     box's text; the list --built-blocks starts from), read from there.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessellon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trims Minecraft Bedrock Edition worlds to the areas you keep")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # tessellon_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tessellon developers <tessellon@users.noreply.github.com>")
# A tool for a game's files, not a game ("games" is for packages holding one).
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The summary above is the first line; CPack puts it there.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A world that has been played for years holds terrain far away from anywhere
people build or play, which makes saves, backups and servers slow. Tessellon
deletes what lies outside the areas kept in each dimension (chunks, chunk
digests, orphaned entities and portal records), can back the world up first
and compact its database afterwards.
.
The package holds the window program tessellon, the command-line trimmer
tessellon-trim for servers and scripts, and the database inspector
tessellon-db.")
# The libraries the programs link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows ask for DejaVu for numbers and names; Qt's own button and dialog
# texts in the shipped languages come from qttranslations5-l10n, and the Chinese,
# Japanese and Korean letters from WenQuanYi Micro Hei.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qttranslations5-l10n, fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
