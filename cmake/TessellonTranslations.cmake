# The windows' translations: translations/tessellon_<code>.ts, kept in the
# repository and edited with Qt Linguist, become .qm files compiled into the
# program's resources (":/i18n/tessellon_<code>.qm", loaded by app/language).
#
#   tessellon_translations(<out_var>)
#       sets <out_var> to the generated source that holds them; add it to a
#       target and call Q_INIT_RESOURCE(translations) once.
#
# lupdate and lrelease are host tools (Debian's qttools5-dev-tools): a Windows
# cross-build uses the host's, as the .qm files are the same for every target.

set(TESSELLON_TS_LANGUAGES de es fr pt_BR ru zh_CN ja ko)
set(TESSELLON_TS_DIR "${PROJECT_SOURCE_DIR}/translations")
# The folders whose texts the windows show.
set(TESSELLON_TS_SOURCES src/app src/prune src/preview src/world src/shell src/main)

find_program(TESSELLON_LRELEASE NAMES lrelease HINTS /usr/lib/qt5/bin /usr/lib/x86_64-linux-gnu/qt5/bin
             NO_CMAKE_FIND_ROOT_PATH)
find_program(TESSELLON_LUPDATE NAMES lupdate HINTS /usr/lib/qt5/bin /usr/lib/x86_64-linux-gnu/qt5/bin
             NO_CMAKE_FIND_ROOT_PATH)
if(NOT TESSELLON_LRELEASE)
  message(FATAL_ERROR "lrelease not found: install qttools5-dev-tools (tools/deps.sh)")
endif()

function(tessellon_translations out_var)
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/i18n")
  file(MAKE_DIRECTORY "${dir}")
  set(qm_files)
  set(qrc "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/i18n\">\n")
  foreach(code IN LISTS TESSELLON_TS_LANGUAGES)
    set(ts "${TESSELLON_TS_DIR}/tessellon_${code}.ts")
    set(qm "${dir}/tessellon_${code}.qm")
    add_custom_command(OUTPUT "${qm}"
      COMMAND "${TESSELLON_LRELEASE}" -silent "${ts}" -qm "${qm}"
      DEPENDS "${ts}" VERBATIM)
    list(APPEND qm_files "${qm}")
    string(APPEND qrc "    <file>tessellon_${code}.qm</file>\n")
  endforeach()
  string(APPEND qrc "  </qresource>\n</RCC>\n")
  file(WRITE "${dir}/translations.qrc.new" "${qrc}")
  configure_file("${dir}/translations.qrc.new" "${dir}/translations.qrc" COPYONLY)
  set(cpp "${CMAKE_CURRENT_BINARY_DIR}/qrc_translations.cpp")
  add_custom_command(OUTPUT "${cpp}"
    COMMAND Qt5::rcc --name translations --output "${cpp}" "${dir}/translations.qrc"
    DEPENDS ${qm_files} "${dir}/translations.qrc"
    WORKING_DIRECTORY "${dir}" VERBATIM)
  set_source_files_properties("${cpp}" PROPERTIES GENERATED TRUE SKIP_AUTOMOC TRUE SKIP_AUTOUIC TRUE)
  set(${out_var} "${cpp}" PARENT_SCOPE)
endfunction()

# Reads the sources into the .ts files again: new texts come in unfinished,
# texts gone from the source go. The same as tools/translations.sh update.
if(TESSELLON_LUPDATE)
  set(_ts_files)
  foreach(code IN LISTS TESSELLON_TS_LANGUAGES)
    list(APPEND _ts_files "${TESSELLON_TS_DIR}/tessellon_${code}.ts")
  endforeach()
  add_custom_target(translations-update
    COMMAND "${TESSELLON_LUPDATE}" -silent -no-obsolete -locations none -I src ${TESSELLON_TS_SOURCES} -ts ${_ts_files}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" VERBATIM)
endif()
