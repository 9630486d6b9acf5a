// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/design.h"
#include "platform/memo.h"
#include "platform/picture.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include "platform/statictext.h"
#include <QAction>
#include <QGraphicsScene>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace design {

const char *roleName(Kind kind)
{
    switch (kind) {
    case Kind::Panel: return "panel";
    case Kind::Rule: return "rule";
    case Kind::Wire: return "wire";
    case Kind::Dot: return "dot";
    case Kind::Contact: return "contact";
    case Kind::Blade: return "blade";
    case Kind::Knob: return "knob";
    case Kind::Led: return "led";
    case Kind::Bubble: return "bubble";
    case Kind::Gate: return "gate";
    case Kind::ClickTarget: return "target";
    case Kind::Picture: return "picture";
    case Kind::Text: return "text";
    case Kind::Label: return "label";
    case Kind::Memo: return "memo";
    case Kind::Button: return "button";
    case Kind::Radio: return "radio";
    case Kind::Menu: return "menu";
    case Kind::MenuItem: return "menuitem";
    }
    return "component";
}

namespace {

constexpr size_t kKinds = size_t(Kind::MenuItem) + 1;

const QString &roleText(Kind kind)
{
    static const auto texts = [] {
        std::array<QString, kKinds> t;
        for (size_t k = 0; k < kKinds; ++k)
            t[k] = QString::fromLatin1(roleName(Kind(k)));
        return t;
    }();
    return texts[size_t(kind)];
}

Shape *makeShape(const Item &item)
{
    auto *s = new Shape;
    switch (item.kind) {
    case Kind::Panel: s->setBrushColor(item.color == kDefaultColor ? clWhite : item.color); break;
    case Kind::Led:
        s->setKind(Shape::Circle);
        s->setBrushColor(item.color);
        break;
    case Kind::Dot:
    case Kind::Contact:
        s->setKind(Shape::Circle);
        s->setBrushColor(clBlack);
        break;
    case Kind::Bubble:
        s->setKind(Shape::Circle);
        s->setBrushColor(clWhite);
        s->setPenWidth(2);
        break;
    default: // wires, rules, blades, knobs: black bars
        s->setBrushColor(clBlack);
        s->setPenWidth(0);
        break;
    }
    // Only an LED reports presses; every other shape lets the mouse through to what lies below.
    if (item.kind != Kind::Led)
        s->setAcceptedMouseButtons(Qt::NoButton);
    return s;
}

QFont fontFor(const QWidget *client, const Item &item)
{
    QFont f = client->font();
    if (item.fontPx > 0)
        f.setPixelSize(item.fontPx);
    f.setBold(item.style & Bold);
    f.setItalic(item.style & Italic);
    f.setUnderline(item.style & Underline);
    return f;
}

// A control in the window's own font inherits it; setting a font costs a font lookup per widget.
void setControlFont(QWidget *w, const QWidget *client, const Item &item)
{
    const QFont f = fontFor(client, item);
    if (f != client->font())
        w->setFont(f);
}

// The drawn part of a table row, made as an item of the window's scene.
Part *makePart(const QWidget *client, const Item &item, const QString &caption)
{
    switch (item.kind) {
    case Kind::Gate: {
        auto *p = new Picture;
        p->setVector(gateResource(item.gate));
        p->setAcceptedMouseButtons(Qt::NoButton);
        // For tests and tools outside the program, which know a gate by its kind's name.
        p->setProperty("gate", QString::fromLatin1(gateSymbol(item.gate).name));
        return p;
    }
    case Kind::ClickTarget: {
        auto *p = new Picture;
        p->setCursor(Qt::PointingHandCursor);
        return p;
    }
    case Kind::Picture: {
        auto *p = new Picture;
        if (!caption.isEmpty())
            p->setImageResource(caption);
        return p;
    }
    case Kind::Text:
    case Kind::Label: {
        auto *t = new StaticText;
        t->setFont(fontFor(client, item));
        t->setWordWrap(item.kind == Kind::Text && !(item.style & NoWrap));
        t->setAlignment(((item.style & Centered) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        t->setColor(item.color == kDefaultColor ? client->palette().color(QPalette::WindowText) : toQColor(item.color));
        t->setCaption(caption);
        return t;
    }
    case Kind::Memo: {
        auto *m = new Memo;
        QFont f = fontFor(client, item);
        f.setItalic(true);
        m->setFont(f);
        m->setColors(toQColor(item.color == kDefaultColor ? clNavy : item.color), toQColor(clForm));
        m->setCaption(caption);
        return m;
    }
    default: return makeShape(item);
    }
}

bool isControl(Kind kind) { return kind == Kind::Button || kind == Kind::Radio; }

// The links that name other parts, once every part of the table is built: a click target's
// to its switch (and its blade's back to it), an LED's to the text that names its line.
void linkParts(const Components &built, const Item &item, Part *part)
{
    StaticText *lineName = item.text ? find<StaticText>(built, item.text) : nullptr;
    if (item.kind == Kind::Led) {
        part->setLinks(LedLinks{lineName});
        return;
    }
    TargetLinks links{find<Shape>(built, item.blade), find<Shape>(built, item.knob), lineName};
    part->setLinks(links);
    links.blade->setLinks(BladeLinks{part});
}

} // namespace

Components build(QMainWindow *window, QWidget *client, QSize clientSize, const Table &table)
{
    Components built;
    // A name is one component's: a second one would never be found by it.
    auto keep = [&built](const QString &name, QObject *o) {
        const QByteArray key = name.toLatin1();
        if (built.contains(key))
            throw std::runtime_error("The window has two components named " + key.toStdString() + ".");
        built.insert(key, o);
    };

    // The drawing is one scene, shown by one view under the controls, covering the client area.
    auto *scene = new QGraphicsScene(QRectF(QPointF(0, 0), clientSize), client);
    // Parts are few and some move: a search tree would cost more to keep than it saves.
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    auto *view = new SceneView(scene, client);
    view->setObjectName(QStringLiteral("view"));
    view->setGeometry(QRect(QPoint(0, 0), clientSize));
    keep(view->objectName(), view);

    std::array<int, kKinds> counts{};
    QMenu *currentMenu = nullptr;
    std::vector<std::pair<const Item *, Part *>> linked;
    for (const Item &item : table) {
        const QString &role = roleText(item.kind);
        const QString name =
            item.name ? QString::fromLatin1(item.name) : role + QString::number(++counts[size_t(item.kind)]);
        const QString caption = item.text ? QString::fromUtf8(item.text) : QString();

        if (item.kind == Kind::Menu) {
            QMenuBar *bar = window->menuBar();
            // Each menu comes to the one menu bar, found once by its name.
            if (bar->objectName().isEmpty()) {
                bar->setObjectName(QStringLiteral("mMenu"));
                keep(bar->objectName(), bar);
            }
            currentMenu = bar->addMenu(caption);
            currentMenu->setObjectName(name);
            currentMenu->menuAction()->setObjectName(name + QStringLiteral("Action"));
            keep(name, currentMenu);
            keep(currentMenu->menuAction()->objectName(), currentMenu->menuAction());
            continue;
        }
        if (item.kind == Kind::MenuItem) {
            if (!currentMenu)
                throw std::runtime_error("A menu item comes before any menu.");
            QAction *a = currentMenu->addAction(caption);
            a->setObjectName(name);
            a->setCheckable(item.style & Checkable);
            a->setChecked(item.style & Checked);
            keep(name, a);
            continue;
        }

        if (isControl(item.kind)) {
            QWidget *w = nullptr;
            if (item.kind == Kind::Button) {
                w = new QPushButton(caption, client);
            } else {
                auto *r = new QRadioButton(caption, client);
                r->setChecked(item.style & Checked);
                w = r;
            }
            setControlFont(w, client, item);
            // A caption's leading blank spaces it from the mark; a screen reader reads the words.
            if (caption != caption.trimmed())
                w->setAccessibleName(caption.trimmed());
            w->setObjectName(name);
            w->setProperty("role", role);
            w->setGeometry(item.x, item.y, item.w, item.h);
            keep(name, w);
            continue;
        }

        Part *part = makePart(client, item, caption);
        part->setObjectName(name);
        part->setPartKind(item.kind);
        part->setProperty("role", role);
        part->setGeometry(QRect(item.x, item.y, item.w, item.h));
        part->setTabStop(item.style & TabStop);
        // A switch is closed while its blade is below its designed top.
        part->setDesignedTop(item.y);
        if (item.kind == Kind::Gate)
            part->setLinks(GateLinks{item.gate});
        if (item.kind == Kind::Wire)
            part->setLinks(WireLinks{(item.style & Rail) != 0});
        scene->addItem(part);
        if (item.style & (TableHeading | TableCell)) {
            view->addTableCell(part, item.style & TableHeading);
            keep(name, part);
            continue;
        }
        switch (item.kind) {
        case Kind::Text:
        case Kind::Label:
        case Kind::Memo:
        case Kind::Led:
        case Kind::ClickTarget:
        case Kind::Gate:
        case Kind::Picture: view->addAccessiblePart(part); break;
        case Kind::Blade: view->watchPart(part); break;
        default: break;
        }
        keep(name, part);
        if (item.kind == Kind::ClickTarget || item.kind == Kind::Led)
            linked.emplace_back(&item, part);
    }
    for (const auto &[item, part] : linked)
        linkParts(built, *item, part);
    return built;
}

} // namespace design
