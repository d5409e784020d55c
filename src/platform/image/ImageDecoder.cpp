/*
 * Recognises PNG or JPEG data by its leading bytes and decodes it to tightly packed RGBA.
 * DecodeImage checks the byte count, picks a decoder from the signature and returns the image only
 * if that decoder succeeded. Both decoders read the header, pass its dimensions through
 * SizeAllowed and only then allocate pixels. Failures go through Fail, which fills the optional
 * error text.
 */
#include "platform/image/ImageDecoder.h"

#include <png.h>
#include <turbojpeg.h>

#include <csetjmp>
#include <cstring>
#include <memory>

namespace eng {

namespace {

// Returns false every time, so a caller can report and leave in one statement; a null `error` just
// drops the text.
bool Fail(std::string* error, std::string what) {
    if (error) *error = std::move(what);
    return false;
}

bool SizeAllowed(int width, int height, const ImageLimits& limits, std::string* error) {
    if (width <= 0 || height <= 0) return Fail(error, "the image has no pixels");
    if (width > limits.maxWidth || height > limits.maxHeight)
        return Fail(error, std::to_string(width) + " x " + std::to_string(height) +
                               " pixels is over the " + std::to_string(limits.maxWidth) + " x " +
                               std::to_string(limits.maxHeight) + " limit");
    return true;
}

// --- PNG ---------------------------------------------------------------------------------------

struct PngSource {
    // `offset` never passes the end of `bytes`, which PngRead relies on for its subtraction.
    std::span<const std::byte> bytes;
    std::size_t offset = 0;
};

struct PngErrorState {
    std::jmp_buf jump;
    char message[160] = {};
};

void PngRead(png_structp png, png_bytep out, png_size_t count) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    // Comparing with the remainder avoids overflow in offset + count. With 100 bytes, offset 90
    // and a request for 16, only 10 remain, so png_error jumps out and the copy is not reached.
    if (src->bytes.size() - src->offset < count) png_error(png, "truncated PNG data");
    std::memcpy(out, src->bytes.data() + src->offset, count);
    src->offset += count;
}

// libpng requires that its error handler does not return, hence the longjmp. The text is copied
// into the state first, cut to 159 characters if longer, so it is still there after the jump.
void PngError(png_structp png, png_const_charp message) {
    auto* state = static_cast<PngErrorState*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof state->message, "%s", message);
    std::longjmp(state->jump, 1);
}

// An empty handler keeps libpng from printing warnings to stderr, which it does when given none.
void PngWarning(png_structp, png_const_charp) {}

// Everything libpng touches between setjmp and longjmp lives outside this function's frame
// (the pixels vector is owned by the caller), so the jump skips no destructor that matters.
bool DecodePng(std::span<const std::byte> bytes, const ImageLimits& limits, DecodedImage* out,
               std::string* error) {
    PngErrorState state;
    PngSource src{bytes};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, PngError, PngWarning);
    if (!png) return Fail(error, "out of memory for the PNG decoder");
    png_infop info = png_create_info_struct(png);
    std::vector<png_bytep> rows;
    // Errors raised by the libpng calls below come back here as a nonzero setjmp result. The read
    // struct is then freed, along with the info struct if it was created.
    if (!info || setjmp(state.jump)) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return Fail(error, std::string("damaged PNG: ") + state.message);
    }
    png_set_read_fn(png, &src, PngRead);
    png_read_info(png, info);
    int width = static_cast<int>(png_get_image_width(png, info));
    int height = static_cast<int>(png_get_image_height(png, info));
    // This runs before the pixel buffer is sized; with the default limits that buffer is at most
    // 1024 * 1024 * 4 = 4194304 bytes.
    if (!SizeAllowed(width, height, limits, error)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // These conversions bring palette, gray, low-bit and 16-bit images to 8-bit RGBA, adding
    // opaque alpha where there is none. The row pointers below assume exactly 4 bytes per pixel.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Makes the conversions take effect, so it must follow all of them and precede the row reads.
    png_read_update_info(png, info);
    out->width = width;
    out->height = height;
    out->rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    // One pointer per row into the single buffer: at width 3, row 2 starts at byte 2 * 3 * 4 = 24.
    rows.resize(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<std::size_t>(y)] =
            out->rgba.data() + static_cast<std::size_t>(y) * width * 4;
    png_read_image(png, rows.data());
    // Reads the chunks after the pixels, so a file cut off before its end marker still fails.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// --- JPEG --------------------------------------------------------------------------------------

struct TjCloser {
    void operator()(void* h) const { tjDestroy(h); }
};

bool DecodeJpeg(std::span<const std::byte> bytes, const ImageLimits& limits, DecodedImage* out,
                std::string* error) {
    // The handle is released on each return path, after the error text has been copied out of it.
    std::unique_ptr<void, TjCloser> tj(tjInitDecompress());
    if (!tj) return Fail(error, "out of memory for the JPEG decoder");
    auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    int width = 0, height = 0, subsamp = 0, colorspace = 0;
    if (tjDecompressHeader3(tj.get(), data, static_cast<unsigned long>(bytes.size()), &width,
                            &height, &subsamp, &colorspace) != 0)
        return Fail(error, std::string("damaged JPEG header: ") + tjGetErrorStr2(tj.get()));
    if (!SizeAllowed(width, height, limits, error)) return false;
    // Decoding goes into a local buffer that moves to `out` only on success, so a failed JPEG
    // leaves `out` unchanged.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    // TJFLAG_STOPONWARNING: a truncated stream is refused rather than shown half grey.
    if (tjDecompress2(tj.get(), data, static_cast<unsigned long>(bytes.size()), rgba.data(), width,
                      0, height, TJPF_RGBA, TJFLAG_STOPONWARNING) != 0)
        return Fail(error, std::string("truncated or damaged JPEG: ") + tjGetErrorStr2(tj.get()));
    out->width = width;
    out->height = height;
    out->rgba = std::move(rgba);
    return true;
}

}  // namespace

ImageFormat SniffImageFormat(std::span<const std::byte> bytes) {
    static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // Each length test comes before the byte access, so short or empty input falls through to
    // Unknown.
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0) return ImageFormat::Png;
    if (bytes.size() >= 3 && at(0) == 0xff && at(1) == 0xd8 && at(2) == 0xff)
        return ImageFormat::Jpeg;
    return ImageFormat::Unknown;
}

std::optional<DecodedImage> DecodeImage(std::span<const std::byte> bytes, const ImageLimits& limits,
                                        std::string* error) {
    if (bytes.size() > limits.maxFileBytes) {
        Fail(error, std::to_string(bytes.size()) + " bytes is over the " +
                        std::to_string(limits.maxFileBytes) + "-byte limit");
        return std::nullopt;
    }
    DecodedImage image;
    bool decoded = false;
    switch (SniffImageFormat(bytes)) {
        case ImageFormat::Png:
            decoded = DecodePng(bytes, limits, &image, error);
            break;
        case ImageFormat::Jpeg:
            decoded = DecodeJpeg(bytes, limits, &image, error);
            break;
        case ImageFormat::Unknown:
            Fail(error, "not a PNG or JPEG image");
            break;
    }
    // A failed PNG may have partly filled `image`; it is dropped here.
    if (!decoded) return std::nullopt;
    return image;
}

}  // namespace eng
