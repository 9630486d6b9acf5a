// SPDX-License-Identifier: GPL-3.0-or-later
// Tracing an output to its inputs: the cone against each window's Boolean functions, the framed
// inputs against what a toggle really does to the window's LEDs, the line in words, where an
// output is picked, that with the trace off every window is drawn as before, and that what the
// veil dims stays visible.
#include "app/circuittable.h"
#include "common/conewires.h"
#include "common/export.h"
#include "common/traceview.h"
#include "platform/language.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include "platform/statictext.h"
#include "support/contrast.h"
#include "support/dialogs.h"
#include "support/parts.h"
#include "support/showing.h"
#include "support/windowdrive.h"
#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QtTest>
#include <map>
#include <memory>
#include <set>

namespace {

void setTraced(bool on) { ViewSettings::instance().setTraced(on); }

// Every circuit window, one per row of the circuit table, with its name.
std::unique_ptr<CircuitWindow> makeRow(int row)
{
    return std::unique_ptr<CircuitWindow>(static_cast<CircuitWindow *>(circuitTable()[size_t(row)].window.make()));
}
QString rowName(int row) { return QString::fromLatin1(circuitTable()[size_t(row)].window.name); }

QStringList sorted(const std::vector<QString> &names)
{
    QStringList list(names.begin(), names.end());
    list.sort();
    return list;
}

// The inputs framed now, by their plain names, as the frames are drawn.
QStringList framed(const TraceView *t)
{
    QStringList names;
    for (const Part *frame : t->frames())
        names << frame->objectName().mid(int(qstrlen("traceMark")));
    names.sort();
    return names;
}

// The variables of each line of a Boolean-functions text, plain ("Â₀" is A0), with a name that
// another line defines replaced by that line's variables.
std::map<QString, std::set<QString>> booleanInputs(const QString &caption)
{
    std::map<QString, std::set<QString>> written;
    const QRegularExpression name(QStringLiteral("[A-Z][0-9]*"));
    for (const QString &line : caption.split(QStringLiteral("\r\n"))) {
        QString plain = netlist::plainName(line).normalized(QString::NormalizationForm_D);
        plain.remove(QChar(0x0302));
        const qsizetype eq = plain.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        std::set<QString> &vars = written[plain.left(eq).trimmed()];
        for (const QRegularExpressionMatch &m : name.globalMatch(plain.mid(eq + 1)))
            vars.insert(m.captured());
    }
    std::map<QString, std::set<QString>> expanded;
    std::function<std::set<QString>(const QString &)> expand = [&](const QString &out) {
        std::set<QString> all;
        for (const QString &v : written.at(out)) {
            if (v != out && written.contains(v)) {
                const std::set<QString> more = expand(v);
                all.insert(more.begin(), more.end());
            } else {
                all.insert(v);
            }
        }
        return all;
    };
    for (const auto &[out, vars] : written)
        expanded[out] = expand(out);
    return expanded;
}

// The part a user clicks to toggle an input, by the netlist's account of it.
QByteArray clickName(const netlist::Netlist &n, const netlist::Input &in)
{
    if (in.sw >= 0)
        return n.drawing.targets[size_t(n.switches[size_t(in.sw)].target)].name.toLatin1();
    return n.drawing.leds[size_t(in.led)].disc.name.toLatin1();
}

bool lit(const CircuitWindow *w, const QString &line)
{
    return w->component<Shape>(("shLed" + line).toLatin1().constData())->brushStyle() == Qt::SolidPattern;
}

void quiet(CircuitWindow *w)
{
    if (auto *noWarnings = w->findChild<QAction *>(QStringLiteral("mSettingsNoWarnings")))
        if (!noWarnings->isChecked())
            noWarnings->trigger();
}

QStringList visibleItems(const QMenu *menu)
{
    QStringList items;
    for (const QAction *a : menu->actions())
        if (a->isVisible())
            items << a->text();
    return items;
}

void ctrlClick(Form *w, const char *name)
{
    QWidget *viewport = w->view()->viewport();
    const QPoint at = w->view()->mapFromScene(QRectF(partGeometry(w, name)).center());
    QTest::mousePress(viewport, Qt::LeftButton, Qt::ControlModifier, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::ControlModifier, at);
}

} // namespace

