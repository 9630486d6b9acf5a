// SPDX-License-Identifier: GPL-3.0-or-later
// A libFuzzer target: any bytes read as a JPEG give either a picture or an error that names the
// file and the reason, and the same verdict as the reference decoder (libjpeg fed one byte at a
// time, every warning an error): a picture only when the reference accepts the bytes, with its
// pixels; else the reference's reason. Anything else (a disagreement, a crash, a hang, a large
// allocation) ends the run.
#include "platform/picturefile.h"
#include "support/referencejpeg.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

[[noreturn]] void disagree(const char *what, const QString &detail = {})
{
    std::fprintf(stderr, "The reader and the reference disagree: %s %s\n", what, qPrintable(detail));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const ReferenceVerdict reference = referenceDecode(bytes);
    const QByteArray head("Cannot read the picture \"fuzz.jpg\": ");
    try {
        const QImage image = readPictureBytes(bytes, QStringLiteral("fuzz.jpg"));
        if (image.isNull())
            disagree("a null picture");
        if (reference.kind != ReferenceVerdict::Accepted)
            disagree("a picture shown that the reference refuses:", reference.reason);
        if (image.convertToFormat(QImage::Format_RGB32) != reference.image)
            disagree("a picture shown with other pixels than the reference's");
    } catch (const std::runtime_error &e) {
        const QByteArray report(e.what());
        if (!report.startsWith(head) || !report.endsWith('.'))
            disagree("a report without the file and a reason:", QString::fromUtf8(report));
        // Empty files are refused before any decoder runs.
        if (reference.kind == ReferenceVerdict::Accepted)
            disagree("a picture refused that the reference accepts:", QString::fromUtf8(report));
        const QString reason = QString::fromUtf8(report.mid(head.size()));
        if (reference.kind == ReferenceVerdict::Refused && size > 0 && reason != reference.reason + u'.')
            disagree("other reasons:", reason + QStringLiteral(" / ") + reference.reason);
    }
    return 0;
}
