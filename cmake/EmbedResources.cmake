# Writes OUTPUT: a C++ file holding every file of INPUTS ('|'-separated) as
# a byte array.
string(REPLACE "|" ";" INPUTS "${INPUTS}")
set(body "")
set(table "")
set(index 0)
foreach(input IN LISTS INPUTS)
  file(READ ${input} hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
  get_filename_component(name ${input} NAME)
  string(APPEND body "static const unsigned char kScript${index}[] = {\n${bytes}0};\n")
  string(APPEND table "  {\"${name}\", std::string_view(reinterpret_cast<const char*>(kScript${index}), ${size})},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.tmp "// Generated from the resource scripts; do not edit.
#include \"resources/embedded_resources.h\"

${body}
static const TevResourceScript kScripts[] = {
${table}};

std::span<const TevResourceScript> TevEmbeddedResourceScripts() {
  return std::span<const TevResourceScript>(kScripts, ${index});
}
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
