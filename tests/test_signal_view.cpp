// SPDX-License-Identifier: GPL-3.0-or-later
// Signal levels on the wires and the truth table's present row: what each window highlights and
// marks for given inputs, where the items are offered, that one state serves every window, that
// with both off every window is drawn as before, and that the highlight keeps its contrast.
#include "app/circuittable.h"
#include "circuits/decoder_2to4.h"
#include "circuits/demultiplexer_1x4.h"
#include "circuits/encoder_4to2.h"
#include "circuits/encoder_4to2pri.h"
#include "circuits/encoder_8to3.h"
#include "circuits/multiplexer_4x1.h"
#include "common/export.h"
#include "common/signalview.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include "support/contrast.h"
#include "support/dialogs.h"
#include "support/parts.h"
#include "support/showing.h"
#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The rows below name windows by their place in the circuit table.
enum Window { Enc42, Enc83, Enc42p, Dec24, Mult41, Demult14 };
constexpr int WindowCount = kCircuitCount;

std::unique_ptr<CircuitWindow> make(int window)
{
    return std::unique_ptr<CircuitWindow>(static_cast<CircuitWindow *>(circuitTable()[size_t(window)].window.make()));
}

void setItems(bool levels, bool row)
{
    ViewSettings::instance().setLevelsShown(levels);
    ViewSettings::instance().setRowMarked(row);
}

// Menu items are chosen, other parts clicked; a warning that comes up is closed.
void apply(Form *w, const QStringList &clicks)
{
    for (const QString &name : clicks) {
        const QByteArray n = name.toLatin1();
        closingDialogs([&] {
            if (name.startsWith(QLatin1Char('m')))
                w->component<QAction>(n.constData())->trigger();
            else
                clickPart(w, n.constData());
        });
    }
}

QString markedRow(const SignalView *v)
{
    if (v->markedRow() < 0)
        return QString();
    QString cells;
    for (const auto &[column, cell] : v->table().rows[size_t(v->markedRow())].cells)
        cells += cell;
    return cells;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QAction *windowAction(const QWidget *w, const char *name)
{
    for (QAction *a : w->actions())
        if (a->objectName() == QLatin1String(name))
            return a;
    return nullptr;
}

} // namespace

