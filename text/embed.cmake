# Writes OUTPUT, a C++ source holding each compiled catalogue (.mo) of
# LANGUAGES, found as MO_DIR/LL.mo, as bytes: the core reads its texts with no
# gettext runtime, the same on the desktop and under em++.
set(body "")
set(list "")
foreach(language IN LISTS LANGUAGES)
  file(READ "${MO_DIR}/${language}.mo" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){24})" "\\1\n    " bytes "${bytes}")
  string(APPEND body "const unsigned char k_${language}[] = {\n    ${bytes}\n};\n")
  string(APPEND list "    {\"${language}\", k_${language}},\n")
endforeach()
set(all "const Catalogue kAll[] = {\n${list}};\n")
set(result "kAll")
if(NOT list)
  set(all "")
  set(result "{}")
endif()
file(WRITE "${OUTPUT}" "// Generated from po/*.po by text/embed.cmake; do not edit.
#include \"text/Catalogues.h\"

namespace text::detail {

namespace {
${body}${all}
}  // namespace

std::span<const Catalogue> catalogues() { return ${result}; }

}  // namespace text::detail
")
