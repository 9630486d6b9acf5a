// SPDX-License-Identifier: GPL-3.0-or-later
// Each window draws its parts as items of one scene: one view covers the client area at 1:1,
// the controls are the only widgets, every part is found by its name, what blocks a window
// blocks its parts, and a screen reader reads every text part.
#include "app/kelvo.h"
#include "app/windowset.h"
#include "common/frame.h"
#include "platform/form.h"
#include "platform/memo.h"
#include "platform/part.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include "platform/statictext.h"
#include "support/dialogs.h"
#include "support/parts.h"
#include <QAccessible>
#include <QAction>
#include <QGraphicsScene>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <stdexcept>

Q_DECLARE_METATYPE(design::Table)

class TestScene : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowSet> m_windows;

    static Form *window(const QString &name)
    {
        for (const WindowEntry &entry : windowEntries())
            if (QLatin1String(entry.name) == name)
                return entry.instance();
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        m_windows = std::make_unique<WindowSet>();
        QVERIFY(m_windows->complete());
    }
    void cleanupTestCase() { m_windows.reset(); }

    void everyWindow_data()
    {
        QTest::addColumn<QString>("name");
        for (const WindowEntry &entry : windowEntries())
            QTest::newRow(entry.name) << QString::fromLatin1(entry.name);
    }

    // The view lies under the controls at the client's top-left corner, shows the scene 1:1 and
    // has neither frame nor scroll bars; only what the user operates is a widget.
    void everyWindow()
    {
        QFETCH(QString, name);
        Form *w = window(name);
        QVERIFY(w);
        QCOMPARE(w->objectName(), name);
        SceneView *view = w->view();
        QCOMPARE(view->parentWidget(), w->client());
        QCOMPARE(view->frameWidth(), 0);
        QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(view->geometry(), w->client()->rect());
        QCOMPARE(view->sceneRect(), QRectF(w->client()->rect()));
        QCOMPARE(view->mapToScene(QPoint(0, 0)), QPointF(0, 0));
        QCOMPARE(view->mapToScene(QPoint(100, 50)), QPointF(100, 50));
        // A larger window shows more background; the drawing stays where it was.
        w->resize(w->width() + 40, w->height() + 30);
        QTRY_COMPARE(view->size(), w->client()->size());
        QCOMPARE(view->mapToScene(QPoint(100, 50)), QPointF(100, 50));
        w->hide();

        const auto widgets = w->findChildren<QWidget *>();
        // Fewer than 20 widgets, and one more for each circuit beyond the six.
        const qsizetype limit = 20 + (qobject_cast<TfKelvo *>(w) ? kCircuitCount - 6 : 0);
        QVERIFY2(widgets.size() + 1 < limit, qPrintable(QString::number(widgets.size() + 1)));
        for (QWidget *c : widgets) {
            const QString role = c->property("role").toString();
            QVERIFY2(role.isEmpty() || role == QLatin1String("button") || role == QLatin1String("radio"),
                     qPrintable(c->objectName() + QLatin1String(" is a widget: ") + role));
        }
        // Every part is one item of the scene, found by its name, with its role.
        const std::vector<Part *> parts = drawnParts(w);
        QVERIFY(!parts.empty());
        QCOMPARE(qsizetype(parts.size()), view->scene()->items().size());
        // Each role is one type of item, the same in every window, and a click target is linked
        // to the blade and knob of its own switch, whose blade knows it back.
        static QHash<QString, int> typeOfRole;
        for (Part *p : parts) {
            QVERIFY(!p->objectName().isEmpty());
            const QString role = p->property("role").toString();
            QVERIFY(!role.isEmpty());
            QCOMPARE(w->component<Part>(p->objectName().toLatin1().constData())->objectName(), p->objectName());
            QVERIFY(p->type() > QGraphicsItem::UserType);
            QCOMPARE(typeOfRole.value(role, p->type()), p->type());
            typeOfRole.insert(role, p->type());
            // A part has the links of its own kind and no other.
            QCOMPARE(p->links<TargetLinks>() != nullptr, p->is(PartKind::ClickTarget));
            QCOMPARE(p->links<BladeLinks>() != nullptr, p->is(PartKind::Blade));
            QCOMPARE(p->links<LedLinks>() != nullptr, p->is(PartKind::Led));
            QCOMPARE(p->links<GateLinks>() != nullptr, p->is(PartKind::Gate));
            if (p->is(PartKind::ClickTarget)) {
                const TargetLinks &links = *p->links<TargetLinks>();
                QVERIFY(links.blade && links.knob && links.lineName);
                QCOMPARE(links.blade->property("role").toString(), QStringLiteral("blade"));
                QCOMPARE(links.knob->property("role").toString(), QStringLiteral("knob"));
                QCOMPARE(links.blade->links<BladeLinks>()->target, p);
                QCOMPARE(links.blade->scene(), view->scene());
                // The knob stands on its blade, inside the target's rectangle.
                QVERIFY(p->geometry().contains(links.knob->geometry().center()));
            }
            if (p->is(PartKind::Led))
                QVERIFY2(p->links<LedLinks>()->lineName, qPrintable(p->objectName()));
        }
        QCOMPARE(typeOfRole.size(), QSet<int>(typeOfRole.cbegin(), typeOfRole.cend()).size());
    }

    // A table that names a component twice, or links to one it lacks, does not build: the error
    // names the component. The menus of a menu bar are not the bar twice.
    void namesInTheTable_data()
    {
        QTest::addColumn<design::Table>("table");
        QTest::addColumn<QString>("error");
        const design::Item close = frame::closeButton(600, 300);
        QTest::newRow("two shLedY3") << design::Table{design::led("shLedY3", nullptr, 10, 10, clLime),
                                                      design::led("shLedY3", nullptr, 10, 100, clLime), close}
                                     << QStringLiteral("The window has two components named shLedY3.");
        QTest::newRow("a menu item twice")
            << design::Table{design::menu("mSettings", "Settings"), design::menuItem("mSettingsColored", "Colored"),
                             design::menuItem("mSettingsColored", "Colored"), close}
            << QStringLiteral("The window has two components named mSettingsColored.");
        QTest::newRow("a target without its blade")
            << design::Table{design::target("imSwitch0", 10, 10, nullptr, "shSwitch0a", "shSwitch0b"), close}
            << QStringLiteral("The window has no component named shSwitch0a.");
        QTest::newRow("two menus") << design::Table{
            design::menu("mFile", "File"), design::menuItem("mFileExit", "Exit"), design::menu("mHelp", "Help"),
            close} << QString();
    }
    void namesInTheTable()
    {
        QFETCH(design::Table, table);
        QFETCH(QString, error);
        QString raised;
        try {
            Form w({"Names", 125, 5, 800, 400}, table);
            QCOMPARE(w.component<QObject>("mMenu") != nullptr, error.isEmpty());
        } catch (const std::exception &e) {
            raised = QString::fromUtf8(e.what());
        }
        QCOMPARE(raised, error);
    }

    // A screen reader finds each text part under the view, named by its caption as shown, and
    // a child for each switch, LED and picture besides.
    void screenReaderReadsTheTexts_data() { everyWindow_data(); }
    void screenReaderReadsTheTexts()
    {
        QFETCH(QString, name);
        Form *w = window(name);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(w->view());
        QVERIFY(view);
        QStringList read;
        int others = 0;
        // The truth table's labels are read inside the table.
        std::function<void(QAccessibleInterface *)> readChildren = [&](QAccessibleInterface *parent) {
            for (int i = 0; i < parent->childCount(); ++i) {
                QAccessibleInterface *child = parent->child(i);
                QVERIFY(child);
                QCOMPARE(parent->indexOfChild(child), i);
                QCOMPARE(child->parent()->object(), parent->object());
                QVERIFY(child->rect().isValid());
                // Besides the texts, the switches, LEDs and pictures are read (checked elsewhere),
                // and the notification that says what a toggle did.
                const bool led = child->object()->property("role").toString() == QLatin1String("led");
                if (child->role() == QAccessible::Table)
                    readChildren(child);
                else if (child->role() == QAccessible::Notification)
                    continue;
                else if (!led
                         && QList{QAccessible::StaticText, QAccessible::Cell, QAccessible::ColumnHeader}.contains(
                             child->role()))
                    read << child->text(QAccessible::Name);
                else
                    ++others;
            }
        };
        readChildren(view);
        int switchesLedsPictures = 0;
        for (Part *p : drawnParts(w))
            if (QStringList{"target", "led", "gate", "picture"}.contains(p->property("role").toString()))
                ++switchesLedsPictures;
        QCOMPARE(others, switchesLedsPictures);
        QStringList shown;
        for (StaticText *t : drawnParts<StaticText>(w))
            shown << QString(t->caption()).replace(QLatin1String("\r\n"), QLatin1String("\n")).trimmed();
        for (const QString &text : shown)
            QVERIFY2(read.contains(text), qPrintable(text));
        const std::vector<Memo *> memos = drawnParts<Memo>(w);
        for (Memo *m : memos)
            QVERIFY(read.contains(m->lines().join(QLatin1Char('\n'))));
        QCOMPARE(read.size(), qsizetype(shown.size() + memos.size()));
        w->hide();
    }

    // While a modal dialog is up, a click on a window's part goes nowhere.
    void modalDialogBlocksTheParts()
    {
        Form *w = window(QStringLiteral("fEnc42"));
        QVERIFY(w);
        const QString blade = QStringLiteral("shSwitch2a");
        // Warnings would stop the second click below.
        w->component<QAction>("mSettingsNoWarnings")->trigger();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect before = partGeometry(w, "shSwitch2a");
        bool clickedWhileBlocked = false;
        QMessageBox box(QMessageBox::Information, QStringLiteral("Modal"), QStringLiteral("Modal"), QMessageBox::Ok);
        QTimer::singleShot(0, &box, [&] {
            QWindow *handle = w->windowHandle();
            const QPoint at = partGeometry(w, "imSwitch2").center() + w->client()->mapTo(w, QPoint(0, 0));
            QTest::mouseClick(handle, Qt::LeftButton, {}, at);
            clickedWhileBlocked = partGeometry(w, "shSwitch2a") != before;
            box.accept();
        });
        box.exec();
        QVERIFY(!clickedWhileBlocked);
        QCOMPARE(partGeometry(w, blade.toLatin1().constData()), before);
        // The same click, with nothing in the way, closes the switch.
        const QPoint at = partGeometry(w, "imSwitch2").center() + w->client()->mapTo(w, QPoint(0, 0));
        closingDialogs([&] { QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at); });
        QVERIFY(partGeometry(w, blade.toLatin1().constData()) != before);
        w->hide();
    }
};

QTEST_MAIN(TestScene)
#include "test_scene.moc"
