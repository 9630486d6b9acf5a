// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/form.h"
#include "platform/errorreport.h"
#include "platform/fonts.h"
#include "platform/language.h"
#include "platform/part.h"
#include "platform/sceneview.h"
#include "platform/statictext.h"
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

Form::Form(const FormProperties &properties, const design::Table &table, QWidget *parent)
    : QMainWindow(parent), m_caption(properties.caption), m_table(table), m_language(currentLanguage())
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint;
    if (properties.minimiseButton)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(design::translated(properties.caption));
    if (QScreen *screen = QGuiApplication::screenAt(QPoint(properties.left, properties.top)))
        setScreen(screen);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    // The carried face, the application's font, at the window's height.
    useCarriedFonts();
#ifdef Q_OS_WIN
    // Qt tells widgets that already exist of a new application font, but not windows: made
    // before it was set, this one would keep Windows' 8.25 pt font for its menu bar.
    setFont(QApplication::font());
#endif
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
#ifdef Q_OS_WIN
    // The Windows styles leave a pixel below the bar, which its size hint leaves out and the
    // window's layout gives it.
    return bar ? bar->heightForWidth(m_clientSize.width()) : 0;
#else
    return bar ? bar->sizeHint().height() : 0;
#endif
}

void Form::prepareFirstShowing()
{
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // Measuring needs fonts, which a window that is never shown does not load.
    fitTexts();
    resize(m_clientSize.width(), m_clientSize.height() + menuHeight());
}

std::vector<Part *> Form::parts() const
{
    std::vector<Part *> all;
    for (QGraphicsItem *item : m_view->scene()->items())
        if (auto *part = qobject_cast<Part *>(item->toGraphicsObject()))
            all.push_back(part);
    return all;
}

// A component's box, in the client area's designed coordinates.
static void setBox(QObject *component, const QRect &box)
{
    if (auto *part = qobject_cast<Part *>(component)) {
        part->setGeometry(box);
        return;
    }
    auto *w = static_cast<QWidget *>(component);
    w->setGeometry(box);
    if (w->property("designedGeometry").isValid())
        w->setProperty("designedGeometry", box);
}

void Form::fitTexts()
{
    // Room is reckoned in the designed geometry, and from the boxes the table gives.
    const qreal scale = m_scale;
    applyScale(1);
    for (const Widened &w : m_widened)
        setBox(w.component, w.designed);
    m_widened.clear();
    for (Part *part : parts())
        part->fitText();
    for (QAbstractButton *button : m_client->findChildren<QAbstractButton *>())
        fitButtonText(button);
    if (isTranslated())
        widenTexts();
    applyScale(scale);
}

QRect Form::freeRoom(const QRect &box, const QObject *self) const
{
    // Inside the outline of the smallest panel that holds the box, else inside the client area.
    QRect panel(QPoint(0, 0), m_clientSize);
    const std::vector<Part *> all = parts();
    for (const Part *p : all)
        if (p->is(PartKind::Panel) && p->geometry().contains(box)
            && p->width() * p->height() < panel.width() * panel.height())
            panel = p->geometry().adjusted(1, 1, -1, -1);
    int left = panel.left(), right = panel.right();
    // Whatever stands beside the box at its height bounds the room; what the design lets the
    // box overlap already (the panel under it, a wire it names) does not.
    auto bound = [&](const QObject *o, const QRect &r) {
        if (o == self || r.isEmpty() || r.bottom() < box.top() || r.top() > box.bottom() || r.intersects(box))
            return;
        if (r.right() < box.left())
            left = std::max(left, r.right() + 1);
        else
            right = std::min(right, r.left() - 1);
    };
    for (const Part *p : all)
        bound(p, p->geometry());
    for (const QWidget *w : m_client->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w != m_view)
            bound(w, w->geometry());
    return QRect(QPoint(left, box.top()), QPoint(right, box.bottom()));
}

void Form::widenTexts()
{
    // The box by value: a widget's geometry() is a reference to what setBox() changes.
    auto widen = [this](QObject *component, const QRect box, int needed, bool centred) {
        const QRect room = freeRoom(box, component);
        const int extra = needed - box.width();
        const int roomLeft = std::max(0, box.left() - room.left());
        const int roomRight = std::max(0, room.right() - box.right());
        // A centred text grows to both sides, any other to the right first.
        int right = std::min(centred ? extra - extra / 2 : extra, roomRight);
        const int left = std::min(extra - right, roomLeft);
        right = std::min(extra - left, roomRight);
        const QRect wider = box.adjusted(-left, 0, right, 0);
        if (wider == box)
            return false;
        setBox(component, wider);
        m_widened.push_back({component, box, wider});
        return true;
    };
    for (Part *part : parts())
        if (const int needed = part->neededWidth(); needed > part->width()) {
            const auto *text = qobject_cast<StaticText *>(part);
            if (widen(part, part->geometry(), needed, text && (text->alignment() & Qt::AlignHCenter)))
                part->fitText();
        }
    for (QAbstractButton *button : m_client->findChildren<QAbstractButton *>())
        if (const int needed = neededButtonWidth(button); needed > button->width())
            if (widen(button, button->geometry(), needed, !qobject_cast<QRadioButton *>(button)))
                fitButtonText(button);
}

void Form::retranslate()
{
    m_language = currentLanguage();
    m_captionsStale = false;
    setWindowTitle(design::translated(m_caption));
    design::setCaptions(m_components, m_table);
    for (const auto &[button, caption] : m_added)
        if (button)
            button->setText(design::translated(caption));
    runReported([this] { relabel(); });
    // A window not yet shown fits its texts when it first is.
    if (m_shownOnce)
        fitTexts();
}

void Form::changeEvent(QEvent *event)
{
    // Every window hears of each change; one whose captions are in that language already
    // (made after it) has nothing to do.
    if (event->type() == QEvent::LanguageChange && currentLanguage() != m_language) {
        if (isVisible())
            retranslate();
        else
            m_captionsStale = true;
    }
    QMainWindow::changeEvent(event);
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
    auto *b = new QPushButton(design::translated(caption), client());
    m_added.emplace_back(b, caption);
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
        if (m_captionsStale)
            retranslate();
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
    if (!runReported([this] { activate(); }))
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
