#include "platform/design.h"
#include "platform/memo.h"
#include "platform/picture.h"
#include "platform/shape.h"
#include "platform/statictext.h"
#include <QAction>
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

Shape *makeShape(QWidget *client, const Item &item)
{
    auto *s = new Shape(client);
    switch (item.kind) {
    case Kind::Panel:
        s->setBrushColor(item.color == kDefaultColor ? clWhite : item.color);
        break;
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

// A component in the window's own font inherits it; setting a font costs a font lookup per widget.
void setItemFont(QWidget *w, const QWidget *client, const Item &item)
{
    const QFont f = fontFor(client, item);
    if (f != client->font())
        w->setFont(f);
}

void setTextColor(QWidget *w, TColor color)
{
    if (color == kDefaultColor)
        return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, toQColor(color));
    pal.setColor(QPalette::Text, toQColor(color));
    w->setPalette(pal);
}

} // namespace

Components build(QMainWindow *window, QWidget *client, const Table &table)
{
    Components built;
    // The first component of a name is the one found by it.
    auto keep = [&built](const QString &name, QObject *o) {
        const QByteArray key = name.toLatin1();
        if (!built.contains(key))
            built.insert(key, o);
    };
    std::array<int, kKinds> counts{};
    QMenu *currentMenu = nullptr;
    for (const Item &item : table) {
        const QString &role = roleText(item.kind);
        const QString name = item.name ? QString::fromLatin1(item.name)
                                       : role + QString::number(++counts[size_t(item.kind)]);
        const QString caption = item.text ? QString::fromUtf8(item.text) : QString();

        if (item.kind == Kind::Menu) {
            QMenuBar *bar = window->menuBar();
            bar->setObjectName(QStringLiteral("mMenu"));
            currentMenu = bar->addMenu(caption);
            currentMenu->setObjectName(name);
            currentMenu->menuAction()->setObjectName(name + QStringLiteral("Action"));
            keep(bar->objectName(), bar);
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

        QWidget *w = nullptr;
        switch (item.kind) {
        case Kind::Gate: {
            auto *p = new Picture(client);
            p->setVector(gateResource(item.gate));
            p->setAttribute(Qt::WA_TransparentForMouseEvents);
            p->setProperty("gate", QString::fromLatin1(gateSymbol(item.gate).name));
            w = p;
            break;
        }
        case Kind::ClickTarget:
            w = new Picture(client);
            w->setCursor(Qt::PointingHandCursor);
            break;
        case Kind::Picture: {
            auto *p = new Picture(client);
            if (!caption.isEmpty())
                p->setImageResource(caption);
            w = p;
            break;
        }
        case Kind::Text:
        case Kind::Label: {
            auto *t = new StaticText(client);
            setItemFont(t, client, item);
            const bool wrap = item.kind == Kind::Text && !(item.style & NoWrap);
            t->setWordWrap(wrap);
            t->setAlignment(((item.style & Centered) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
            setTextColor(t, item.color);
            t->setCaption(caption);
            w = t;
            break;
        }
        case Kind::Memo: {
            auto *m = new Memo(client);
            QFont f = fontFor(client, item);
            f.setItalic(true);
            m->setFont(f);
            QPalette pal = m->palette();
            pal.setColor(QPalette::Base, toQColor(clForm));
            pal.setColor(QPalette::Text, toQColor(item.color == kDefaultColor ? clNavy : item.color));
            m->setPalette(pal);
            m->setCaption(caption);
            w = m;
            break;
        }
        case Kind::Button: {
            auto *b = new QPushButton(caption, client);
            setItemFont(b, client, item);
            w = b;
            break;
        }
        case Kind::Radio: {
            auto *r = new QRadioButton(caption, client);
            setItemFont(r, client, item);
            r->setChecked(item.style & Checked);
            w = r;
            break;
        }
        default: {
            Shape *s = makeShape(client, item);
            if (item.kind != Kind::Led)
                s->setAttribute(Qt::WA_TransparentForMouseEvents);
            w = s;
            break;
        }
        }
        w->setObjectName(name);
        keep(name, w);
        w->setProperty("role", role);
        w->setGeometry(item.x, item.y, item.w, item.h);
        // A label grows to its text, as the platform's labels size themselves.
        if (item.kind == Kind::Label)
            static_cast<StaticText *>(w)->setAutoSize(true);
    }
    return built;
}

} // namespace design