class TestSignalView : public QObject
{
    Q_OBJECT

private slots:
    void init() { setItems(false, false); }
    void cleanup()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        setItems(false, false);
    }

    void patterns_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("high");
        QTest::addColumn<QString>("row");
        // The inverter's output is High while its input is Low.
        QTest::newRow("priority, no input") << int(Enc42p) << QStringList{} << QStringList{"+Vs", "Ŷ2"} << "0000000";
        QTest::newRow("priority, Y1") << int(Enc42p) << QStringList{"imSwitch1"}
                                      << QStringList{"+Vs", "Y1", "Ŷ2", "(Ŷ2 • Y1)", "A0", "V"} << "001X011";
        QTest::newRow("priority, Y2 over Y1") << int(Enc42p) << QStringList{"imSwitch2", "imSwitch1"}
                                              << QStringList{"+Vs", "Y2", "Y1", "A1", "V"} << "01XX101";
        QTest::newRow("priority, Y3 over Y0") << int(Enc42p) << QStringList{"imSwitch3", "imSwitch0"}
                                              << QStringList{"+Vs", "Y3", "Y0", "Ŷ2", "A1", "A0", "V"} << "1XXX111";
        QTest::newRow("decoder, E open") << int(Dec24) << QStringList{"imSwitch1"} << QStringList{"+Vs", "A1", "Â0"}
                                         << "0XX0000";
        QTest::newRow("decoder, 11") << int(Dec24) << QStringList{"imSwitchE", "imSwitch1", "imSwitch0"}
                                     << QStringList{"+Vs", "E", "A1", "A0", "Y3"} << "1111000";
        QTest::newRow("encoder, opening") << int(Enc42) << QStringList{} << QStringList{"+Vs", "Y0"} << "000100";
        QTest::newRow("encoder, Y2 alone") << int(Enc42) << QStringList{"mSettingsSwitchesOff", "imSwitch2"}
                                           << QStringList{"+Vs", "Y2", "A1"} << "010010";
        QTest::newRow("encoder, two High")
            << int(Enc42) << QStringList{"imSwitch2"} << QStringList{"+Vs", "Y0", "Y2", "A1"} << "";
        QTest::newRow("encoder, none High") << int(Enc42) << QStringList{"imSwitch0"} << QStringList{"+Vs"} << "";
        QTest::newRow("8-to-3, Y5 alone") << int(Enc83) << QStringList{"mSettingsSwitchesOff", "imSwitch5"}
                                          << QStringList{"+Vs", "Y5", "A2", "A0"} << "00100000101";
        QTest::newRow("8-to-3, three High") << int(Enc83) << QStringList{"imSwitch5", "imSwitch3"}
                                            << QStringList{"+Vs", "Y0", "Y5", "Y3", "A2", "A1", "A0"} << "";
        QTest::newRow("multiplexer, 10 with I2") << int(Mult41) << QStringList{"imSwitch1", "shLedI2"}
                                                 << QStringList{"+Vs", "S1", "Ŝ0", "I2", "Y2", "Y"} << "10I2";
        QTest::newRow("multiplexer, 10 without")
            << int(Mult41) << QStringList{"imSwitch1", "shLedI3", "shLedI1", "shLedI0"}
            << QStringList{"+Vs", "S1", "Ŝ0", "I3", "I1", "I0"} << "10I2";
        QTest::newRow("demultiplexer, 01 with I") << int(Demult14) << QStringList{"imSwitchI", "imSwitch0"}
                                                  << QStringList{"+Vs", "I", "S0", "Ŝ1", "Y1"} << "0100I0";
    }

    void patterns()
    {
        QFETCH(int, window);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, high);
        QFETCH(QString, row);
        const std::unique_ptr<CircuitWindow> w = make(window);
        whileShown(w.get(), [&] {
            setItems(true, true);
            apply(w.get(), clicks);
            const SignalView *v = w->signalView();
            const std::vector<QString> nets = v->highNets();
            QCOMPARE(sorted(QStringList(nets.begin(), nets.end())), sorted(high));
            QCOMPARE(markedRow(v), row);
            QCOMPARE(v->band()->isVisible(), true);
            QCOMPARE(v->band()->accessibleText().contains(QLatin1String("no row marked")), row.isEmpty());

            // As drawn: each LED's wires in the highlight exactly when the LED is lit, and
            // nothing drawn in any third colour.
            int highlighted = 0;
            for (Shape *s : drawnParts<Shape>(w.get())) {
                if (!s->is(PartKind::Wire) && !s->is(PartKind::Dot) && !s->is(PartKind::Contact))
                    continue;
                QVERIFY2(s->brushColor() == clBlack || s->brushColor() == kHighColor, qPrintable(s->objectName()));
                highlighted += s->brushColor() == kHighColor;
            }
            QVERIFY(highlighted > 0);
            for (Shape *led : drawnParts<Shape>(w.get())) {
                if (!led->is(PartKind::Led))
                    continue;
                const QRectF disc = QRectF(led->geometry()).adjusted(-2, -2, 2, 2);
                for (Shape *s : drawnParts<Shape>(w.get()))
                    if (s->is(PartKind::Wire) && QRectF(s->geometry()).intersects(disc))
                        QVERIFY2((s->brushColor() == kHighColor) == (led->brushStyle() == Qt::SolidPattern),
                                 qPrintable(led->objectName() + QLatin1Char(' ') + s->objectName()));
            }
        });
    }

    // Hovering near a wire says its line and level; a switch, LED or gate keeps its own tooltip.
    void tooltip()
    {
        const std::unique_ptr<CircuitWindow> w = make(Enc42p);
        whileShown(w.get(), [&] {
            QCOMPARE(w->signalView()->levelAt(QPointF(300, 117)), QString());
            setItems(true, false);
            apply(w.get(), {"imSwitch3"});
            const SignalView *v = w->signalView();
            // The Y3 wire runs from the LED at y 116..119; 3 px off it still counts, 5 px not.
            QCOMPARE(v->levelAt(QPointF(300, 117)), QStringLiteral("Y₃: High"));
            QCOMPARE(v->levelAt(QPointF(300, 122)), QStringLiteral("Y₃: High"));
            QCOMPARE(v->levelAt(QPointF(300, 125)), QString());
            QCOMPARE(v->levelAt(QPointF(300, 163)), QStringLiteral("Y₂: Low"));
            QCOMPARE(v->levelAt(QPointF(17, 300)), QStringLiteral("+Vs: High"));
            QCOMPARE(v->levelAt(QPointF(360, 321)), QStringLiteral("Ŷ₂: High"));

            // As the user hovers: the view's own tooltip event.
            QWidget *viewport = w->view()->viewport();
            const QPoint at = w->view()->mapFromScene(QPointF(300, 118));
            QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
            QApplication::sendEvent(viewport, &help);
            QTRY_COMPARE(QToolTip::text(), QStringLiteral("Y₃: High"));
            QToolTip::hideText();
        });
    }

    // A screen reader finds the marked row among the drawing's parts, and hears when it moves.
    void rowReadAloud()
    {
        const std::unique_ptr<CircuitWindow> w = make(Enc42p);
        whileShown(w.get(), [&] {
            QAccessibleInterface *view = QAccessible::queryAccessibleInterface(w->view());
            auto rowText = [&] {
                for (int i = 0; i < view->childCount(); ++i)
                    if (QAccessibleInterface *child = view->child(i);
                        child && child->object() == w->signalView()->band() && !child->state().invisible)
                        return child->text(QAccessible::Name);
                return QString();
            };
            QCOMPARE(rowText(), QString());
            setItems(false, true);
            QCOMPARE(rowText(),
                     QStringLiteral(
                         "Truth table, row 1 of 5 marked: Y₃ = 0, Y₂ = 0, Y₁ = 0, Y₀ = 0, A₁ = 0, A₀ = 0, V = 0"));
            apply(w.get(), {"imSwitch2", "imSwitch0"});
            QCOMPARE(rowText(),
                     QStringLiteral(
                         "Truth table, row 4 of 5 marked: Y₃ = 0, Y₂ = 1, Y₁ = X, Y₀ = X, A₁ = 1, A₀ = 0, V = 1"));
        });
        const std::unique_ptr<CircuitWindow> plain = make(Enc42);
        whileShown(plain.get(), [&] {
            setItems(false, true);
            apply(plain.get(), {"imSwitch3"});
            QCOMPARE(plain->signalView()->band()->accessibleText(),
                     QStringLiteral("Truth table: no row marked, no row fits the present inputs"));
        });
    }

    // Right click on the drawing, the context-menu key and Shift+F10 open the menu; a right
    // press on a data LED only presses it; the shortcuts work without the menu.
    void menu()
    {
        const std::unique_ptr<CircuitWindow> w = make(Mult41);
        whileShown(w.get(), [&] {
            QMenu *menu = rightClickMenu(w.get(), QPoint(300, 60));
            QVERIFY(menu);
            // The two items open the menu; the items that give the drawing out close it, after a
            // separator.
            QList<QAction *> items;
            for (QAction *a : menu->actions())
                if (a->isVisible())
                    items << a;
            const std::vector<QAction *> exports = w->exportItems()->actions();
            const qsizetype firstExport = items.size() - qsizetype(exports.size());
            QVERIFY(firstExport >= 3);
            QVERIFY(items[firstExport - 1]->isSeparator());
            QVERIFY(std::equal(exports.begin(), exports.end(), items.begin() + firstExport));
            QCOMPARE(items[0]->text(), QStringLiteral("Show signal levels on wires"));
            QCOMPARE(items[0]->objectName(), QStringLiteral("mViewSignalLevels"));
            QCOMPARE(items[1]->text(), QStringLiteral("Mark the present row of the truth table"));
            QCOMPARE(items[1]->objectName(), QStringLiteral("mViewTruthRow"));
            QVERIFY(!items[0]->isChecked() && !items[1]->isChecked());
            // The exercises go with them, in a submenu.
            QVERIFY(std::any_of(items.begin(), items.end(), [](const QAction *a) {
                return a->menu() && a->menu()->title() == QLatin1String("Exercise");
            }));
            menu->close();
            QVERIFY(!rightClickMenu(w.get(), partGeometry(w.get(), "shLedI2").center()));

            QPushButton *close = w->component<QPushButton>("btClose");
            close->setFocus();
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w.get()));

            for (const auto &[key, modifiers] :
                 {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
                QTest::keyClick(w->windowHandle(), key, modifiers);
                QCOMPARE(QApplication::activePopupWidget(), w->contextMenu());
                QApplication::activePopupWidget()->close();
            }
            QContextMenuEvent byKey(QContextMenuEvent::Keyboard, QPoint(5, 5), close->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(close, &byKey);
            QCOMPARE(QApplication::activePopupWidget(), w->contextMenu());
            QApplication::activePopupWidget()->close();

            // Shortcuts distinct from Ctrl+C, Ctrl+S and Ctrl+P, each toggling its item.
            for (const char *name : {"mViewSignalLevels", "mViewTruthRow"}) {
                const QKeySequence key = windowAction(w.get(), name)->shortcut();
                QVERIFY(!key.isEmpty());
                for (const char *taken : {"Ctrl+C", "Ctrl+S", "Ctrl+P"})
                    QVERIFY(key != QKeySequence(QString::fromLatin1(taken)));
            }
            // The offscreen platform leaves a closed popup active, where a window manager would not.
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w.get()));
            QTest::keyClick(w->windowHandle(), Qt::Key_L, Qt::ControlModifier);
            QVERIFY(ViewSettings::instance().levelsShown());
            QTest::keyClick(w->windowHandle(), Qt::Key_R, Qt::ControlModifier);
            QVERIFY(ViewSettings::instance().rowMarked());
            QVERIFY(!w->signalView()->highNets().empty());
        });
    }

    // One state for every window, also for one shown later; the menu bar, if any, is unchanged.
    void sharedState()
    {
        const std::unique_ptr<CircuitWindow> first = make(Enc42p), later = make(Dec24);
        whileShown(first.get(), [&] { windowAction(first.get(), "mViewSignalLevels")->trigger(); });
        QVERIFY(ViewSettings::instance().levelsShown());
        QVERIFY(windowAction(later.get(), "mViewSignalLevels")->isChecked());
        QVERIFY(!windowAction(later.get(), "mViewTruthRow")->isChecked());
        whileShown(later.get(), [&] {
            QVERIFY(later->signalView()->levelsShown());
            QCOMPARE(later->component<Shape>("wire1")->brushColor(), kHighColor); // the rail
            QCOMPARE(later->client()->size(), QSize(1180, 760));
        });
    }

    // With both items off, every window is drawn as it was before either was ever on.
    void unchangedWhenOff()
    {
        for (int window = 0; window < WindowCount; ++window) {
            const std::unique_ptr<CircuitWindow> w = make(window);
            whileShown(w.get(), [&] {
                // A state with a present row: line 0's switch and the one above it toggled.
                QStringList targets;
                for (const netlist::Input &in : w->netlist().inputs)
                    if (in.sw >= 0)
                        targets
                            << w->netlist().drawing.targets[size_t(w->netlist().switches[size_t(in.sw)].target)].name;
                apply(w.get(), {targets.last(), targets.value(targets.size() - 2, targets.last())});
                const QImage before = w->grab().toImage();
                setItems(true, false);
                const QImage levels = w->grab().toImage();
                setItems(false, false);
                setItems(false, true);
                const QImage row = w->grab().toImage();
                setItems(false, false);
                const QImage after = w->grab().toImage();
                QVERIFY(levels != before);
                QVERIFY(row != before);
                QVERIFY2(after == before, w->metaObject()->className());
            });
        }
    }

    // The highlight against black and the drawing's background, seen normally and through the
    // full-severity simulations of Machado, Oliveira and Fernandes (2009).
    void highlightContrast()
    {
        const std::unique_ptr<CircuitWindow> w = make(Enc42p);
        const TColor background = w->component<Shape>("panel1")->brushColor();
        for (const auto &[name, m] : colorViews()) {
            const double high = seenLuminance(kHighColor, m);
            const double againstBlack = contrastRatio(high, seenLuminance(clBlack, m));
            const double againstBackground = contrastRatio(high, seenLuminance(background, m));
            qInfo("%s: %.2f:1 against black, %.2f:1 against the background", name, againstBlack, againstBackground);
            QVERIFY2(againstBlack >= 3 && againstBackground >= 3, name);
        }
    }
};

QTEST_MAIN(TestSignalView)
#include "test_signal_view.moc"
