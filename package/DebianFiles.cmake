# Run by CPack on the staged tree before it is packed: Debian wants the
# manual pages compressed, the copyright and changelog beside them, and no
# compiler's signature in the stripped programs.
set(usr ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${usr}/share/doc/tarvel)
file(COPY ${CPACK_TARVEL_DEBIAN_DIR}/copyright ${CPACK_TARVEL_DEBIAN_DIR}/changelog DESTINATION ${doc})
execute_process(COMMAND strip --remove-section=.comment ${usr}/games/tarvel ${usr}/lib/tarvel/plugins/tarvel-audio.so
  COMMAND_ERROR_IS_FATAL ANY)
file(GLOB pages ${usr}/share/man/man*/*)
# -n leaves out the name and time, so the same sources give the same bytes.
execute_process(COMMAND gzip -9nf ${pages} ${doc}/changelog COMMAND_ERROR_IS_FATAL ANY)
# The folders are made under the builder's umask: give everything the
# modes Debian expects, 755 for folders and programs, 644 for the rest.
execute_process(COMMAND chmod -R u=rwX,go=rX ${CPACK_TEMPORARY_DIRECTORY} COMMAND_ERROR_IS_FATAL ANY)
