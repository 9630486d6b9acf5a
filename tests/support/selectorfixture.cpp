// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/selectorfixture.h"
#include "app/circuittable.h"
#include "platform/picture.h"
#include "platform/statictext.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRadioButton>
#include <QtTest>

// Builds a temporary folder with one generated JPEG for each named circuit and runs the selector
// window against it. enterFolder must come first, because the picture paths are relative to the
// current directory; openSelector then rewrites the pictures and makes the window that radio,
// details, diagram and select work on. closeSelector and leaveFolder undo those two steps. Sizes
// grow with the circuit number, so circuit 3 gets 230 x 115.
QSize SelectorFixture::pictureSize(int circuit) { return QSize(200 + 10 * circuit, 100 + 5 * circuit); }

QString SelectorFixture::pictureFile(int circuit)
{
    return QStringLiteral("img/%1.jpg").arg(QString::fromLatin1(DiagramNames[size_t(circuit)]));
}

void SelectorFixture::writePicture(const QString &path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 10; x < size.width() - 10; ++x)
        image.setPixel(x, size.height() / 2, qRgb(0, 0, 0));
    // A failed save marks the test as failed but returns from this function only; the caller
    // carries on.
    QVERIFY(image.save(path, "JPG"));
}

bool SelectorFixture::enterFolder()
{
    if (!m_dir.isValid())
        return false;
    m_previousDir = QDir::currentPath();
    if (!QDir::setCurrent(m_dir.path()) || !QDir().mkpath(QStringLiteral("img")))
        return false;
    // The pictures installed beside the program must not stand in for the ones here.
    DiagramFolders().clear();
    return true;
}

void SelectorFixture::leaveFolder() { QDir::setCurrent(m_previousDir); }

void SelectorFixture::removeLeftover(const QString &path)
{
    // Windows refuses to delete a read-only file, so write permission comes first. Both removals
    // are tried and their results ignored, since the path may be a folder, a file or nothing.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QDir(path).removeRecursively();
    QFile::remove(path);
}

void SelectorFixture::writeAllPictures()
{
    for (int c = 0; c < kCircuitCount; ++c) {
        // An empty name marks a circuit without a picture.
        if (!*DiagramNames[size_t(c)])
            continue;
        removeLeftover(pictureFile(c));
        writePicture(pictureFile(c), pictureSize(c));
    }
}

bool SelectorFixture::openSelector()
{
    writeAllPictures();
    // The old selector goes before the new one is made, so two never exist at once.
    m_window.reset();
    const auto dialogs = closingDialogs([&] { m_window = std::make_unique<TfKelvo>(); });
    if (!dialogs.empty() || fKelvo != m_window.get())
        return false;
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window.get());
}

void SelectorFixture::closeSelector()
{
    m_window.reset();
    fKelvo = nullptr;
}

QRadioButton *SelectorFixture::radio(int circuit) const
{
    return m_window->component<QRadioButton>(QByteArray("rbCircuit" + QByteArray::number(circuit)).constData());
}

QString SelectorFixture::details() const { return m_window->component<StaticText>("stDetails")->caption(); }

Picture *SelectorFixture::diagram() const { return m_window->component<Picture>("imBlockDiagram"); }

std::vector<SeenDialog> SelectorFixture::select(int circuit) const
{
    QRadioButton *rb = radio(circuit);
    // QRadioButton takes clicks only over its indicator and label, so a point near the left edge
    // hits even when the widget is much wider.
    return closingDialogs([&] { QTest::mouseClick(rb, Qt::LeftButton, {}, QPoint(12, rb->height() / 2)); });
}
