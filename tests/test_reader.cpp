// SPDX-License-Identifier: GPL-3.0-or-later
// What the platform's screen-reader bridge is told and reads back, through Qt's accessibility
// interfaces: the focus goes to the part alone, changed texts are announced once, actions return
// at once and go nowhere behind a modal window, a truth table is a table, checkable menu items
// say so, and captions are read without the blanks that place them.
#include "app/kelvo.h"
#include "app/windowset.h"
#include "circuits/decoder_2to4.h"
#include "circuits/encoder_4to2.h"
#include "platform/form.h"
#include "platform/part.h"
#include "platform/sceneview.h"
#include "support/dialogs.h"
#include "support/showing.h"
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRadioButton>
#include <QtTest>
#include <memory>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

struct Told
{
    QAccessible::Event type;
    QString object;
    bool passedOn; // the bridge passes on only events whose interface is valid
};
std::vector<Told> g_told;

void record(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    g_told.push_back({event->type(), event->object() ? event->object()->objectName() : QString(), iface != nullptr});
}

std::vector<Told> told(QAccessible::Event type)
{
    std::vector<Told> found;
    for (const Told &t : g_told)
        if (t.type == type)
            found.push_back(t);
    return found;
}

QAccessibleInterface *reader(QObject *o) { return QAccessible::queryAccessibleInterface(o); }

QAccessibleInterface *childNamed(QAccessibleInterface *parent, const QString &name)
{
    for (int i = 0; i < parent->childCount(); ++i)
        if (QAccessibleInterface *c = parent->child(i); c && c->object() && c->object()->objectName() == name)
            return c;
    return nullptr;
}

QAccessibleInterface *tableOf(Form *w)
{
    QAccessibleInterface *view = reader(w->view());
    for (int i = 0; i < view->childCount(); ++i)
        if (view->child(i)->role() == QAccessible::Table)
            return view->child(i);
    return nullptr;
}

} // namespace

class TestReader : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowSet> m_windows;

