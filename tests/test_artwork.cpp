// SPDX-License-Identifier: GPL-3.0-or-later
// The artwork made by tools/make_artwork: gate symbols that agree with the pin table, block
// diagrams that fit the selector, and an icon file that Windows can read.
#include "platform/gates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtEndian>
#include <QtTest>

// The resources live in a static library; nothing else here would pull them in.
static void initResources()
{
    // Q_INIT_RESOURCE may not be used inside a namespace, so this function stands outside the
    // unnamed one below.
    Q_INIT_RESOURCE(gates);
    Q_INIT_RESOURCE(artwork);
}

namespace {

QString repoFile(const QString &relative)
{
    // QFINDTESTDATA gives an empty string when it finds nothing. The relative path is then
    // returned instead, so that a later failure can still name the file.
    const QString found = QFINDTESTDATA("../" + relative);
    return found.isEmpty() ? relative : found;
}

QByteArray readAll(const QString &path)
{
    // A file that cannot be opened reads as empty, with no error of its own; callers notice it
    // through their checks on size or content.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Nearly opaque and dark. The alpha test matters because a fully transparent pixel also has a grey
// value of 0.
bool isInk(QRgb c) { return qAlpha(c) > 200 && qGray(c) < 80; }

QImage render(QSvgRenderer &svg, QSize size)
{
    // The image starts transparent, so a pixel the drawing never touches keeps alpha 0; the gate
    // tests rely on that. The renderer scales the drawing to fill the given size.
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    svg.render(&p);
    return img;
}

// Both helpers read from any alignment and on any host byte order, but check no bounds: the bytes
// must be known to exist.
quint16 u16(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 u32(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data fills
// the table of rows for the slot of the same name without the ending.
class TestArtwork : public QObject
{
    Q_OBJECT
private slots:
    // Comes before every other slot, since the gate pictures and the ":/" paths can be found only
    // once the resources are registered.
    void initTestCase() { initResources(); }

    void gateMatchesPins_data();
    void gateMatchesPins();
    void inverterBubble_data();
    void inverterBubble();
    void diagram_data();
    void diagram();
    void designPictureIsTheFourToTwoDiagram();
    void iconFile();
    void windowsManifest();
    void madeAgainAsTracked();
};

void TestArtwork::gateMatchesPins_data()
{
    // The kind travels as an int, so GateKind needs no registration as a metatype; the test casts
    // it back.
    QTest::addColumn<int>("kind");
    for (GateKind k : {GateKind::Or2, GateKind::And2, GateKind::And3, GateKind::Or4, GateKind::InverterDown,
                       GateKind::InverterRight})
        QTest::newRow(gateSymbol(k).name) << int(k);
}

void TestArtwork::gateMatchesPins()
{
    QFETCH(int, kind);
    const GateSymbol &gate = gateSymbol(GateKind(kind));
    QSvgRenderer svg(gateResource(gate.kind));
    QVERIFY2(svg.isValid(), qPrintable(gateResource(gate.kind)));
    // With the default size and the view box both equal to the gate's size, one SVG unit is one
    // pixel, and pin coordinates can be used directly as pixel positions below.
    QCOMPARE(svg.defaultSize(), gate.size);
    QCOMPARE(svg.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(gate.size)));

    const QImage img = render(svg, gate.size);
    QCOMPARE(qAlpha(img.pixel(0, 0)), 0); // transparent outside the body

    // Copied so that the output can be added and go through the same checks as the inputs.
    std::vector<QPointF> pins = gate.inputs;
    pins.push_back(gate.output);
    for (const QPointF &pin : pins) {
        // A pin lies on the edge, so take the pixel just inside it.
        const int x = qBound(0, int(pin.x()), gate.size.width() - 1);
        // A pin on the bottom edge of a gate 60 high has y = 60, one past the last row, and is
        // brought back to 59.
        const int y = qBound(0, int(pin.y()), gate.size.height() - 1);
        QVERIFY2(isInk(img.pixel(x, y)), qPrintable(QStringLiteral("no lead at %1,%2").arg(pin.x()).arg(pin.y())));
        // and the lead is a 3 px wire centred on the pin: ink on both sides of the centre
        // pixel (partly covered where the centre is a whole number), none 3 px off
        const bool vertical = pin.y() <= 0 || pin.y() >= gate.size.height();
        // A pin on the top or bottom edge has a wire running up and down, so the neighbours to
        // examine lie left and right of it; for the side edges it is the other way round.
        const QPoint at(x, y), across = vertical ? QPoint(1, 0) : QPoint(0, 1);
        // With the centre at 20 the wire covers 18.5 to 21.5: pixel 19 is full, pixel 21 only half
        // covered, hence the lower alpha limit here than in isInk(). Pixels 17 and 23 must be
        // untouched. A pin therefore has to lie at least 3 px from the picture's corners.
        for (const QPoint side : {across, -across}) {
            const QRgb c = img.pixel(at + side);
            QVERIFY(qAlpha(c) > 100 && qGray(c) < 80);
            QCOMPARE(qAlpha(img.pixel(at + 3 * side)), 0);
        }
    }
}

void TestArtwork::inverterBubble_data()
{
    // Where the circuit windows draw their bubbles over the inverter pictures, relative to them.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRect>("bubble");
    // The differences turn window positions into picture positions: this bubble starts at 17,41
    // and the one to the right at 57,26.
    QTest::newRow("down: gate 267,169, bubble 284,210")
        << int(GateKind::InverterDown) << QRect(284 - 267, 210 - 169, 10, 10);
    QTest::newRow("right: gate 270,290, bubble 327,316")
        << int(GateKind::InverterRight) << QRect(327 - 270, 316 - 290, 12, 12);
}

void TestArtwork::inverterBubble()
{
    QFETCH(int, kind);
    QFETCH(QRect, bubble);
    QSvgRenderer svg(gateResource(GateKind(kind)));
    // Drawn at its natural size, so that the bubble's offsets in the window are also pixel offsets
    // here.
    const QImage img = render(svg, svg.defaultSize());
    // For an even width the centre rounds down: the 10 px bubble at x = 17 covers 17 to 26 and has
    // its centre at 21. With r = 4 the probes fall on 17 and 25, both inside a 2 px ring.
    const QPoint c = bubble.center();
    // qRgb() is fully opaque, so a bubble left transparent fails as well as a coloured one.
    QCOMPARE(img.pixel(c), qRgb(255, 255, 255)); // white inside
    // the ring under the drawn 2 px ring, on all four sides
    const int r = bubble.width() / 2 - 1;
    for (const QPoint d : {QPoint(r, 0), QPoint(-r, 0), QPoint(0, r), QPoint(0, -r)})
        QVERIFY2(isInk(img.pixel(c + d)),
                 qPrintable(QStringLiteral("ring missing at %1,%2").arg((c + d).x()).arg((c + d).y())));
}

void TestArtwork::diagram_data()
{
    QTest::addColumn<QString>("path");
    for (const char *name : {"encoder_4to2", "encoder_8to3", "decoder_2to4", "multiplexer_4x1", "demultiplexer_1x4"})
        QTest::newRow(name) << repoFile(QStringLiteral("img/%1.jpg").arg(QLatin1String(name)));
    // The copy compiled into the resources goes through the same checks as the files on disk.
    QTest::newRow("built-in") << QStringLiteral(":/design/encoder_4to2.jpg");
}

void TestArtwork::diagram()
{
    QFETCH(QString, path);
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage img = reader.read();
    QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
    // the selector's picture area is 435 x 255 and cuts anything larger
    QVERIFY(img.width() <= 435 && img.height() <= 255);
    // A picture far smaller than the area is refused too.
    QVERIFY(img.width() >= 300 && img.height() >= 150);
    // black lines on white
    int dark = 0, light = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Greys from 60 to 235 count as neither, which leaves room for the soft edges that
            // JPEG gives thin lines.
            const int g = qGray(img.pixel(x, y));
            dark += g < 60;
            light += g > 235;
        }
    // More than eight tenths must be light: for a 401 x 233 picture, more than 74746 of 93433
    // pixels. The dark count below keeps an almost blank sheet from passing.
    QVERIFY(light > img.width() * img.height() * 8 / 10);
    QVERIFY(dark > 2000);
}

void TestArtwork::designPictureIsTheFourToTwoDiagram()
{
    const QByteArray builtIn = readAll(QStringLiteral(":/design/encoder_4to2.jpg"));
    // The size is checked first: if the resource cannot be read the image is null, and the test
    // stops here rather than comparing bytes.
    QCOMPARE(QImage::fromData(builtIn).size(), QSize(401, 233));
    QCOMPARE(builtIn, readAll(repoFile(QStringLiteral("img/encoder_4to2.jpg"))));
}

void TestArtwork::iconFile()
{
    const QByteArray ico = readAll(repoFile(QStringLiteral("app/kelvaro.ico")));
    // The header takes 6 bytes, which must be there before u16() reads its three fields: a
    // reserved zero, the type and the number of images.
    QVERIFY(ico.size() > 6);
    QCOMPARE(u16(ico, 0), quint16(0));
    QCOMPARE(u16(ico, 2), quint16(1)); // an icon, not a cursor
    QCOMPARE(u16(ico, 4), quint16(6));
    // The directory follows the header with 16 bytes per image, so the loop below needs 6 + 6 * 16
    // = 102 bytes.
    QVERIFY(ico.size() >= 6 + 6 * 16);

    QList<int> sizes;
    for (int i = 0; i < 6; ++i) {
        // Start of directory entry i: 6 for the first, 86 for the last.
        const qsizetype e = 6 + 16 * i;
        // Width and height are one byte each and cannot hold 256, so the format writes 0 for it.
        const int w = quint8(ico[e]) ? quint8(ico[e]) : 256, h = quint8(ico[e + 1]) ? quint8(ico[e + 1]) : 256;
        QCOMPARE(w, h);
        sizes << w;
        QCOMPARE(u16(ico, e + 4), quint16(1));  // planes
        QCOMPARE(u16(ico, e + 6), quint16(32)); // bits per pixel
        const quint32 length = u32(ico, e + 8), offset = u32(ico, e + 12);
        QVERIFY(offset + length <= quint32(ico.size()));
        const QByteArray data = ico.mid(offset, length);

        // Both sides are brought to ARGB32, so pixels are compared by value whatever depth the PNG
        // was saved with.
        const QImage expected =
            QImage(repoFile(QStringLiteral("app/icons/kelvaro-%1.png").arg(w))).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(expected.size(), QSize(w, w));
        // The same size must also be present among the program's built-in icons.
        QVERIFY(!QImage(QStringLiteral(":/icons/kelvaro-%1.png").arg(w)).isNull());

        if (w == 256) {
            QVERIFY2(data.startsWith("\x89PNG\r\n\x1a\n"), "the 256 px image is stored as PNG");
            QCOMPARE(QImage::fromData(data, "PNG").convertToFormat(QImage::Format_ARGB32), expected);
            // The rest of the loop reads an uncompressed bitmap, which this entry does not hold.
            continue;
        }
        QCOMPARE(u32(data, 0), quint32(40)); // BITMAPINFOHEADER
        QCOMPARE(int(u32(data, 4)), w);
        QCOMPARE(int(u32(data, 8)), 2 * w); // colour rows plus mask rows
        QCOMPARE(u16(data, 14), quint16(32));
        QCOMPARE(u32(data, 16), quint32(0)); // BI_RGB
        // One bit per pixel, each row padded to a multiple of 32 bits: 16 px needs 4 bytes, 48 px
        // needs 8.
        const int maskStride = ((w + 31) / 32) * 4;
        // For 16 px this is 40 + 1024 + 64 = 1128 bytes. The exact length has to hold before the
        // loops index into the data.
        QCOMPARE(data.size(), 40 + w * w * 4 + maskStride * w);
        // bottom-up BGRA, and a mask bit exactly where the pixel is fully transparent
        for (int y = 0; y < w; ++y)
            for (int x = 0; x < w; ++x) {
                // The file's first row is the picture's bottom one: at 16 px, the pixel 0,15 lies
                // at byte 40 and 0,0 at byte 1000.
                const qsizetype px = 40 + (qsizetype(w - 1 - y) * w + x) * 4;
                const QRgb got =
                    qRgba(quint8(data[px + 2]), quint8(data[px + 1]), quint8(data[px]), quint8(data[px + 3]));
                if (got != expected.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("%1 px image differs at %2,%3").arg(w).arg(x).arg(y)));
                // The mask begins after all the colour rows and is bottom-up as well.
                const qsizetype mb = 40 + qsizetype(w) * w * 4 + qsizetype(w - 1 - y) * maskStride + x / 8;
                // The leftmost pixel is the highest bit: x = 10 is in the row's second byte, under
                // 0x80 >> 2 = 0x20.
                const bool masked = quint8(data[mb]) & (0x80 >> (x % 8));
                if (masked != (qAlpha(got) == 0))
                    QFAIL(qPrintable(QStringLiteral("%1 px mask wrong at %2,%3").arg(w).arg(x).arg(y)));
            }
    }
    // Sorted, so the order of the directory is free, while a missing or repeated size still fails.
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, QList<int>({16, 32, 48, 64, 128, 256}));
}

