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

# cpack -G DEB: the Qt libraries come from the binaries' own links (dpkg-shlibdeps); the platform plugins, the
# SQLite driver and the report fonts are loaded at run time, so they are named here.
set(CPACK_PACKAGE_NAME tithebook)
set(CPACK_PACKAGE_VENDOR "Quillmont Tithebook Software")
set(CPACK_PACKAGE_CONTACT "Quillmont Tithebook Software <support@quillmont.ie>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Book-keeping for a parish")
set(CPACK_PACKAGE_DESCRIPTION "Keeps a parish's register of parishioners and their donation envelopes, \
the year's funds and accounts, envelope entry, account transactions, check sheets and statements of donations.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.quillmont.ie")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite, fonts-liberation2")
include(CPack)
