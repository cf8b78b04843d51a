# Run by CPack on the staged tree before it is packed: Debian wants the
# manual pages compressed, and the copyright and changelog beside them.
set(usr ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${usr}/share/doc/tarvel)
file(COPY ${CPACK_TARVEL_DEBIAN_DIR}/copyright ${CPACK_TARVEL_DEBIAN_DIR}/changelog DESTINATION ${doc})
file(GLOB pages ${usr}/share/man/man*/*)
# -n leaves out the name and time, so the same sources give the same bytes.
execute_process(COMMAND gzip -9nf ${pages} ${doc}/changelog COMMAND_ERROR_IS_FATAL ANY)
# The folders are made under the builder's umask: give everything the
# modes Debian expects, 755 for folders and programs, 644 for the rest.
execute_process(COMMAND chmod -R u=rwX,go=rX ${CPACK_TEMPORARY_DIRECTORY} COMMAND_ERROR_IS_FATAL ANY)
