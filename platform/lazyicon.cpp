/*
 * Makes icons whose pictures are created or read only when something needs them. Both public
 * functions put a maker function and a list of sizes into an engine that the returned QIcon owns.
 * The first request that the list cannot answer runs the maker, and later ones go to the icon it
 * made.
 */
#include "platform/lazyicon.h"
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

namespace {

// Anything that needs pixels makes the icon, once, and hands the request to it.
class LazyIconEngine : public QIconEngine
{
public:
    LazyIconEngine(std::function<QIcon()> make, QList<QSize> sizes) : m_make(std::move(make)), m_sizes(std::move(sizes)) {}

    // A copy taken before the icon is made runs the maker for itself; one taken later carries the
    // finished icon.
    QIconEngine *clone() const override { return new LazyIconEngine(*this); }
    QString key() const override { return QStringLiteral("LazyIconEngine"); }
    // Before the icon is made, having a maker counts as not null, so asking reads no file.
    bool isNull() override { return m_made ? m_icon.isNull() : !m_make; }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        if (!m_made && !m_sizes.isEmpty() && mode == QIcon::Normal && state == QIcon::Off)
            return m_sizes;
        return made().availableSizes(mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().pixmap(size, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    const QIcon &made()
    {
        if (!m_made && m_make)
            m_icon = m_make();
        // Set even without a maker or when the maker gives an empty icon, so the maker is not run
        // again.
        m_made = true;
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QList<QSize> m_sizes;
    QIcon m_icon;
    bool m_made = false;
};

QPixmap readPng(const QString &file)
{
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

QIcon lazyIcon(std::function<QIcon()> make, QList<QSize> sizes)
{
    return QIcon(new LazyIconEngine(std::move(make), std::move(sizes)));
}

QIcon lazyFileIcon(const QList<std::pair<QString, QSize>> &files)
{
    if (files.isEmpty())
        return lazyIcon(nullptr);
    QList<QSize> sizes;
    for (const auto &file : files)
        sizes.append(file.second);
    // The lambda captures a copy of the list, because it runs after this function has returned. A
    // file that cannot be read is left out of the icon.
    return lazyIcon(
        [files] {
            QIcon icon;
            for (const auto &[file, size] : files) {
                const QPixmap pixmap = readPng(file);
                if (!pixmap.isNull())
                    icon.addPixmap(pixmap);
            }
            return icon;
        },
        sizes);
}
