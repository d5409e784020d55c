// Writes the game's icon as a PNG for the package: make_icon FILE SIZE.
#include <stb_image_write.h>

#include <cstdio>
#include <cstdlib>

#include "scenes/art/GameIcon.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icon FILE SIZE\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "make_icon: SIZE must be 16..1024, got '%s'\n", argv[2]);
        return 2;
    }
    const auto pixels = GameIcon::Rgba(size);
    if (!stbi_write_png(argv[1], size, size, 4, pixels.data(), size * 4)) {
        std::fprintf(stderr, "make_icon: cannot write '%s'\n", argv[1]);
        return 1;
    }
    return 0;
}
