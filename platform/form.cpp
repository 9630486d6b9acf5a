#include "platform/form.h"
#include "platform/errorreport.h"
#include "platform/sceneview.h"
#include "platform/statictext.h"
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QGraphicsScene>
#include <QHBoxLayout>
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

    m_clientSize = QSize(properties.clientWidth, properties.clientHeight);
    m_components = design::build(this, m_client, m_clientSize, table);
    m_view = design::find<SceneView>(m_components, "view");
    // The view grows with the client area; the drawing stays at its top-left corner.
    auto *layout = new QHBoxLayout(m_client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    // The menu bar's height is known once its font is; the window takes its full size when it is
    // first shown (see setVisible()).
    resize(m_clientSize);
    move(properties.left, properties.top);
}

void Form::prepareFirstShowing()
{
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // Measuring needs fonts, which a window that is never shown does not load.
    for (QGraphicsItem *item : m_view->scene()->items())
        if (auto *text = qobject_cast<StaticText *>(item->toGraphicsObject()))
            text->fitText();
    // There is a menu bar only when the window's table or code made one.
    const auto *bar = findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    const int menuHeight = bar ? bar->sizeHint().height() : 0;
    resize(m_clientSize.width(), m_clientSize.height() + menuHeight);
}

void Form::setVisible(bool visible)
{
    if (visible)
        prepareFirstShowing();
    QMainWindow::setVisible(visible);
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
    runReported([this] { formActivate(); });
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
