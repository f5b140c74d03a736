# Fails when the sources and the catalogues have drifted apart: a marked text
# of the sources that po/mrkodol.pot or a language lacks (or has only fuzzy
# or untranslated), or an entry of theirs that no source uses any more.
# Called with the gettext tools, SOURCE_DIR, WORK_DIR and LANGUAGES.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(fresh "${WORK_DIR}/fresh.pot")
execute_process(COMMAND "${CMAKE_COMMAND}" -DXGETTEXT=${XGETTEXT} -DMSGCAT=${MSGCAT} -DSOURCE_DIR=${SOURCE_DIR}
                        -DOUTPUT=${fresh} -P "${SOURCE_DIR}/po/extract.cmake"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "extracting the sources' texts failed")
endif()

set(problems "")
file(READ "${fresh}" freshText)
file(READ "${SOURCE_DIR}/po/mrkodol.pot" committed)
if(NOT freshText STREQUAL committed)
  string(APPEND problems "\npo/mrkodol.pot is not what the sources give: cmake --build build --target pot")
endif()

foreach(language IN LISTS LANGUAGES)
  set(po "${SOURCE_DIR}/po/${language}.po")
  # Every text of the sources translated, none fuzzy.
  execute_process(COMMAND "${MSGCMP}" "${po}" "${fresh}" RESULT_VARIABLE result ERROR_VARIABLE missing)
  if(NOT result EQUAL 0)
    string(APPEND problems "\npo/${language}.po lacks texts of the sources:\n${missing}")
  endif()
  # Every entry still used: msgmerge keeps an unused one as obsolete.
  execute_process(COMMAND "${MSGMERGE}" --quiet --no-fuzzy-matching -o "${WORK_DIR}/${language}.po" "${po}" "${fresh}"
                  RESULT_VARIABLE result)
  execute_process(COMMAND "${MSGATTRIB}" --only-obsolete "${WORK_DIR}/${language}.po"
                  OUTPUT_VARIABLE unused RESULT_VARIABLE result2)
  if(NOT result EQUAL 0 OR NOT result2 EQUAL 0)
    string(APPEND problems "\npo/${language}.po could not be merged with the sources' texts")
  elseif(unused MATCHES "#~ msgid")
    string(APPEND problems "\npo/${language}.po holds texts no source uses:\n${unused}")
  endif()
endforeach()

if(problems)
  message(FATAL_ERROR "The catalogues are out of step with the sources:${problems}")
endif()
message(STATUS "po/mrkodol.pot and ${LANGUAGES} are in step with the sources")
