# The Debian package (scripts/package.sh): the installed tree, with Depends from the
# shared libraries the programs link, plus the office that lays the pages out and the
# fonts the pages need.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME paginox)
set(CPACK_PACKAGE_VENDOR "The Paginox maintainers")
set(CPACK_PACKAGE_CONTACT "The Paginox maintainers <maintainers@paginox.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn word-processor documents into page images")
set(CPACK_PACKAGE_DESCRIPTION
  "Paginox turns Word documents (.doc, .docx, .docm, .dot, .dotx, .dotm) into\n\
image files, one per page, in JPEG, PNG or BMP. Gather documents in a\n\
checklist, pick a format, and every checked document becomes page images in an\n\
output folder. LibreOffice lays the pages out, in the background and without\n\
network access.\n\
\n\
The package holds the desktop program, paginox, and its command-line front end\n\
for batches, paginox-convert.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://paginox.example.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libreoffice-writer, fonts-crosextra-carlito, fonts-crosextra-caladea, fonts-liberation, fonts-wqy-microhei")
# Output folders and the manual open in the desktop's own programs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
