// SPDX-License-Identifier: GPL-3.0-or-later
// make_artwork: draws all of Kelvaro's artwork, so that anyone can make it again.
//
//   cmake --build <build dir> --target make_artwork
//   <build dir>/make_artwork <repository root>
//
// It (re)writes, below the repository root:
//   common/gates/*.svg, common/gates.qrc       gate symbols, pins from platform/gatepins.h
//   img/<diagram>.jpg                           the five block diagrams the selector reads
//   app/design/encoder_4to2.jpg                 the selector's built-in 4-to-2 diagram
//   app/icons/kelvaro-<size>.png, app/kelvaro.ico   the application icon
//   app/artwork.qrc, app/kelvaro.rc, app/kelvaro.manifest
//
// The text uses the DejaVu Sans files of fonts-dejavu-core, loaded directly, so the pictures
// do not depend on which fonts fontconfig happens to prefer.
#include "platform/gatepins.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

QString root;

// The licence line every source file carries (tools/spdx.sh --check), as the XML files write it.
constexpr const char *kXmlLicence = "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n";

void writeFile(const QString &relative, const QByteArray &data)
{
    const QString path = root + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        throw std::runtime_error(("cannot write " + path).toStdString());
    std::printf("wrote %s\n", qPrintable(relative));
}

void writeImage(const QString &relative, const QImage &image, const char *format, int quality = -1)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality))
        throw std::runtime_error(("cannot encode " + relative).toStdString());
    writeFile(relative, data);
}

// ---------------------------------------------------------------------------------------------
// Gate symbols, from the pin table the program reads too: every lead ends on the picture's edge
// at the pin's centre, 3 px wide like the drawing's wires. tests/test_artwork.cpp checks the
// artwork against the table. Leads come first so the white body covers their inner ends.

const char *svgHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%1\" "
                      "height=\"%2\" viewBox=\"0 0 %1 %2\">\n";
const char *leadStyle = "stroke=\"#000000\" stroke-width=\"3\" fill=\"none\"";
const char *bodyStyle = "stroke=\"#000000\" stroke-width=\"3\" fill=\"#ffffff\" stroke-linejoin=\"round\"";
const char *bubbleStyle = "stroke=\"#000000\" stroke-width=\"2\" fill=\"#ffffff\"";

