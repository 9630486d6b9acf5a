// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/design.h"
#include "platform/memo.h"
#include "platform/picture.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include "platform/statictext.h"
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstring>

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

bool showsCaption(Kind kind)
{
    switch (kind) {
    case Kind::Text:
    case Kind::Label:
    case Kind::Memo:
    case Kind::Button:
    case Kind::Radio:
    case Kind::Menu:
    case Kind::MenuItem: return true;
    default: return false;
    }
}

// A component's name: its own, or its role and its place among the unnamed ones of its kind.
QString componentName(const Item &item, std::array<int, kKinds> &counts)
{
    return item.name ? QString::fromLatin1(item.name)
                     : roleText(item.kind) + QString::number(++counts[size_t(item.kind)]);
}

// A control's caption, and the name a screen reader reads: a caption's leading blank spaces it
// from the mark, the reader reads the words.
void setControlCaption(QAbstractButton *button, const QString &caption)
{
    button->setText(caption);
    if (caption != caption.trimmed() || !button->accessibleName().isEmpty())
        button->setAccessibleName(caption != caption.trimmed() ? caption.trimmed() : QString());
}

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

QString translated(const char *text)
{
    if (!text || !*text || qstrncmp(text, "\r\n", 2) == 0)
        return QString::fromUtf8(text);
    // Line by line, as the tables mark them: no translation holds a CR.
    QStringList lines;
    const char *line = text;
    for (;;) {
        const char *end = std::strstr(line, "\r\n");
        const QByteArray source = end ? QByteArray(line, int(end - line)) : QByteArray(line);
        lines << (source.isEmpty() ? QString() : QCoreApplication::translate(kCaptionContext, source.constData()));
        if (!end)
            break;
        line = end + 2;
    }
    return lines.join(QLatin1String("\r\n"));
}

QString shownCaption(const Item &item)
{
    return showsCaption(item.kind) ? translated(item.text) : QString::fromUtf8(item.text);
}

void setCaptions(const Components &components, const Table &table)
{
    std::array<int, kKinds> counts{};
    for (const Item &item : table) {
        const QString name = componentName(item, counts);
        if (!showsCaption(item.kind))
            continue;
        QObject *o = components.value(name.toLatin1());
        const QString caption = shownCaption(item);
        if (auto *m = qobject_cast<QMenu *>(o))
            m->setTitle(caption);
        else if (auto *a = qobject_cast<QAction *>(o))
            a->setText(caption);
        else if (auto *b = qobject_cast<QAbstractButton *>(o))
            setControlCaption(b, caption);
        else if (auto *t = qobject_cast<StaticText *>(o))
            t->setCaption(caption);
        else if (auto *memo = qobject_cast<Memo *>(o))
            memo->setCaption(caption);
    }
}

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
        const QString name = componentName(item, counts);
        const QString caption = shownCaption(item);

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
            QAbstractButton *b = nullptr;
            if (item.kind == Kind::Button) {
                b = new QPushButton(client);
            } else {
                auto *r = new QRadioButton(client);
                r->setChecked(item.style & Checked);
                b = r;
            }
            setControlFont(b, client, item);
            setControlCaption(b, caption);
            b->setObjectName(name);
            b->setProperty("role", role);
            b->setGeometry(item.x, item.y, item.w, item.h);
            keep(name, b);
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
