// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/referencejpeg.h"
#include <csetjmp>
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>

namespace {

// Decodes a JPEG held in memory with libjpeg and turns the outcome into a verdict: accepted with
// an image, refused with libjpeg's message, or unbounded. referenceDecode wires up one State, and
// the callbacks find its parts again through the decompressor's own pointers. header and pixels
// each set their own jump point before calling libjpeg, and the callbacks leave by longjmp, so a
// failure comes back as a result number. The sample buffer is allocated between the two, once the
// size is known.
struct Errors : jpeg_error_mgr
{
    Errors() : jpeg_error_mgr() {}
    std::jmp_buf exit{};
    char text[JMSG_LENGTH_MAX] = {};
    bool unbounded = false;
};

struct OneByte : jpeg_source_mgr
{
    OneByte() : jpeg_source_mgr() {}
    const JOCTET *bytes = nullptr;
    size_t size = 0;
    size_t next = 0;
};

extern "C" void onError(j_common_ptr info)
{
    // The downcast holds because referenceDecode puts the address of an Errors object in
    // info->err.
    auto *errors = static_cast<Errors *>(info->err);
    errors->format_message(info, errors->text);
    std::longjmp(errors->exit, 1);
}

extern "C" void onMessage(j_common_ptr info, int level)
{
    // libjpeg gives warnings level -1 and trace messages 0 or more, so a warning ends the decode
    // and a trace message is dropped.
    if (level < 0)
        onError(info);
}

extern "C" void onProgress(j_common_ptr info)
{
    // Scan 501 is the first to trip this. The flag is set before the jump so that the landing
    // point returns 2 and not 1.
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > 500) {
        static_cast<Errors *>(info->err)->unbounded = true;
        std::longjmp(static_cast<Errors *>(info->err)->exit, 1);
    }
}

extern "C" void nothing(j_decompress_ptr) {}

extern "C" boolean oneMore(j_decompress_ptr info)
{
    auto *src = static_cast<OneByte *>(info->src);
    // At the end of the data this warning reaches onMessage with level -1 and jumps away, so the
    // read below never passes the last byte.
    if (src->next >= src->size)
        WARNMS(info, JWRN_JPEG_EOF);
    src->next_input_byte = src->bytes + src->next++;
    src->bytes_in_buffer = 1;
    return TRUE;
}

extern "C" void skip(j_decompress_ptr info, long count)
{
    // Uses up the buffered byte first, then refetches one at a time; a skip beyond the data ends
    // in oneMore's warning. A count of zero or less does nothing.
    for (; count > 0; --count) {
        if (info->src->bytes_in_buffer == 0)
            oneMore(info);
        ++info->src->next_input_byte;
        --info->src->bytes_in_buffer;
    }
}

// Lives in referenceDecode's frame, outside the functions that call setjmp, so it is still valid
// after a jump.
struct State
{
    jpeg_decompress_struct info{};
    Errors errors{};
    OneByte src{};
    jpeg_progress_mgr progress{};
};

// 0: header read; 1: refused; 2: unbounded.
int header(State &s)
{
    if (setjmp(s.errors.exit))
        return s.errors.unbounded ? 2 : 1;
    jpeg_read_header(&s.info, TRUE);
    const unsigned long long pixels = 1ull * s.info.image_width * s.info.image_height;
    // At 4 bytes a pixel, 2048 x 2048 is exactly 16 MiB and passes; one more row makes it
    // unbounded. The 1ull factor keeps the product from wrapping at 32 bits.
    return pixels * 4 > (16ull << 20) ? 2 : 0;
}

int pixels(State &s, unsigned char *rows, size_t stride)
{
    if (setjmp(s.errors.exit))
        return s.errors.unbounded ? 2 : 1;
    // libjpeg turns YCCK into CMYK but not CMYK into RGB, so these keep four components.
    // referenceDecode sizes its buffer by the same test, and the two must agree or rows would
    // overrun it.
    const bool cmyk = s.info.jpeg_color_space == JCS_CMYK || s.info.jpeg_color_space == JCS_YCCK;
    s.info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    s.info.dct_method = JDCT_ISLOW;
    jpeg_start_decompress(&s.info);
    while (s.info.output_scanline < s.info.output_height) {
        JSAMPROW row = rows + stride * s.info.output_scanline;
        jpeg_read_scanlines(&s.info, &row, 1);
    }
    jpeg_finish_decompress(&s.info);
    return 0;
}

} // namespace

ReferenceVerdict referenceDecode(const QByteArray &bytes)
{
    State s{};
    ReferenceVerdict verdict;
    s.info.err = jpeg_std_error(&s.errors);
    s.errors.error_exit = onError;
    s.errors.emit_message = onMessage;
    jpeg_create_decompress(&s.info);
    s.src.bytes = reinterpret_cast<const JOCTET *>(bytes.constData());
    s.src.size = size_t(bytes.size());
    s.src.init_source = nothing;
    s.src.term_source = nothing;
    s.src.fill_input_buffer = oneMore;
    s.src.skip_input_data = skip;
    s.src.resync_to_restart = jpeg_resync_to_restart;
    s.info.src = &s.src;
    s.progress.progress_monitor = onProgress;
    s.info.progress = &s.progress;

    int result = header(s);
    QByteArray samples;
    int components = 0;
    if (result == 0) {
        components = (s.info.jpeg_color_space == JCS_CMYK || s.info.jpeg_color_space == JCS_YCCK) ? 4 : 3;
        const size_t stride = size_t(s.info.image_width) * size_t(components);
        // Allocated here and not inside pixels, so that no longjmp skips the array's destructor.
        samples = QByteArray(qsizetype(stride * s.info.image_height), '\0');
        result = pixels(s, reinterpret_cast<unsigned char *>(samples.data()), stride);
    }
    const int width = int(s.info.image_width), height = int(s.info.image_height);
    // Reached for every result, because a jump lands in header or pixels and both return normally.
    jpeg_destroy_decompress(&s.info);

    verdict.kind = result == 0   ? ReferenceVerdict::Accepted
                   : result == 2 ? ReferenceVerdict::Unbounded
                                 : ReferenceVerdict::Refused;
    // Only onError formats a message; the unbounded results leave the text empty.
    if (result == 1)
        verdict.reason = QString::fromLocal8Bit(s.errors.text);
    if (result != 0)
        return verdict;
    verdict.image = QImage(width, height, QImage::Format_RGB32);
    const auto *p = reinterpret_cast<const unsigned char *>(samples.constData());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, p += components) {
            if (components == 3) {
                verdict.image.setPixel(x, y, qRgb(p[0], p[1], p[2]));
            } else {
                // Adobe's inverted CMYK, as djpeg writes it out as RGB.
                auto inked = [k = double(p[3])](unsigned char v) { return qRound(double(v) * k / 255.0); };
                // Each sample is scaled by the fourth one: 200 with k = 128 gives 100.39, rounded
                // to 100, and k = 0 gives black.
                verdict.image.setPixel(x, y, qRgb(inked(p[0]), inked(p[1]), inked(p[2])));
            }
        }
    return verdict;
}
