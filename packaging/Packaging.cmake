# What a Linux desktop needs to list and start the program, and the Debian package that carries it.
# Included from the top level: the window icon is built into the tithebook target defined there.

set(TITHEBOOK_APP_ID ie.quillmont.Tithebook)
set(packaging_dir ${CMAKE_CURRENT_LIST_DIR})
set(icon_svg ${packaging_dir}/tithebook.svg)
target_compile_definitions(tithebook PRIVATE TITHEBOOK_APP_ID="${TITHEBOOK_APP_ID}")

# The PNG icons are rendered from the one SVG, so they never drift from it.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_pngs)
foreach(size 16 22 24 32 48 64 128 256 512)
  set(png_dir ${CMAKE_CURRENT_BINARY_DIR}/icons/${size})
  set(png ${png_dir}/${TITHEBOOK_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${icon_svg}
    DEPENDS ${icon_svg}
    COMMENT "Rendering the ${size}x${size} icon")
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
qt_add_resources(tithebook windowicon PREFIX /icons BASE ${CMAKE_CURRENT_BINARY_DIR}/icons FILES ${icon_pngs})

# A Windows build carries its icon in its resources and ships through its own installer.
if(WIN32)
  include(${packaging_dir}/Windows.cmake)
  return()
endif()

configure_file(${packaging_dir}/${TITHEBOOK_APP_ID}.metainfo.xml.in ${TITHEBOOK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TITHEBOOK_APP_ID}.svg)
install(FILES ${packaging_dir}/${TITHEBOOK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TITHEBOOK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The licence, the README, the changelog made from the version and the manual pages, where a
# Debian system looks for them. Manual pages and the changelog are compressed as Debian's are
# (gzip -9n: no name or time stamp, so every build gives the same bytes).
if(UNIX)
  set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/tithebook)
  execute_process(COMMAND date -u -R -d "${TITHEBOOK_RELEASE_DATE} 12:00:00"
                  OUTPUT_VARIABLE TITHEBOOK_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(compressed)
  foreach(page tithebook.1 tithebook-setup.1)
    configure_file(${packaging_dir}/man/${page} man/${page} @ONLY)
    list(APPEND compressed man/${page})
  endforeach()
  configure_file(${packaging_dir}/changelog.in changelog @ONLY)
  list(APPEND compressed changelog)
  set(gz_files)
  foreach(file ${compressed})
    set(gz ${CMAKE_CURRENT_BINARY_DIR}/${file}.gz)
    add_custom_command(OUTPUT ${gz}
      COMMAND gzip -9nc ${CMAKE_CURRENT_BINARY_DIR}/${file} > ${gz}
      DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${file}
      COMMENT "Compressing ${file}")
    list(APPEND gz_files ${gz})
  endforeach()
  add_custom_target(compressed_docs ALL DEPENDS ${gz_files})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/tithebook.1.gz ${CMAKE_CURRENT_BINARY_DIR}/man/tithebook-setup.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz ${packaging_dir}/copyright ${CMAKE_SOURCE_DIR}/README.md
          DESTINATION ${doc_dir})
endif()

# cpack -G DEB: the Qt libraries come from the binaries' own links (dpkg-shlibdeps); the platform plugins, the
# SQLite driver and the report fonts are loaded at run time, so they are named here.
set(CPACK_PACKAGE_NAME tithebook)
set(CPACK_PACKAGE_VENDOR "Quillmont Tithebook Software")
set(CPACK_PACKAGE_CONTACT "Quillmont Tithebook Software <support@quillmont.ie>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Book-keeping for a parish")
# Debian's control file takes lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "Keeps a parish's register of parishioners and their donation envelopes,
the year's funds and accounts, envelope entry and account transactions, and
prints check sheets, statements of donations, letters and fund reports.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.quillmont.ie")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# fonts-liberation2 gives the reports their Arial metrics and the screens a proportional sans
# (Liberation Sans) where the desktop's default font is fixed-pitch.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite, fonts-liberation2")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
include(CPack)
