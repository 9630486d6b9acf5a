#pragma once
// A picture area: a vector picture from the resources scaled to the area, a loaded image drawn
// centred at its own size, or nothing, in which case it is a transparent click target.
#include <QImage>
#include <QString>
#include <QWidget>

class Picture : public QWidget
{
    Q_OBJECT
    // The part it plays in a window's drawing ("wire", "led", ...), set by the design builder.
    // Declared, so that setting it is a member write rather than a new dynamic property.
    Q_PROPERTY(QString role MEMBER m_role)
public:
    explicit Picture(QWidget *parent = nullptr);

    // A vector picture from the resources (":/gates/or2.svg"), drawn to fill the area.
    void setVector(const QString &resource);
    QString vector() const { return m_vector; }

    // A raster picture drawn centred and unscaled; a larger one is cut at the edges.
    void setImage(const QImage &image);
    const QImage &image() const;

    // The same for a raster picture in the resources, decoded only when it is first needed:
    // a window's design-time picture that is replaced before it is shown is never decoded.
    void setImageResource(const QString &resource);

    // Replaces the picture with the one in the file, only once it has loaded completely.
    // Throws std::runtime_error naming the file and the reason when it cannot be read.
    void loadFromFile(const QString &path);

    void clear();
    bool isEmpty() const { return m_vector.isEmpty() && image().isNull(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_role;
    QString m_vector;
    mutable QImage m_image;
    mutable QString m_pendingImage; // a resource not decoded yet
    bool m_pressed = false;
};

// A vector resource rendered once per size and device pixel ratio, then reused.
QPixmap renderedVector(const QString &resource, QSize size, qreal dpr);
