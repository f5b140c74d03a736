# Extracts every player-visible text of the sources (the programs, the
# launcher and the metainfo) into OUTPUT (a .pot) with xgettext. Called with
# XGETTEXT, MSGCAT, SOURCE_DIR, OUTPUT. Plain texts are found by text::tr,
# text::mark, the rule books' say and ui's translated; the words a player
# types by text::word (context "typed") and the forms the texts name them in
# by text::forms (context "forms"); the terminal's commands and answers
# by text::command and text::answer (contexts "command" and "answer").
# xgettext has no keyword with a fixed context, so those passes get theirs
# added here.
set(folders state world actions game ui terminal)
set(sources "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  list(SORT found)
  list(APPEND sources ${found})
endforeach()
# The browser's core and page texts: web/ itself only, not its npm tools.
file(GLOB found RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/web/*.h" "${SOURCE_DIR}/web/*.cpp")
list(SORT found)
list(APPEND sources ${found})
set(work "${OUTPUT}.parts")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
set(common --language=C++ --from-code=UTF-8 --add-location=file --add-comments=TRANSLATORS: --force-po --package-name=mrkodol)

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGV0} failed: ${error}")
  endif()
endfunction()

run("${XGETTEXT}" ${common} -k -ktr:1,1t -ktr:1c,2,2t -kmark:1 -ksay:1 -ktranslated:1 -o "${work}/plain.pot" ${sources})
set(parts "${work}/plain.pot")
foreach(pass "word;typed" "forms;forms" "command;command" "answer;answer")
  list(GET pass 0 keyword)
  list(GET pass 1 context)
  run("${XGETTEXT}" ${common} --omit-header -k -k${keyword}:1 -o "${work}/${context}.pot" ${sources})
  file(READ "${work}/${context}.pot" pot)
  string(REGEX REPLACE "(^|\n)msgid " "\\1msgctxt \"${context}\"\nmsgid " pot "${pot}")
  file(WRITE "${work}/${context}.pot" "${pot}")
  list(APPEND parts "${work}/${context}.pot")
endforeach()
# The launcher and the AppStream metainfo, by xgettext's own rules for them.
run("${XGETTEXT}" --add-location=file --omit-header -o "${work}/packaging.pot"
    packaging/io.github.mrkodol.Mrkodol.desktop.in packaging/io.github.mrkodol.Mrkodol.metainfo.xml.in)
list(APPEND parts "${work}/packaging.pot")
run("${MSGCAT}" --use-first --add-location=file -o "${work}/all.pot" ${parts})

# The creation date would change the file at every extraction.
file(READ "${work}/all.pot" pot)
string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"\n" "" pot "${pot}")
file(WRITE "${OUTPUT}" "${pot}")
file(REMOVE_RECURSE "${work}")