class TestTrace : public QObject
{
    Q_OBJECT

private slots:
    void init() { setTraced(false); }
    void cleanup()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        setTraced(false);
        ViewSettings::instance().setLevelsShown(false);
    }

    // Each output's cone reaches exactly the inputs its Boolean function names.
    void coneMatchesBooleanFunctions()
    {
        for (int row = 0; row < kCircuitCount; ++row) {
            const std::unique_ptr<CircuitWindow> w = makeRow(row);
            whileShown(w.get(), [&] {
                const auto functions = booleanInputs(w->caption("stBoolean"));
                TraceView *t = w->traceView();
                setTraced(true);
                QVERIFY(!t->outputs().empty());
                for (const QString &output : t->outputs()) {
                    QVERIFY2(functions.contains(output), qPrintable(rowName(row) + ": no line for " + output));
                    t->pick(output);
                    const std::set<QString> &want = functions.at(output);
                    QCOMPARE(sorted(t->coneInputs()), QStringList(want.begin(), want.end()));
                }
            });
        }
    }

    // For every output and every input pattern, the framed inputs are exactly those whose
    // toggle (a click and a click back) changes that LED as the window lights it.
    void framesMatchToggles()
    {
        for (int row = 0; row < kCircuitCount; ++row) {
            const std::unique_ptr<CircuitWindow> w = makeRow(row);
            quiet(w.get());
            whileShown(w.get(), [&] {
                setTraced(true);
                TraceView *t = w->traceView();
                const netlist::Netlist &n = w->netlist();
                const std::vector<QString> outputs = t->outputs();
                std::vector<QByteArray> clicks;
                for (const netlist::Input &in : n.inputs)
                    clicks.push_back(clickName(n, in));
                const unsigned count = 1u << n.inputs.size();
                for (unsigned i = 0; i < count; ++i) {
                    const unsigned want = i ^ (i >> 1);
                    for (size_t k = 0; k < n.inputs.size(); ++k)
                        if (lit(w.get(), n.inputs[k].line) != bool(want & (1u << k)))
                            clickPart(w.get(), clicks[k].constData());
                    std::map<QString, QStringList> changes; // output -> inputs that change it
                    for (size_t k = 0; k < n.inputs.size(); ++k) {
                        std::vector<bool> before(outputs.size());
                        for (size_t o = 0; o < outputs.size(); ++o)
                            before[o] = lit(w.get(), outputs[o]);
                        clickPart(w.get(), clicks[k].constData());
                        for (size_t o = 0; o < outputs.size(); ++o)
                            if (lit(w.get(), outputs[o]) != before[o])
                                changes[outputs[o]] << n.inputs[k].line;
                        clickPart(w.get(), clicks[k].constData());
                    }
                    for (const QString &out : outputs) {
                        t->pick(out);
                        QStringList expected = changes[out];
                        expected.sort();
                        QVERIFY2(framed(t) == expected,
                                 qPrintable(QStringLiteral("%1 %2, pattern %3: framed %4, toggles change %5")
                                                .arg(rowName(row), out)
                                                .arg(want, int(n.inputs.size()), 2, QLatin1Char('0'))
                                                .arg(framed(t).join(u' '), expected.join(u' '))));
                    }
                }
            });
        }
    }

    void lines_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("output"); // empty: the one traced first
        QTest::addColumn<QString>("line");
        QTest::newRow("4-2 opening") << Window::Enc42 << ""
                                     << ""
                                     << "A₁ depends on Y₃ and Y₂; now each of them would change it.";
        QTest::newRow("4-2 Y3") << Window::Enc42 << "quiet 3"
                                << "A1"
                                << "A₁ depends on Y₃ and Y₂; now only Y₃ would change it.";
        QTest::newRow("4-2 Y3 Y2") << Window::Enc42 << "quiet 3 2"
                                   << "A1"
                                   << "A₁ depends on Y₃ and Y₂; now no single input would change it.";
        QTest::newRow("8-3 A0") << Window::Enc83 << "quiet 0"
                                << "A0"
                                << "A₀ depends on Y₇, Y₅, Y₃ and Y₁; now each of them would change it.";
        QTest::newRow("pri V") << Window::Enc42p << "2"
                               << "V"
                               << "V depends on Y₃, Y₂, Y₁ and Y₀; now only Y₂ would change it.";
        QTest::newRow("dec E open") << Window::Dec24 << "1 0"
                                    << "Y3"
                                    << "Y₃ depends on E, A₁ and A₀; now only E would change it.";
        QTest::newRow("dec E open, 00") << Window::Dec24 << ""
                                        << ""
                                        << "Y₃ depends on E, A₁ and A₀; now no single input would change it.";
        QTest::newRow("dec E closed") << Window::Dec24 << "E 1 0"
                                      << "Y3"
                                      << "Y₃ depends on E, A₁ and A₀; now each of them would change it.";
        QTest::newRow("4x1 opening") << Window::Mult41 << ""
                                     << ""
                                     << "Y depends on S₁, S₀, I₃, I₂, I₁ and I₀; now only I₀ would change it.";
        QTest::newRow("4x1 10, I2") << Window::Mult41 << "1 L2"
                                    << "Y"
                                    << "Y depends on S₁, S₀, I₃, I₂, I₁ and I₀; now S₁, S₀ or I₂ would change it.";
        QTest::newRow("4x1 AND Y2") << Window::Mult41 << "1"
                                    << "Y2"
                                    << "Y₂ depends on S₁, S₀ and I₂; now only I₂ would change it.";
        QTest::newRow("1x4 I") << Window::Demult14 << "I 0"
                               << "Y1"
                               << "Y₁ depends on S₁, S₀ and I; now each of them would change it.";
    }

    void lines()
    {
        QFETCH(Window, window);
        QFETCH(QString, clicks);
        QFETCH(QString, output);
        QFETCH(QString, line);
        const std::unique_ptr<CircuitWindow> w = makeWindow(window);
        whileShown(w.get(), [&] {
            setTraced(true);
            closingDialogs([&] { play(w.get(), events(clicks.toLatin1().constData())); });
            if (!output.isEmpty())
                w->traceView()->pick(output);
            QCOMPARE(w->statusLine().text(), line);
            QVERIFY(w->statusLine().part()->isVisible());
            setTraced(false);
            QVERIFY(!w->statusLine().part()->isVisible());
        });
    }

    // The line is written again in the language chosen while the window was hidden, before
    // any input changes.
    void lineAfterLanguageSwitch()
    {
        const QString english = QStringLiteral("Y₃ depends on E, A₁ and A₀; now no single input would change it.");
        const std::unique_ptr<CircuitWindow> w = makeWindow(Window::Dec24);
        setLanguage(QStringLiteral("de"));
        QString german;
        whileShown(w.get(), [&] {
            setTraced(true);
            german = w->statusLine().text();
        });
        setLanguage(QStringLiteral("en"));
        QVERIFY2(german.startsWith(QStringLiteral("Y₃ hängt von E, A₁ und A₀ ab")), qPrintable(german));
        whileShown(w.get(), [&] { QCOMPARE(w->statusLine().text(), english); });
    }

    // Ctrl+click on an output, a right click on it, the submenu and Ctrl+T; a Ctrl press on a
    // data LED still only presses it.
    void picks()
    {
        const std::unique_ptr<CircuitWindow> w = makeWindow(Window::Mult41);
        TraceView *t = w->traceView();
        whileShown(w.get(), [&] {
            ctrlClick(w.get(), "shLedY2");
            QVERIFY(ViewSettings::instance().traced() && t->shown());
            QCOMPARE(t->output(), QStringLiteral("Y2"));

            // Not an output: an input LED does what a click does, and nothing more.
            const bool i1 = lit(w.get(), QStringLiteral("I1"));
            ctrlClick(w.get(), "shLedI1");
            QCOMPARE(lit(w.get(), QStringLiteral("I1")), !i1);
            ctrlClick(w.get(), "shLedS1");
            QCOMPARE(t->output(), QStringLiteral("Y2"));
            // A switch toggles with Ctrl as without.
            const bool s0 = lit(w.get(), QStringLiteral("S0"));
            ctrlClick(w.get(), "imSwitch0");
            QCOMPARE(lit(w.get(), QStringLiteral("S0")), !s0);

            QMenu *menu = rightClickMenu(w.get(), partGeometry(w.get(), "shLedY0").center());
            QVERIFY(menu);
            // Below the trace's items the propagation's, the exercises', then a separator and the
            // items that give the drawing out.
            QCOMPARE(visibleItems(menu).mid(0, 13),
                     (QStringList{"Trace Y₀", "Show signal levels on wires", "Mark the present row of the truth table",
                                  "Trace an output to its inputs", "Output to trace", "Step the propagation",
                                  "Next step", "Previous step", "To the end", "Gate delays…", "Hazards of this circuit",
                                  "Exercise", ""}));
            menu->actions().front()->trigger();
            menu->close();
            QCOMPARE(t->output(), QStringLiteral("Y0"));
            // Elsewhere, and on an LED that is not an output, the menu starts with the signal items.
            for (const QPoint at : {QPoint(300, 62), partGeometry(w.get(), "shLedS0").center()}) {
                menu = rightClickMenu(w.get(), at);
                QVERIFY(menu);
                QCOMPARE(visibleItems(menu).front(), QStringLiteral("Show signal levels on wires"));
                menu->close();
            }

            QMenu *outputs = t->outputMenu();
            QCOMPARE(outputs->objectName(), QStringLiteral("mViewTraceOutput"));
            QStringList names;
            for (const QAction *a : outputs->actions())
                names << a->text();
            QCOMPARE(names, (QStringList{"Y", "Y₃", "Y₂", "Y₁", "Y₀"}));
            QVERIFY(outputs->actions().at(4)->isChecked());
            setTraced(false);
            outputs->actions().at(0)->trigger();
            QVERIFY(t->shown());
            QCOMPARE(t->output(), QStringLiteral("Y"));

            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w.get()));
            QTest::keyClick(w->windowHandle(), Qt::Key_T, Qt::ControlModifier);
            QVERIFY(!ViewSettings::instance().traced() && !t->shown());
            QTest::keyClick(w->windowHandle(), Qt::Key_T, Qt::ControlModifier);
            QVERIFY(t->shown());

            // Turned off for this window alone: items disabled, the shared state kept.
            t->setAllowed(false);
            QVERIFY(!t->shown() && ViewSettings::instance().traced());
            QVERIFY(!t->traceAction()->isEnabled() && !outputs->isEnabled());
            ctrlClick(w.get(), "shLedY2");
            QCOMPARE(t->output(), QStringLiteral("Y"));
            QVERIFY(!w->statusLine().part()->isVisible());
            t->setAllowed(true);
            QVERIFY(t->shown() && t->traceAction()->isEnabled());
        });
    }

    // Off, every window is drawn as before it was ever on; on, the right column is unchanged
    // and the veil dims what the output does not depend on, with levels off and on.
    void drawnAsBeforeWhenOff()
    {
        for (int row = 0; row < kCircuitCount; ++row) {
            const std::unique_ptr<CircuitWindow> w = makeRow(row);
            whileShown(w.get(), [&] {
                closingDialogs(
                    [&] { play(w.get(), switchIds(Window(row)).mid(1, 1).value(0, switchIds(Window(row)).value(0))); });
                const QImage before = w->grab().toImage();
                const QRect panel = partGeometry(w.get(), "panel1");
                const QRect right(panel.right() + 1, panel.top(), w->client()->width() - panel.right() - 1,
                                  panel.height());
                for (bool levels : {false, true}) {
                    ViewSettings::instance().setLevelsShown(levels);
                    const QImage plain = w->grab().toImage();
                    setTraced(true);
                    const QImage traced = w->grab().toImage();
                    QVERIFY(traced != plain);
                    QCOMPARE(traced.copy(right), plain.copy(right));
                    setTraced(false);
                    QCOMPARE(w->grab().toImage(), plain);
                }
                ViewSettings::instance().setLevelsShown(false);
                QCOMPARE(w->grab().toImage(), before);
            });
        }
    }

    // Under the veil: black and the High colour keep 1.5:1 against the panel in all four views;
    // the frames' colour keeps 3:1 and is not the High colour; a dimmed wire is drawn so.
    void veilAndMarkContrast()
    {
        const TColor panel = clWhite;
        for (const auto &[view, m] : colorViews()) {
            for (const auto &[what, color] : {std::pair{"black", clBlack}, std::pair{"High", kHighColor}}) {
                const double dimmed =
                    contrastRatio(seenLuminance(underVeil(color, kVeilOpacity), m), seenLuminance(panel, m));
                qInfo("%s: dimmed %s %.2f:1 against the panel", view, what, dimmed);
                QVERIFY2(dimmed >= 1.5, view);
            }
            const double mark = contrastRatio(seenLuminance(kTraceMarkColor, m), seenLuminance(panel, m));
            qInfo("%s: the mark %.2f:1 against the panel", view, mark);
            QVERIFY2(mark >= 3, view);
        }
        QVERIFY(kTraceMarkColor != kHighColor);

        // In the 4-to-2 encoder, A1 = Y3 + Y2: Y1's wire is dimmed, Y3's is not.
        const std::unique_ptr<CircuitWindow> w = makeWindow(Window::Enc42);
        whileShown(w.get(), [&] {
            setTraced(true);
            const QImage image = w->client()->grab().toImage();
            auto at = [&](const char *led, int dx) {
                const QRectF r = partGeometry(w.get(), led);
                return image.pixelColor(int(r.right()) + dx, int(r.center().y()));
            };
            QCOMPARE(at("shLedY3", 20), QColor(Qt::black));
            QCOMPARE(at("shLedY1", 20), toQColor(underVeil(clBlack, kVeilOpacity)));
            QCOMPARE(w->traceView()->veil()->zValue(), 1.0);
        });
    }

    // Of the cone's nets only the wires on a path to the output stay clear, as drawn: a branch to
    // a gate outside the cone and a bar's run past its last branch lie under the veil, and so
    // does the dot of a branch that was cut.
    void branchesCut_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("output");
        QTest::newRow("dec Y3") << Window::Dec24 << "Y3";
        QTest::newRow("pri A1") << Window::Enc42p << "A1";
    }
    void branchesCut()
    {
        QFETCH(Window, window);
        QFETCH(QString, output);
        const std::unique_ptr<CircuitWindow> w = makeWindow(window);
        whileShown(w.get(), [&] {
            setTraced(true);
            w->traceView()->pick(output);
            const netlist::Netlist &n = w->netlist();
            int led = -1;
            for (size_t l = 0; l < n.drawing.leds.size(); ++l)
                if (n.drawing.leds[l].line == output)
                    led = int(l);
            const netlist::Cone cone = netlist::cone(n, n.net[size_t(n.ledNodes[size_t(led)])]);
            const std::vector<QRectF> kept = netlist::coneWires(n, cone, led);
            const QImage image = w->client()->grab().toImage();
            const QPoint origin = w->view()->mapTo(w->client(), w->view()->mapFromScene(QPointF(0, 0)));
            // A point of a bar where no other wire or dot lies.
            auto clearOf = [&](size_t wire, QPointF p) {
                for (size_t o = 0; o < n.drawing.wires.size(); ++o)
                    if (o != wire && n.drawing.wires[o].rect.adjusted(-2, -2, 2, 2).contains(p))
                        return false;
                for (const netlist::Disc &dot : n.drawing.dots)
                    if (dot.rect.adjusted(-2, -2, 2, 2).contains(p))
                        return false;
                return true;
            };
            auto colourAt = [&](QPointF p) { return image.pixelColor(origin + p.toPoint()); };
            const QColor veiled = toQColor(underVeil(clBlack, kVeilOpacity));
            int clear = 0, dimmed = 0;
            for (size_t i = 0; i < n.drawing.wires.size(); ++i) {
                const netlist::Bar &bar = n.drawing.wires[i];
                const bool ofCone = std::binary_search(cone.nets.begin(), cone.nets.end(), n.net[i]);
                if (!ofCone || bar.rail)
                    continue;
                const QPointF mid = kept[i].isEmpty() ? bar.rect.center() : kept[i].center();
                if (clearOf(i, mid)) {
                    QCOMPARE(colourAt(mid), kept[i].isEmpty() ? veiled : QColor(Qt::black));
                    ++(kept[i].isEmpty() ? dimmed : clear);
                }
                if (!kept[i].isEmpty() && kept[i] != bar.rect) {
                    // The run past the kept stretch.
                    const QPointF run =
                        bar.horizontal
                            ? QPointF((kept[i].left() - bar.rect.left() > 0 ? bar.rect.left() + kept[i].left()
                                                                            : kept[i].right() + bar.rect.right())
                                          / 2,
                                      bar.rect.center().y())
                            : QPointF(bar.rect.center().x(),
                                      (kept[i].top() - bar.rect.top() > 0 ? bar.rect.top() + kept[i].top()
                                                                          : kept[i].bottom() + bar.rect.bottom())
                                          / 2);
                    if (clearOf(i, run)) {
                        QCOMPARE(colourAt(run), veiled);
                        ++dimmed;
                    }
                }
            }
            QVERIFY(clear >= 3 && dimmed >= 3);
            // The dots where a cut branch leaves a kept bar are dimmed with it.
            for (const netlist::Disc &dot : n.drawing.dots) {
                const int meeting = int(std::count_if(kept.begin(), kept.end(), [&](const QRectF &k) {
                    return !k.isEmpty() && k.adjusted(-1.5, -1.5, 1.5, 1.5).contains(dot.centre());
                }));
                QCOMPARE(dot.shape->zValue() > w->traceView()->veil()->zValue(), meeting >= 2);
            }
        });
    }
};

QTEST_MAIN(TestTrace)
#include "test_trace.moc"
