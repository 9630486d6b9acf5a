/*
 * Wraps a list of image files in an icon that leaves the files unread until a request needs more
 * than their sizes. lazyFileIcon() gives the list to an engine, and a request that the list cannot
 * answer goes through loaded(), which builds an ordinary QIcon and keeps it.
 */
#include "app/lazyicon.h"
#include <QIconEngine>
#include <QPainter>

namespace {

// Answers the sizes from the list it was given; anything that needs pixels builds the ordinary
// icon from the same files, once, and hands the request to it.
class LazyFileIconEngine : public QIconEngine
{
public:
    explicit LazyFileIconEngine(QList<std::pair<QString, QSize>> files) : m_files(std::move(files)) {}

    QIconEngine *clone() const override { return new LazyFileIconEngine(*this); }
    QString key() const override { return QStringLiteral("LazyFileIconEngine"); }
    bool isNull() override { return m_files.isEmpty(); }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        // The listed sizes stand for the normal, off state alone; other modes and states are left
        // to the real icon.
        if (mode != QIcon::Normal || state != QIcon::Off)
            return loaded().availableSizes(mode, state);
        QList<QSize> sizes;
        for (const auto &file : m_files)
            sizes.append(file.second);
        return sizes;
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().pixmap(size, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    const QIcon &loaded()
    {
        // An empty m_icon marks that nothing is loaded yet, so the files are added at the first
        // call.
        if (m_icon.isNull())
            for (const auto &[file, size] : m_files)
                m_icon.addFile(file, size);
        return m_icon;
    }

    QList<std::pair<QString, QSize>> m_files;
    QIcon m_icon;
};

} // namespace

QIcon lazyFileIcon(const QList<std::pair<QString, QSize>> &files)
{
    // QIcon takes ownership of the engine.
    return QIcon(new LazyFileIconEngine(files));
}
