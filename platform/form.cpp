#include "platform/form.h"
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

Form::Form(const FormProperties &properties, const design::Table &table, QWidget *parent)
    : QMainWindow(parent)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (properties.minimiseButton)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(QString::fromUtf8(properties.caption));
    if (QScreen *screen = QGuiApplication::screenAt(QPoint(properties.left, properties.top)))
        setScreen(screen);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    QFont f = m_client->font();
    // A face with the metrics the layouts were drawn for; DejaVu Sans supplies any glyph it lacks.
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(properties.fontPx);
    m_client->setFont(f);
    setCentralWidget(m_client);

    m_components = design::build(this, m_client, table);

    // The menu bar's height is known once its font is; the window takes its full size when it is
    // first shown (see setVisible()).
    m_clientSize = QSize(properties.clientWidth, properties.clientHeight);
    resize(m_clientSize);
    move(properties.left, properties.top);
}

void Form::takeFullSize()
{
    if (m_sized)
        return;
    m_sized = true;
    // There is a menu bar only when the window's table or code made one.
    const auto *bar = findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    const int menuHeight = bar ? bar->sizeHint().height() : 0;
    resize(m_clientSize.width(), m_clientSize.height() + menuHeight);
}

void Form::setVisible(bool visible)
{
    if (visible) {
        takeFullSize();
        m_prepared = true;
    }
    QMainWindow::setVisible(visible);
}

void Form::prepareForShowing()
{
    if (m_prepared)
        return;
    m_prepared = true;
    takeFullSize();
    ensurePolished();
    if (QLayout *l = layout())
        l->activate();
    // Painted once at the resolution of its screen, into a picture that is thrown away.
    const qreal dpr = devicePixelRatioF();
    QImage frame(size() * dpr, QImage::Format_RGB32);
    frame.setDevicePixelRatio(dpr);
    render(&frame);
}

void Form::showModal()
{
    if (m_loop)
        return;
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    m_loop = &loop;
    struct Finish {
        Form *form;
        ~Finish() { form->m_loop = nullptr; }
    } finish{this};
    show();
    raise();
    activateWindow();
    formActivate();
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    // A hidden window gives back its window-system window and its backing store (as large as
    // the window), so memory does not grow with every circuit window that has been shown; the
    // next showing makes them again.
    if (!isVisible())
        destroy();
}

void Form::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_loop)
        m_loop->quit();
}
