# Run as a script: cmake -DINPUT=file -DOUTPUT=file.cpp -DNAME=kName -P embed_asset.cmake
# Writes a C++ source that defines `extern const std::string_view NAME` holding the bytes of INPUT.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n"
       bytes "${bytes}")
get_filename_component(source "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp"
  "// Made from ${source} at build time.\n"
  "#include \"html/site_assets.h\"\n\n"
  "namespace quillmere {\n\nnamespace {\nconstexpr char kBytes[] = {\n${bytes}0};\n} // namespace\n\n"
  "extern const std::string_view ${NAME}{kBytes, sizeof kBytes - 1};\n\n} // namespace quillmere\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
