# Where `cmake --install` puts the programs and what the desktop needs to offer them.
# The installed programs find everything from where they are: the office at its
# system path, the manual in share/doc/paginox next to their bin/.
include(GNUInstallDirs)

set(PAGINOX_APP_ID org.example.paginox)
set(PAGINOX_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/paginox)
set(dist ${PROJECT_SOURCE_DIR}/dist)

set(programs paginox-convert)
set(manual_pages paginox-convert)
if(PAGINOX_BUILD_GUI)
  list(APPEND programs paginox)
  list(APPEND manual_pages paginox)
  install(FILES ${dist}/${PAGINOX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
  install(FILES ${dist}/${PAGINOX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
  foreach(size 16 32 48 256)
    install(FILES ${PROJECT_SOURCE_DIR}/src/app/resources/paginox-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps
      RENAME ${PAGINOX_APP_ID}.png)
  endforeach()
endif()

set_target_properties(${programs} PROPERTIES INSTALL_RPATH ${LO_PROGRAM_DIR})
install(TARGETS ${programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual pages and the changelog go compressed, without a time stamp, as Debian wants them.
find_program(GZIP gzip REQUIRED)
set(compressed)
foreach(source IN ITEMS ${manual_pages} changelog)
  if(source STREQUAL "changelog")
    set(input ${dist}/changelog)
    set(output ${CMAKE_BINARY_DIR}/dist/changelog.gz)
  else()
    set(input ${PROJECT_SOURCE_DIR}/docs/man/${source}.1)
    set(output ${CMAKE_BINARY_DIR}/dist/${source}.1.gz)
  endif()
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "\"$0\" -9 -n -c \"$1\" > \"$2\"" ${GZIP} ${input} ${output}
    DEPENDS ${input}
    VERBATIM)
  list(APPEND compressed ${output})
endforeach()
add_custom_target(paginox_compressed_docs ALL DEPENDS ${compressed})
foreach(page IN LISTS manual_pages)
  install(FILES ${CMAKE_BINARY_DIR}/dist/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/docs/paginox.html ${dist}/copyright ${CMAKE_BINARY_DIR}/dist/changelog.gz
  DESTINATION ${PAGINOX_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${PAGINOX_DOC_DIR})
install(FILES ${dist}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
  RENAME paginox)
