// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fonts.h"
#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <stdexcept>

static void initFontResources()
{
    // The faces live in a static library, whose resources are linked in only when asked for.
    Q_INIT_RESOURCE(fonts);
}

void useCarriedFonts()
{
    static bool registered = false;
    if (registered)
        return;
    initFontResources();
    // Only the faces the windows draw with: regular, bold (names, headings) and italic (hints).
    for (const char *face : {"KelvaroSans-Regular.ttf", "KelvaroSans-Bold.ttf", "KelvaroSans-Italic.ttf"}) {
        const QResource resource(QStringLiteral(":/fonts/") + QLatin1String(face));
        // Stored uncompressed, the face is used where it lies in the program: no copy is made.
        if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
            throw std::runtime_error(std::string("The program's font ") + face + " is missing or stored compressed.");
        const QByteArray data =
            QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
        if (QFontDatabase::addApplicationFontFromData(data) < 0)
            throw std::runtime_error(std::string("The program's font ") + face + " could not be loaded.");
    }
    registered = true;
    QFont font = QApplication::font();
    font.setFamilies({QString::fromLatin1(kCarriedFamily)});
    // Hinted in height only, glyphs keep the advances they were designed with, so that a text
    // measures the same whatever hinting the machine's font configuration asks for.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#ifdef Q_OS_WIN
    // Windows gives its dialog font at 8.25 pt where Linux gives 9 pt; the menu bar, whose
    // height each window adds to its client area, and the dialogs are designed at 9. The style
    // is made first: making it gives the menus, menu bar, labels and message boxes Windows'
    // own fonts again, which the application's font then replaces.
    font.setPointSize(9);
    QApplication::style();
#endif
    QApplication::setFont(font);
}
