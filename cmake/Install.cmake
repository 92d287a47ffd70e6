# Installation and the Debian package. On Linux each program of the project lives with the
# theory document in a directory of its own (its Theory button looks beside the
# executable), a relative symlink in bin starts it, and a desktop entry with the emblem as
# its icon puts the demonstration in the desktop's application menu.
include(GNUInstallDirs)

set(MFP_INSTALL_PROGRAMDIR ${CMAKE_INSTALL_LIBEXECDIR}/mean-free-path)

# Installs a program of the project into the program directory with a command in bin.
# The link is relative, so it holds under any prefix and inside DESTDIR or a package;
# the program still finds its files, since Qt resolves its own directory through
# /proc/self/exe.
function(mfp_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${MFP_INSTALL_PROGRAMDIR})
  # Both folders lie under the one prefix, whichever it is.
  file(RELATIVE_PATH to_program /prefix/${CMAKE_INSTALL_BINDIR}
       /prefix/${MFP_INSTALL_PROGRAMDIR}/${target})
  set(link ${PROJECT_BINARY_DIR}/install-links/${target})
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/install-links)
  file(CREATE_LINK ${to_program} ${link} SYMBOLIC)
  install(FILES ${link} DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

foreach(program mean-free-path mean-free-path-lab)
  if(TARGET ${program})
    mfp_install_program(${program})
  endif()
endforeach()

install(FILES ${MFP_THEORY_PDF} DESTINATION ${MFP_INSTALL_PROGRAMDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/mean-free-path.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Configures a text from its template and compresses it without a name or a time stamp, so that
# the same text gives the same bytes; the target builds it with everything.
function(mfp_configure_compressed target template output what)
  configure_file(${template} ${output} @ONLY)
  add_custom_command(OUTPUT ${output}.gz
                     COMMAND ${MFP_GZIP} -9nkf ${output}
                     DEPENDS ${output}
                     COMMENT "Compressing ${what}"
                     VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output}.gz)
endfunction()
find_program(MFP_GZIP gzip REQUIRED)

# The copyright file and the changelog, where Debian's policy puts a package's documents.
set(MFP_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/mean-free-path)
# The package's revision: its version is PROJECT_VERSION-revision, a packaging of the project's
# release, whose changelog Debian names changelog.Debian.
set(MFP_DEBIAN_REVISION 1)
set(MFP_CHANGELOG ${PROJECT_BINARY_DIR}/packaging/changelog.Debian)
mfp_configure_compressed(mfp_changelog ${PROJECT_SOURCE_DIR}/packaging/changelog.in
                         ${MFP_CHANGELOG} "the Debian changelog")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${MFP_CHANGELOG}.gz
        DESTINATION ${MFP_INSTALL_DOCDIR})

# The manual pages, with the project's version, compressed as the changelog is.
foreach(program mean-free-path mean-free-path-lab)
  if(TARGET ${program})
    set(manual ${PROJECT_BINARY_DIR}/packaging/${program}.1)
    mfp_configure_compressed(${program}_manual ${PROJECT_SOURCE_DIR}/docs/${program}.1.in
                             ${manual} "the manual page of ${program}")
    install(FILES ${manual}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()

# The emblem is 200 x 200, a size the hicolor theme has no folder for; pixmaps takes
# any size.
set(MFP_EMBLEM ${PROJECT_SOURCE_DIR}/resources/images/kest.png)
if(EXISTS ${MFP_EMBLEM})
  install(FILES ${MFP_EMBLEM} DESTINATION ${CMAKE_INSTALL_DATADIR}/pixmaps
          RENAME mean-free-path.png)
endif()

# cpack, like cmake --install, packs what was built and builds nothing itself; without
# this, its preinstall step walks every target of the tree first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mean-free-path)
set(CPACK_PACKAGE_VENDOR "Mean free path developers")
set(CPACK_PACKAGE_CONTACT "Mean free path developers <developers@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Red and blue hard discs collide in a box; one tracked disc of each species
draws its trajectory, and a live graph of its free path settles at the
kinetic-theory forecast. The program and its theory document are in Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${MFP_DEBIAN_REVISION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# dpkg-shlibdeps finds the linked Qt libraries but not the platform plugins, which are
# loaded at run time; some releases ship the xcb one in qt6-qpa-plugins. The Theory button
# opens the document through xdg-open and does nothing without it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "evince | pdf-viewer, fonts-dejavu-core, libgl1-mesa-dri")
include(CPack)
