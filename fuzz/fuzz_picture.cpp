// Picture files: the header check and the decoder the game uses for BMP, JPEG and PNG.
#include <SDL.h>

#include "platform/image_files.h"
#include "platform/picture_header.h"
#include "fuzz_support.h"

using namespace ironfield;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Surface picture;
    int number = 0;
    std::string text;
    if (DecodeImage(bytes, picture, number, text)) {
        FUZZ_CHECK(picture.width >= 1 && picture.height >= 1);
        FUZZ_CHECK(picture.width <= kMaxPictureSide && picture.height <= kMaxPictureSide);
        FUZZ_CHECK(picture.pixels.size() == size_t(picture.width) * size_t(picture.height));
    } else {
        FUZZ_CHECK(number != 0 && picture.Empty());
    }
    return 0;
}