void TestArtwork::windowsManifest()
{
    const QByteArray rc = readAll(repoFile(QStringLiteral("app/kelvaro.rc")));
    QVERIFY(rc.contains("MAINICON ICON \"kelvaro.ico\""));
    // Type 24 is the Windows resource type for a manifest, and 1 is the id under which an
    // executable's own manifest is found.
    QVERIFY(rc.contains("1 24 \"kelvaro.manifest\""));

    QXmlStreamReader xml(readAll(repoFile(QStringLiteral("app/kelvaro.manifest"))));
    QStringList os, controls;
    QString level, dpiAware, dpiAwareness;
    // Malformed XML also ends this loop, so the error has to be asked for afterwards.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Names are compared without their prefix. The two DPI settings are matched by namespace
        // as well, each belonging to a different one.
        const auto a = xml.attributes();
        if (xml.name() == u"supportedOS")
            os << a.value("Id").toString();
        else if (xml.name() == u"assemblyIdentity" && a.value("name") == u"Microsoft.Windows.Common-Controls")
            controls << a.value("version").toString();
        else if (xml.name() == u"requestedExecutionLevel")
            level = a.value("level").toString();
        else if (xml.name() == u"dpiAware"
                 && xml.namespaceUri() == u"http://schemas.microsoft.com/SMI/2005/WindowsSettings")
            dpiAware = xml.readElementText();
        else if (xml.name() == u"dpiAwareness"
                 && xml.namespaceUri() == u"http://schemas.microsoft.com/SMI/2016/WindowsSettings")
            dpiAwareness = xml.readElementText();
    }
    // Checked before the values, as a broken file would leave the lists only partly filled.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Exactly one entry is allowed; version 6 of the common controls is the one with visual
    // styles.
    QCOMPARE(controls, QStringList{"6.0.0.0"});
    // The program runs with the rights of whoever starts it and asks for no elevation.
    QCOMPARE(level, QStringLiteral("asInvoker"));
    // Per-monitor aware: Qt scales the windows crisply itself instead of Windows stretching bitmaps.
    QCOMPARE(dpiAware, QStringLiteral("true/pm"));
    // Windows versions that know this element prefer it; older ones go by dpiAware above.
    QCOMPARE(dpiAwareness, QStringLiteral("PerMonitorV2"));
    QCOMPARE(os, QStringList({"{e2011457-1546-43c5-a5fe-008deee3d3f0}",    // Vista
                              "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",    // 7
                              "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",    // 8
                              "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",    // 8.1
                              "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})); // 10
}

// The tool, run into an empty tree, writes every file exactly as the repository holds it: the
// text files with their licence lines, the pictures byte for byte.
void TestArtwork::madeAgainAsTracked()
{
    // The tool is looked for next to the test program; where it was not built, the test is
    // skipped, not failed.
    const QString tool = QCoreApplication::applicationDirPath() + QStringLiteral("/make_artwork");
    if (!QFileInfo::exists(tool))
        QSKIP("make_artwork is not built beside the tests");
    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    // QFile::copy() creates no folders, so the one for the pin table has to exist first.
    QVERIFY(QDir(tree.path()).mkpath(QStringLiteral("platform")));
    QVERIFY(QFile::copy(repoFile(QStringLiteral("platform/gatepins.h")), tree.filePath("platform/gatepins.h")));
    QProcess run;
    run.start(tool, {tree.path()});
    // This is false both when the tool runs longer than a minute and when it could not be started
    // at all.
    QVERIFY(run.waitForFinished(60000));
    QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
    QStringList written;
    // The tool's own output lists what to compare: the six characters of "wrote " are cut off,
    // leaving a path relative to the tree. Other lines are ignored.
    for (const QByteArray &line : run.readAllStandardOutput().split('\n'))
        if (line.startsWith("wrote "))
            written << QString::fromUtf8(line.mid(6));
    // Without these two checks an empty list would let the loop below pass having compared
    // nothing.
    QVERIFY(written.contains(QStringLiteral("app/kelvaro.rc")));
    QVERIFY(written.contains(QStringLiteral("common/gates.qrc")));
    for (const QString &file : written) {
        const QByteArray made = readAll(tree.filePath(file));
        QVERIFY2(made == readAll(repoFile(file)), qPrintable(file + QStringLiteral(" differs from the tracked file")));
        if (file.endsWith(QLatin1String(".qrc")) || file.endsWith(QLatin1String(".rc"))
            || file.endsWith(QLatin1String(".manifest")))
            QVERIFY2(made.contains("SPDX-License-Identifier: GPL-3.0-or-later"), qPrintable(file));
    }
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the definition.
QTEST_MAIN(TestArtwork)
#include "test_artwork.moc"
