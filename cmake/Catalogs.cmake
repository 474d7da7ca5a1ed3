# The languages' catalogs: each po/<lang>.po compiled by msgfmt --check (a broken catalog fails
# the build) into <build>/locale/<lang>/LC_MESSAGES/tavorin.mo, where the game started from its
# build folder finds it, and installed to <datadir>/locale.
find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED)
set(TAVORIN_LANGUAGES ja en de fr es it pt_BR nl pl ru tr zh_CN ko ar)
set(TAVORIN_BUILD_LOCALEDIR ${CMAKE_BINARY_DIR}/locale)
set(TAVORIN_CATALOGS)
foreach(lang ${TAVORIN_LANGUAGES})
  set(mo ${TAVORIN_BUILD_LOCALEDIR}/${lang}/LC_MESSAGES/tavorin.mo)
  add_custom_command(
    OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TAVORIN_BUILD_LOCALEDIR}/${lang}/LC_MESSAGES
    COMMAND ${MSGFMT_EXECUTABLE} --check -o ${mo} ${CMAKE_SOURCE_DIR}/po/${lang}.po
    DEPENDS ${CMAKE_SOURCE_DIR}/po/${lang}.po
    COMMENT "Compiling the ${lang} catalog"
    VERBATIM)
  list(APPEND TAVORIN_CATALOGS ${mo})
  if(NOT TAVORIN_SANITIZE)
    install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${lang}/LC_MESSAGES)
  endif()
endforeach()
add_custom_target(tavorin_catalogs ALL DEPENDS ${TAVORIN_CATALOGS})
