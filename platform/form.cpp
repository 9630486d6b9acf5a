// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/form.h"
#include "platform/errorreport.h"
#include "platform/fonts.h"
#include "platform/part.h"
#include "platform/sceneview.h"
#include "platform/textfit.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <algorithm>
#include <cmath>

Form::Form(const FormProperties &properties, const design::Table &table, QWidget *parent) : QMainWindow(parent)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint;
    if (properties.minimiseButton)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(QString::fromUtf8(properties.caption));
    if (QScreen *screen = QGuiApplication::screenAt(QPoint(properties.left, properties.top)))
        setScreen(screen);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    // The carried face, the application's font, at the window's height.
    useCarriedFonts();
    QFont f = QApplication::font();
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

    // Menus open from the keyboard without a mnemonic in their captions.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        auto *bar = findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
        if (bar && !bar->actions().isEmpty())
            bar->setActiveAction(bar->actions().constFirst());
    });
}

int Form::menuHeight() const
{
    // There is a menu bar only when the window's table or code made one.
    const auto *bar = findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    return bar ? bar->sizeHint().height() : 0;
}

void Form::prepareFirstShowing()
{
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // Measuring needs fonts, which a window that is never shown does not load.
    for (QGraphicsItem *item : m_view->scene()->items())
        if (auto *part = qobject_cast<Part *>(item->toGraphicsObject()))
            part->fitText();
    for (QAbstractButton *button : m_client->findChildren<QAbstractButton *>())
        fitButtonText(button);
    resize(m_clientSize.width(), m_clientSize.height() + menuHeight());
}

void Form::fitToScreen()
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The frame is known once the window has been on the screen; before, allow for a title bar.
    QMargins frame(4, 32, 4, 4);
    if (windowHandle() && !windowHandle()->frameMargins().isNull())
        frame = windowHandle()->frameMargins();
    const int menu = menuHeight();
    const qreal sx = qreal(available.width() - frame.left() - frame.right()) / m_clientSize.width();
    const qreal sy = qreal(available.height() - frame.top() - frame.bottom() - menu) / m_clientSize.height();
    // Never larger than designed, and never so small that nothing can be read.
    applyScale(std::clamp(std::min(sx, sy), 0.25, 1.0));

    // Where the window sticks out, it moves in, with its title bar on the screen.
    const QSize outer = size().grownBy(frame);
    const QPoint at = pos();
    const int x = std::max(available.left(), std::min(at.x(), available.right() + 1 - outer.width()));
    const int y = std::max(available.top(), std::min(at.y(), available.bottom() + 1 - outer.height()));
    if (QPoint(x, y) != at)
        move(x, y);
}

QPushButton *Form::addButton(const char *name, const char *caption, const char *beside) const
{
    auto *next = component<QPushButton>(beside);
    auto *b = new QPushButton(QString::fromUtf8(caption), client());
    b->setObjectName(QString::fromLatin1(name));
    // Designed as its neighbour is, a button's width and a gap to its left.
    const QRect r =
        next->property("designedGeometry").isValid() ? next->property("designedGeometry").toRect() : next->geometry();
    const QRect designed(r.x() - r.width() - 8, r.y(), r.width(), r.height());
    b->setProperty("designedGeometry", designed);
    b->setProperty("designedFontPx", next->property("designedFontPx").isValid()
                                         ? next->property("designedFontPx").toInt()
                                         : next->font().pixelSize());
    const qreal s = scale();
    b->setGeometry(int(std::lround(designed.x() * s)), int(std::lround(designed.y() * s)),
                   int(std::lround(designed.width() * s)), int(std::lround(designed.height() * s)));
    b->setFont(next->font());
    QWidget::setTabOrder(b, next);
    return b;
}

void Form::applyScale(qreal scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    m_view->setTransform(QTransform::fromScale(scale, scale));
    // A picture drawn smaller is smoothed, not thinned out.
    m_view->setRenderHint(QPainter::SmoothPixmapTransform, scale != 1);
    // The controls shrink with the drawing: their designed rectangles and fonts, scaled.
    auto scaled = [scale](int v) { return int(std::lround(v * scale)); };
    const int clientWidth = scaled(m_clientSize.width());
    for (QWidget *w : m_client->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w == m_view)
            continue;
        if (!w->property("designedGeometry").isValid()) {
            w->setProperty("designedGeometry", w->geometry());
            w->setProperty("designedFontPx", w->font().pixelSize());
        }
        // The font rounds down, so that a caption still fits its smaller control; what the style
        // does not scale (a radio button's mark) may still need a little more width.
        QFont f = w->font();
        f.setPixelSize(std::max(1, int(w->property("designedFontPx").toInt() * scale)));
        w->setFont(f);
        const QRect r = w->property("designedGeometry").toRect();
        const QRect box(scaled(r.x()), scaled(r.y()), scaled(r.width()), scaled(r.height()));
        const int width = scale == 1 || !qobject_cast<QRadioButton *>(w)
                              ? box.width()
                              : std::max(box.width(), std::min(w->sizeHint().width(), clientWidth - box.x()));
        w->setGeometry(box.x(), box.y(), width, box.height());
    }
    resize(clientWidth, scaled(m_clientSize.height()) + menuHeight());
}

void Form::setVisible(bool visible)
{
    if (visible) {
        prepareFirstShowing();
        fitToScreen();
    }
    QMainWindow::setVisible(visible);
}

void Form::showModal()
{
    // After "End program" nothing opens, whatever asked for it (Enter on a radio button asks
    // for Show even when the change it made was reported and ended the program).
    if (m_loop || endOfProgramRequested())
        return;
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    m_loop = &loop;
    struct Finish
    {
        Form *form;
        ~Finish() { form->m_loop = nullptr; }
    } finish{this};
    // Each showing starts at the first stop of the window's keyboard chain, not where the last
    // one ended.
    if (QWidget *last = focusWidget())
        last->clearFocus();
    show();
    raise();
    activateWindow();
    if (!runReported([this] { formActivate(); }))
        hide(); // ended from the report its activation raised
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
