// A libFuzzer target: any bytes read as a JPEG give a picture or an error that names the file
// and the reason; nothing else (a crash, a hang, a large allocation) is allowed.
#include "platform/picturefile.h"
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        if (readPictureBytes(bytes, QStringLiteral("fuzz.jpg")).isNull())
            std::abort();
    } catch (const std::runtime_error &e) {
        const QByteArray report(e.what());
        if (!report.startsWith("Cannot read the picture \"fuzz.jpg\": ") || !report.endsWith('.'))
            std::abort();
    }
    return 0;
}
