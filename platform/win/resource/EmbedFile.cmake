# cmake -DIN=file -DOUT=file.cpp -DORIGIN=name -DLAYER=Program|Platform -P EmbedFile.cmake
file(READ ${IN} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)"
       "\\1\n" bytes "${bytes}")
file(WRITE ${OUT}.tmp
"// Generated from ${ORIGIN}; edit that file instead.
#include \"platform/win/resource/ResourceRegistry.h\"

namespace {
const unsigned char kText[] = {
${bytes}0x00};
[[maybe_unused]] const bool kRegistered = win::res::RegisterEmbeddedResources(
    reinterpret_cast<const char*>(kText), \"${ORIGIN}\", win::res::Layer::${LAYER});
}  // namespace
")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
