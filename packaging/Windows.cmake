# On Windows each program carries the icon and its version information as resources (windres); the icon
# file is made from the same PNGs as the Linux icons, so it never drifts from the drawing.
enable_language(RC)
find_program(ICOTOOL icotool REQUIRED)
set(icon_ico ${CMAKE_CURRENT_BINARY_DIR}/tithebook.ico)
set(ico_sources)
foreach(size 16 24 32 48 64 128)
  list(APPEND ico_sources ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/${TITHEBOOK_APP_ID}.png)
endforeach()
# The largest size is kept as PNG inside the icon, as Windows expects for 256 pixels.
set(ico_large ${CMAKE_CURRENT_BINARY_DIR}/icons/256/${TITHEBOOK_APP_ID}.png)
add_custom_command(OUTPUT ${icon_ico}
  COMMAND ${ICOTOOL} --create --output=${icon_ico} ${ico_sources} --raw=${ico_large}
  DEPENDS ${ico_sources} ${ico_large}
  COMMENT "Making the Windows icon")

function(tithebook_windows_resources target description)
  set(program ${target})
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${packaging_dir}/windows/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${icon_ico})
endfunction()
tithebook_windows_resources(tithebook "Tithebook, book-keeping for a parish")
tithebook_windows_resources(tithebook-setup "Tithebook set-up: data source, database file, demo parish")