QString lead(double x1, double y1, double x2, double y2)
{
    return QStringLiteral("  <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" %5/>\n")
        .arg(x1)
        .arg(y1)
        .arg(x2)
        .arg(y2)
        .arg(QLatin1String(leadStyle));
}

QString svg(int w, int h, const QString &body)
{
    return QString::fromLatin1(svgHead).arg(w).arg(h) + body + QStringLiteral("</svg>\n");
}

// AND: flat back at x 25, straight top and bottom, a half-round front ending at the output lead.
// The leads lie where the windows' wires meet them, which may be half a pixel off the body's middle.
QString andGate(int w, int h, const QList<double> &inputs, double output)
{
    const double top = 5, bottom = h - 5, r = (bottom - top) / 2;
    const double front = w - 20, cx = front - r;
    QString s;
    for (double y : inputs)
        s += lead(0, y, 30, y);
    s += lead(front - 2, output, w, output);
    s += QStringLiteral("  <path d=\"M 25 %1 H %2 A %3 %3 0 0 1 %2 %4 H 25 Z\" %5/>\n")
             .arg(top)
             .arg(cx)
             .arg(r)
             .arg(bottom)
             .arg(QLatin1String(bodyStyle));
    return svg(w, h, s);
}

// OR: a curved back at x 20, two arcs meeting in a point at the output lead.
QString orGate(int w, int h, const QList<double> &inputs, double output)
{
    const double top = 5, bottom = h - 5, cy = h / 2.0, tip = w - 22;
    QString s;
    for (double y : inputs)
        s += lead(0, y, 38, y);
    s += lead(tip - 2, output, w, output);
    s += QStringLiteral("  <path d=\"M 20 %1 Q %2 %1 %3 %4 Q %2 %5 20 %5 Q 50 %4 20 %1 Z\" %6/>\n")
             .arg(top)
             .arg(tip - 30)
             .arg(tip)
             .arg(cy)
             .arg(bottom)
             .arg(QLatin1String(bodyStyle));
    return svg(w, h, s);
}

// Inverters: a triangle whose bubble lies exactly under the bubble the windows draw over it.
QString inverterDown()
{
    QString s;
    s += lead(22.5, 0, 22.5, 10);
    s += lead(22.5, 49, 22.5, 55);
    s += QStringLiteral("  <path d=\"M 5 8 H 40 L 22.5 41 Z\" %1/>\n").arg(QLatin1String(bodyStyle));
    s += QStringLiteral("  <circle cx=\"22\" cy=\"46\" r=\"4\" %1/>\n").arg(QLatin1String(bubbleStyle));
    return svg(45, 55, s);
}

QString inverterRight()
{
    QString s;
    s += lead(0, 32.5, 17, 32.5);
    s += lead(67, 32.5, 80, 32.5);
    s += QStringLiteral("  <path d=\"M 15 10 V 55 L 57 32.5 Z\" %1/>\n").arg(QLatin1String(bodyStyle));
    s += QStringLiteral("  <circle cx=\"63\" cy=\"32\" r=\"5\" %1/>\n").arg(QLatin1String(bubbleStyle));
    return svg(80, 65, s);
}

// An AND or OR gate with its leads where the pin table puts them.
QString leadGate(GateKind kind)
{
    const GatePins &g = kGatePins[size_t(kind)];
    QList<double> inputs;
    for (size_t i = 0; i < g.inputCount; ++i)
        inputs << g.inputs[i].y;
    return g.function == GateFunction::And ? andGate(g.width, g.height, inputs, g.output.y)
                                           : orGate(g.width, g.height, inputs, g.output.y);
}

void makeGates()
{
    const QList<QPair<QString, QString>> gates = {
        {"or2", leadGate(GateKind::Or2)}, {"and2", leadGate(GateKind::And2)}, {"and3", leadGate(GateKind::And3)},
        {"or4", leadGate(GateKind::Or4)}, {"inverter_down", inverterDown()},  {"inverter_right", inverterRight()},
    };
    QString qrc = QString::fromLatin1(kXmlLicence) + QStringLiteral("<RCC>\n  <qresource prefix=\"/gates\">\n");
    for (const auto &[name, text] : gates) {
        writeFile("common/gates/" + name + ".svg", text.toUtf8());
        qrc += QStringLiteral("    <file alias=\"%1.svg\">gates/%1.svg</file>\n").arg(name);
    }
    qrc += QStringLiteral("  </qresource>\n</RCC>\n");
    writeFile("common/gates.qrc", qrc.toUtf8());
}

// ---------------------------------------------------------------------------------------------
// Block diagrams: a labelled block, arrows in from the left (and from below for select and
// enable lines), arrows out to the right, every arrow named with a subscript digit.

struct Diagram
{
    QString file;
    QString line1, line2;
    QStringList inputs, outputs, below; // from top to bottom, and from left to right
};

QString family;

QString sub(const QString &name)
{
    QString s;
    for (QChar c : name)
        s += c.isDigit() ? QChar(0x2080 + c.digitValue()) : c;
    return s;
}

void arrow(QPainter &p, QPointF from, QPointF to)
{
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    const double len = 13, half = 5.5;
    p.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to - d * (len - 1));
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - d * len + n * half);
    head.lineTo(to - d * len - n * half);
    head.closeSubpath();
    p.fillPath(head, Qt::black);
}