private slots:
    void initTestCase()
    {
        QAccessible::installUpdateHandler(record);
        QPlatformAccessibility *accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(accessibility);
        accessibility->setActive(true);
        m_windows = std::make_unique<WindowSet>();
        QVERIFY(m_windows->complete());
    }
    void cleanupTestCase() { m_windows.reset(); }
    void init() { g_told.clear(); }

    // Tab from Close into the drawing: one focus event is passed on, the switch's, and the view
    // does not say it is focused.
    void focusIsThePartsAlone()
    {
        Form *w = fEnc42;
        whileShown(w, [&] {
            w->component<QWidget>("btClose")->setFocus();
            g_told.clear();
            QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
            std::vector<Told> focus = told(QAccessible::Focus);
            std::erase_if(focus, [](const Told &t) { return !t.passedOn; });
            QCOMPARE(focus.size(), size_t(1));
            QCOMPARE(focus[0].object, QStringLiteral("imSwitch3"));
            QVERIFY(!reader(w->view())->state().focused && !reader(w->view())->state().focusable);
            QAccessibleInterface *y3 = childNamed(reader(w->view()), QStringLiteral("imSwitch3"));
            QVERIFY(y3->state().focused);
            // Once the event loop has run, the view reads again.
            QTRY_VERIFY(reader(w->view())->isValid());
        });
    }

    // Choosing a circuit tells once that the description and the diagram's words have changed,
    // after the description has been written in all its steps.
    void newCircuitIsAnnounced()
    {
        fKelvo->show();
        fKelvo->component<QRadioButton>("rbCircuit3")->click();
        QCOMPARE(told(QAccessible::NameChanged).size(), size_t(0));
        QTRY_COMPARE(told(QAccessible::NameChanged).size(), size_t(2));
        QStringList named;
        for (const Told &t : told(QAccessible::NameChanged))
            named << t.object;
        named.sort();
        QCOMPARE(named, QStringList({"imBlockDiagram", "stDetails"}));
        QCOMPARE(told(QAccessible::TextUpdated).size(), size_t(1));
        QCOMPARE(told(QAccessible::TextUpdated)[0].object, QStringLiteral("stDetails"));
        QAccessibleInterface *details = childNamed(reader(fKelvo->view()), QStringLiteral("stDetails"));
        QVERIFY(details->textInterface());
        QVERIFY(details->text(QAccessible::Name).startsWith(QLatin1String("A decoder is")));
        QCOMPARE(details->textInterface()->text(0, 9), QStringLiteral("A decoder"));
        fKelvo->component<QRadioButton>("rbCircuit0")->click();
        fKelvo->hide();
    }

    // A toggle that raises a warning returns before the warning shows; the warning then comes
    // from the event loop, and while it is up the window's switches take no action.
    void actionReturnsAtOnce()
    {
        Form *w = fEnc42;
        whileShown(w, [&] {
            QAccessibleInterface *y3 = childNamed(reader(w->view()), QStringLiteral("imSwitch3"));
            QAccessibleInterface *y2 = childNamed(reader(w->view()), QStringLiteral("imSwitch2"));
            bool returnedFirst = false;
            bool warned = false;
            bool y2Refused = false;
            const auto seen = closingDialogs(
                [&] {
                    y3->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
                    returnedFirst = !warned && !y3->state().checked;
                    QTest::qWait(50);
                },
                [&](const SeenDialog &) {
                    warned = true;
                    y2->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
                    QTest::qWait(20);
                    y2Refused = !y2->state().checked;
                });
            QVERIFY(returnedFirst);
            QCOMPARE(seen.size(), size_t(1)); // Y3 and Y0 both High
            QVERIFY(y3->state().checked);
            QVERIFY(y2Refused);
            QTest::qWait(20);
            QVERIFY(!y2->state().checked);
        });
    }

    // With a circuit window up, the selector's buttons refuse what the mouse cannot do there.
    void selectorRefusesBehindAWindow()
    {
        fKelvo->show();
        QAccessibleInterface *client = reader(fKelvo->client());
        QAccessibleInterface *radio = childNamed(client, QStringLiteral("rbCircuit4"));
        QAccessibleInterface *show = childNamed(client, QStringLiteral("btShow"));
        QVERIFY(radio && show);
        QCOMPARE(radio->text(QAccessible::Name), QStringLiteral("4x1 multiplexer"));
        whileShown(fDec24, [&] {
            radio->actionInterface()->doAction(radio->actionInterface()->actionNames().first());
            show->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QTest::qWait(50);
            QCOMPARE(QApplication::activeModalWidget(), fDec24);
            QVERIFY(!fKelvo->component<QRadioButton>("rbCircuit4")->isChecked());
        });
        QCOMPARE(fKelvo->circuit(), 0);
        // Without a window in front, the same action chooses the circuit, from the event loop.
        radio->actionInterface()->doAction(radio->actionInterface()->actionNames().first());
        QTRY_COMPARE(fKelvo->circuit(), 4);
        fKelvo->component<QRadioButton>("rbCircuit0")->click();
        fKelvo->hide();
    }

    // The truth table: headings, rows and cells in reading order.
    void truthTable()
    {
        Form *w = fEnc42;
        w->show();
        QAccessibleInterface *table = tableOf(w);
        QVERIFY(table && table->tableInterface());
        QAccessibleTableInterface *t = table->tableInterface();
        QCOMPARE(t->rowCount(), 4);
        QCOMPARE(t->columnCount(), 6);
        QStringList headings, cells;
        for (int c = 0; c < t->columnCount(); ++c) {
            headings << t->columnDescription(c);
            QCOMPARE(t->cellAt(0, c)->tableCellInterface()->columnHeaderCells().first()->text(QAccessible::Name),
                     headings.back());
        }
        QCOMPARE(headings, QStringList({"Y\u2083", "Y\u2082", "Y\u2081", "Y\u2080", "A\u2081", "A\u2080"}));
        for (int r = 0; r < t->rowCount(); ++r) {
            QString row;
            for (int c = 0; c < t->columnCount(); ++c) {
                QAccessibleInterface *cell = t->cellAt(r, c);
                QCOMPARE(cell->tableCellInterface()->rowIndex(), r);
                QCOMPARE(cell->tableCellInterface()->columnIndex(), c);
                QCOMPARE(table->indexOfChild(cell), t->columnCount() + r * t->columnCount() + c);
                row += cell->text(QAccessible::Name);
            }
            cells << row;
        }
        QCOMPARE(cells, QStringList({"000100", "001001", "010010", "100011"}));
        QCOMPARE(table->child(0)->role(), QAccessible::ColumnHeader);
        QCOMPARE(table->child(6)->role(), QAccessible::Cell);
        // The heading above the table and the line names stay outside it, read without their
        // leading line break.
        QAccessibleInterface *view = reader(w->view());
        QCOMPARE(childNamed(view, QStringLiteral("stY3"))->text(QAccessible::Name), QStringLiteral("Y\u2083"));
        w->hide();
    }

    // A Settings item says it can be ticked while it is not, and its action ticks it.
    void checkableMenuItems()
    {
        Form *w = fEnc42;
        auto *menu = w->component<QMenu>("mSettings");
        QAccessibleInterface *m = reader(menu);
        QAccessibleInterface *item = nullptr;
        for (int i = 0; i < m->childCount(); ++i)
            if (m->child(i)->text(QAccessible::Name) == QLatin1String("Do not display warning messages"))
                item = m->child(i);
        QVERIFY(item);
        QCOMPARE(item->role(), QAccessible::CheckBox);
        // The menu finds it among its children, as a screen reader's moves through it need.
        QVERIFY(m->indexOfChild(item) >= 0);
        QCOMPARE(m->child(m->indexOfChild(item))->object(), item->object());
        QVERIFY(item->state().checkable && !item->state().checked);
        whileShown(w, [&] {
            item->actionInterface()->doAction(item->actionInterface()->actionNames().first());
            QTRY_VERIFY(item->state().checked);
            QVERIFY(fEnc42->noWarnings());
            item->actionInterface()->doAction(item->actionInterface()->actionNames().first());
            QTRY_VERIFY(!fEnc42->noWarnings());
        });
    }
};

QTEST_MAIN(TestReader)
#include "test_reader.moc"