QImage drawDiagram(const Diagram &d, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    const double W = size.width(), H = size.height();
    QFont title(family);
    title.setPixelSize(24);
    title.setBold(true);
    const QFontMetricsF tm(title);
    // wide enough for its name, as in "Demultiplexer"
    const double bw = qMax(150.0, std::ceil(qMax(tm.horizontalAdvance(d.line1), tm.horizontalAdvance(d.line2))) + 24);
    const double bx = std::round((W - bw) / 2);
    const double by = 18, bh = H - by - (d.below.isEmpty() ? 18 : 72);
    const QRectF block(bx, by, bw, bh);

    p.setPen(QPen(Qt::black, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(block);
    p.setFont(title);
    const double lineH = tm.height();
    const double ty = block.center().y() - lineH;
    p.drawText(QRectF(bx, ty, bw, lineH), Qt::AlignCenter, d.line1);
    p.drawText(QRectF(bx, ty + lineH, bw, lineH), Qt::AlignCenter, d.line2);

    const int most = int(qMax(d.inputs.size(), d.outputs.size()));
    QFont label(family);
    label.setPixelSize(most > 4 ? 17 : 21);
    p.setFont(label);
    const double stub = bw > 150 ? 64 : 80, gap = 6;

    auto side = [&](const QStringList &names, bool left) {
        const double step = bh / double(names.size());
        for (int i = 0; i < names.size(); ++i) {
            const double y = by + step * (i + 0.5);
            const double x0 = left ? bx - stub : bx + bw, x1 = left ? bx : bx + bw + stub;
            arrow(p, {x0, y}, {x1, y});
            const QRectF r =
                left ? QRectF(0, y - step / 2, x0 - gap, step) : QRectF(x1 + gap, y - step / 2, W - x1 - gap, step);
            p.drawText(r, int((left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter), sub(names[i]));
        }
    };
    side(d.inputs, true);
    side(d.outputs, false);

    const double stepB = bw / double(d.below.size() + 1);
    for (int i = 0; i < d.below.size(); ++i) {
        const double x = bx + stepB * (i + 1), y0 = by + bh + 50;
        arrow(p, {x, y0}, {x, by + bh});
        p.drawText(QRectF(x - 40, y0, 80, H - y0), Qt::AlignHCenter | Qt::AlignTop, sub(d.below[i]));
    }
    return img;
}

const QList<Diagram> &diagrams()
{
    static const QList<Diagram> all = {
        {"encoder_4to2", "4 to 2", "Encoder", {"Y3", "Y2", "Y1", "Y0"}, {"A1", "A0"}, {}},
        {"encoder_8to3", "8 to 3", "Encoder", {"Y7", "Y6", "Y5", "Y4", "Y3", "Y2", "Y1", "Y0"}, {"A2", "A1", "A0"}, {}},
        {"decoder_2to4", "2 to 4", "Decoder", {"A1", "A0"}, {"Y3", "Y2", "Y1", "Y0"}, {"E"}},
        {"multiplexer_4x1", "4 x 1", "Multiplexer", {"I3", "I2", "I1", "I0"}, {"Y"}, {"S1", "S0"}},
        {"demultiplexer_1x4", "1 x 4", "Demultiplexer", {"I"}, {"Y3", "Y2", "Y1", "Y0"}, {"S1", "S0"}},
    };
    return all;
}

// The selector's area is 435 x 255; the built-in 4-to-2 picture is 401 x 233 and the files
// share its size, so switching circuits does not make the picture jump.
const QSize diagramSize(401, 233);

void makeDiagrams()
{
    for (const Diagram &d : diagrams())
        writeImage("img/" + d.file + ".jpg", drawDiagram(d, diagramSize), "JPG", 90);
    writeImage("app/design/encoder_4to2.jpg", drawDiagram(diagrams().front(), diagramSize), "JPG", 90);
}

// ---------------------------------------------------------------------------------------------
// The icon: a white AND gate on a blue rounded square, its output lighting a lime LED. Drawn
// afresh for each size, with strokes snapped to whole pixels so it stays crisp at 16 px.

const QList<int> iconSizes = {16, 32, 48, 64, 128, 256};

QImage drawIcon(int s)
{
    QImage img(s, s, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double u = s / 16.0; // one unit of the 16 px grid

    QPainterPath square;
    const double m = s >= 32 ? u * 0.5 : 0;
    square.addRoundedRect(QRectF(m, m, s - 2 * m, s - 2 * m), u * 3, u * 3);
    QLinearGradient g(0, 0, 0, s);
    g.setColorAt(0, QColor(0x2f, 0x6f, 0xc8));
    g.setColorAt(1, QColor(0x14, 0x3c, 0x7a));
    p.fillPath(square, g);

    const double w = qMax(1.0, std::round(u)); // leads and outline, whole pixels
    const QColor ink(Qt::white);
    p.setPen(QPen(ink, w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    const double off = std::fmod(w, 2.0) / 2; // odd widths sit on pixel centres
    auto at = [&](double units) { return std::round(units * u) + off; };

    // inputs
    p.drawLine(QPointF(at(1), at(6)), QPointF(at(3.5), at(6)));
    p.drawLine(QPointF(at(1), at(10)), QPointF(at(3.5), at(10)));
    // body: flat back, half-round front
    const double left = at(3.5), top = at(4), bottom = at(12), r = (bottom - top) / 2;
    const double flat = r * 0.25;
    QPainterPath body;
    body.moveTo(left, top);
    body.lineTo(left + flat, top);
    body.arcTo(QRectF(left + flat - r, top, 2 * r, 2 * r), 90, -180);
    body.lineTo(left, bottom);
    body.closeSubpath();
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawPath(body);
    // output to the LED
    const double cy = (top + bottom) / 2, front = left + flat + r;
    const QPointF led(12.8 * u, cy);
    const double lr = u * 2.0;
    p.drawLine(QPointF(front, cy), QPointF(led.x() - lr, cy));

    if (s >= 48) { // a glow reads as light when large, as blur when small
        QRadialGradient glow(led, lr * 1.7);
        glow.setColorAt(0, QColor(0xb8, 0xff, 0x4a, 170));
        glow.setColorAt(1, QColor(0xb8, 0xff, 0x4a, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(led, lr * 1.7, lr * 1.7);
    }
    p.setBrush(QColor(0x7c, 0xff, 0x00));
    p.setPen(s >= 32 ? QPen(QColor(0x1e, 0x5a, 0x00), u * 0.4) : Qt::NoPen);
    p.drawEllipse(led, lr, lr);
    return img;
}

QByteArray le16(int v)
{
    QByteArray b(2, 0);
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian<quint32>(v, b.data());
    return b;
}

// A classic icon entry: BITMAPINFOHEADER with the height doubled for the AND mask, BGRA rows
// bottom-up, then the 1 bpp mask (set where the pixel is fully transparent), rows padded to 32 bits.
QByteArray dibEntry(const QImage &image)
{
    const QImage im = image.convertToFormat(QImage::Format_ARGB32);
    const int w = im.width(), h = im.height();
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray pixels, mask;
    for (int y = h - 1; y >= 0; --y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(im.constScanLine(y));
        QByteArray maskRow(maskStride, 0);
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x];
            pixels.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append(char(qAlpha(c)));
            if (qAlpha(c) == 0)
                maskRow[x / 8] = char(maskRow[x / 8] | (0x80 >> (x % 8)));
        }
        mask += maskRow;
    }
    QByteArray out;
    out += le32(40) + le32(w) + le32(2 * h) + le16(1) + le16(32) + le32(0) + le32(quint32(pixels.size() + mask.size()))
           + le32(0) + le32(0) + le32(0) + le32(0);
    return out + pixels + mask;
}

void makeIcon()
{
    QList<QByteArray> data;
    QList<int> order = iconSizes;
    std::reverse(order.begin(), order.end()); // 256 first, as Windows tools usually write it
    for (int s : order) {
        const QImage im = drawIcon(s);
        writeImage(QStringLiteral("app/icons/kelvaro-%1.png").arg(s), im, "PNG");
        if (s == 256) {
            QByteArray png;
            QBuffer b(&png);
            b.open(QIODevice::WriteOnly);
            im.save(&b, "PNG");
            data << png;
        } else {
            data << dibEntry(im);
        }
    }
    QByteArray ico = le16(0) + le16(1) + le16(int(order.size()));
    quint32 offset = 6 + 16 * quint32(order.size());
    for (int i = 0; i < order.size(); ++i) {
        const int s = order[i];
        ico.append(char(s >= 256 ? 0 : s)).append(char(s >= 256 ? 0 : s)).append(char(0)).append(char(0));
        ico += le16(1) + le16(32) + le32(quint32(data[i].size())) + le32(offset);
        offset += quint32(data[i].size());
    }
    for (const QByteArray &d : data)
        ico += d;
    writeFile("app/kelvaro.ico", ico);
}

// ---------------------------------------------------------------------------------------------
// Resource lists and the Windows resources.

void makeResourceFiles()
{
    QString qrc = QString::fromLatin1(kXmlLicence)
                  + QStringLiteral("<RCC>\n  <qresource prefix=\"/\">\n"
                                   "    <file>design/encoder_4to2.jpg</file>\n");
    for (int s : iconSizes)
        qrc += QStringLiteral("    <file>icons/kelvaro-%1.png</file>\n").arg(s);
    qrc += QStringLiteral("  </qresource>\n</RCC>\n");
    writeFile("app/artwork.qrc", qrc.toUtf8());

    writeFile("app/kelvaro.rc", "// SPDX-License-Identifier: GPL-3.0-or-later\n"
                                "// Windows resources: the application icon and the manifest.\r\n"
                                "MAINICON ICON \"kelvaro.ico\"\r\n"
                                "1 24 \"kelvaro.manifest\"\r\n");

    writeFile(
        "app/kelvaro.manifest",
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
        "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
        "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">\r\n"
        "  <assemblyIdentity type=\"win32\" name=\"Kelvaro\" version=\"1.0.0.0\"/>\r\n"
        "  <description>Kelvaro: combinational circuits</description>\r\n"
        "  <dependency>\r\n"
        "    <dependentAssembly>\r\n"
        "      <assemblyIdentity type=\"win32\" name=\"Microsoft.Windows.Common-Controls\" "
        "version=\"6.0.0.0\" processorArchitecture=\"*\" publicKeyToken=\"6595b64144ccf1df\" "
        "language=\"*\"/>\r\n"
        "    </dependentAssembly>\r\n"
        "  </dependency>\r\n"
        "  <trustInfo xmlns=\"urn:schemas-microsoft-com:asm.v3\">\r\n"
        "    <security>\r\n"
        "      <requestedPrivileges>\r\n"
        "        <requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>\r\n"
        "      </requestedPrivileges>\r\n"
        "    </security>\r\n"
        "  </trustInfo>\r\n"
        "  <compatibility xmlns=\"urn:schemas-microsoft-com:compatibility.v1\">\r\n"
        "    <application>\r\n"
        "      <!-- Windows Vista -->\r\n"
        "      <supportedOS Id=\"{e2011457-1546-43c5-a5fe-008deee3d3f0}\"/>\r\n"
        "      <!-- Windows 7 -->\r\n"
        "      <supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/>\r\n"
        "      <!-- Windows 8 -->\r\n"
        "      <supportedOS Id=\"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}\"/>\r\n"
        "      <!-- Windows 8.1 -->\r\n"
        "      <supportedOS Id=\"{1f676c76-80e1-4239-95bb-83d0f6d0da78}\"/>\r\n"
        "      <!-- Windows 10 -->\r\n"
        "      <supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>\r\n"
        "    </application>\r\n"
        "  </compatibility>\r\n"
        "  <application xmlns=\"urn:schemas-microsoft-com:asm.v3\">\r\n"
        "    <windowsSettings>\r\n"
        "      <dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>\r\n"
        "      <dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2</dpiAwareness>\r\n"
        "    </windowsSettings>\r\n"
        "  </application>\r\n"
        "</assembly>\r\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <repository root>\n", argv[0]);
        return 2;
    }
    root = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QFileInfo::exists(root + "/platform/gatepins.h")) {
        std::fprintf(stderr, "%s does not look like the repository root\n", qPrintable(root));
        return 2;
    }
    const QString fonts = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    const int regular = QFontDatabase::addApplicationFont(fonts + "DejaVuSans.ttf");
    QFontDatabase::addApplicationFont(fonts + "DejaVuSans-Bold.ttf");
    if (regular < 0) {
        std::fprintf(stderr, "DejaVu Sans not found in %s (package fonts-dejavu-core)\n", qPrintable(fonts));
        return 1;
    }
    family = QFontDatabase::applicationFontFamilies(regular).value(0);
    try {
        makeGates();
        makeDiagrams();
        makeIcon();
        makeResourceFiles();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
