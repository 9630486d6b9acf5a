// SPDX-License-Identifier: GPL-3.0-or-later
// Every circuit window in the states the other tests reach (signal levels, the present row, the
// trace of each output, each exercise, a fault found and shown, the coloured LEDs), grabbed, with
// what a screen reader reads of each part: the same pixels and texts as recorded in
// tests/look.sha256. A change of structure must leave them alone; a change of the look rewrites
// the record (KELVARO_LOOK_WRITE=1) and says so. KELVARO_LOOK_OUT=<folder> keeps the grabs and
// texts, to look at what differs.
#include "app/circuittable.h"
#include "common/circuitwindow.h"
#include "common/exercise.h"
#include "common/signalview.h"
#include "common/traceview.h"
#include "platform/part.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include "support/dialogs.h"
#include "support/parts.h"
#include "support/showing.h"
#include <QAccessible>
#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QtTest>
#include <algorithm>
#include <map>

namespace {

// The path is relative, so the test must run with the repository's folder as its working
// directory.
const char *kRecord = "tests/look.sha256";

// Walks the accessible tree depth first and writes one line per node, indented by two spaces per
// level, so a moved node changes the text just as a renamed one does. The four state bits come out
// as digits: an enabled, visible, unchecked node that can take the focus ends in 0001.
void readAccessible(QAccessibleInterface *a, int depth, QTextStream &out)
{
    if (!a || depth > 12)
        return;
    const QAccessible::State s = a->state();
    out << QString(qsizetype(depth) * 2, QLatin1Char(' ')) << int(a->role()) << " [" << a->text(QAccessible::Name)
        << "] {" << a->text(QAccessible::Description) << "} <" << a->text(QAccessible::Value) << "> " << s.checked
        << s.invisible << s.disabled << s.focusable << "\n";
    for (int i = 0; i < a->childCount(); ++i)
        readAccessible(a->child(i), depth + 1, out);
}

// The settings are one instance shared by the windows, so the three flags are set together: a call
// gives the full state and leaves nothing over from the step before.
void setViews(bool levels, bool row, bool trace)
{
    ViewSettings::instance().setLevelsShown(levels);
    ViewSettings::instance().setRowMarked(row);
    ViewSettings::instance().setTraced(trace);
}

// sameLook() drives one window after another through a fixed walk, and take() files two hashes per
// state in m_seen. The comparison waits until the walk is over, so one run can report the
// differing states together. States build on those before them, so a step added or moved also
// renames or changes later ones.
class TestLook : public QObject
{
    Q_OBJECT

    std::map<QString, QString> m_seen; // state -> its hashes
    QString m_window, m_out;
    int m_step = 0;

    // The window as the user sees and hears it now.
    void take(CircuitWindow *w, const QString &state)
    {
        // The padded step number keeps names apart within a window: "open" is step 00 and "levels"
        // step 01. A record line is split at its first space, so a name must hold none.
        const QString name = QStringLiteral("%1-%2-%3").arg(m_window).arg(m_step++, 2, 10, QLatin1Char('0')).arg(state);
        // At four bytes a pixel the rows have no padding, so the hash below covers pixels alone,
        // whatever format the grab came in.
        const QImage image = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QString text;
        QTextStream out(&text);
        readAccessible(QAccessible::queryAccessibleInterface(w), 0, out);
        std::vector<Part *> parts = drawnParts(w);
        // Sorted by name, the text does not depend on the order drawnParts() gives, except among
        // parts of the same name.
        std::stable_sort(parts.begin(), parts.end(),
                         [](const Part *a, const Part *b) { return a->objectName() < b->objectName(); });
        const SceneView *v = w->view();
        for (Part *p : parts)
            out << p->objectName() << " | " << v->nameOf(p) << " | " << v->toolTipOf(p) << " | " << v->isOn(p) << "\n";
        out << "row " << w->readout().presentRow() << "\nstatus " << w->statusLine().text() << "\n";
        out.flush();
        QCryptographicHash pixels(QCryptographicHash::Sha256);
        pixels.addData(QByteArrayView(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()));
        m_seen[name] =
            QString::fromLatin1(pixels.result().toHex()) + QLatin1Char(' ')
            + QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
        if (!m_out.isEmpty()) {
            QVERIFY(image.save(m_out + QLatin1Char('/') + name + QStringLiteral(".png")));
            QFile f(m_out + QLatin1Char('/') + name + QStringLiteral(".txt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text.toUtf8());
        }
    }

    // Clicks an input: its switch's click target, or its data LED; a warning that comes up is closed.
    static void flip(CircuitWindow *w, const netlist::Input &in)
    {
        const netlist::Netlist &n = w->netlist();
        // An index of 0 or more picks the switch's target; a negative one means the input is a
        // data LED. The local copy keeps constData() valid during the click.
        const QByteArray name = in.sw >= 0 ? n.drawing.targets[size_t(n.switches[size_t(in.sw)].target)].name.toLatin1()
                                           : n.drawing.leds[size_t(in.led)].shape->objectName().toLatin1();
        closingDialogs([&] { clickPart(w, name.constData()); });
    }

private slots:
    void cleanup() { setViews(false, false, false); }

    void sameLook()
    {
        m_out = qEnvironmentVariable("KELVARO_LOOK_OUT");
        if (!m_out.isEmpty())
            QDir().mkpath(m_out);
        for (const CircuitEntry &row : circuitTable()) {
            // static_cast checks nothing at run time, so each row of the table must make a
            // CircuitWindow.
            std::unique_ptr<CircuitWindow> w(static_cast<CircuitWindow *>(row.window.make()));
            m_window = QString::fromLatin1(row.window.name);
            m_step = 0;
            setViews(false, false, false);
            whileShown(w.get(), [&] {
                const std::vector<netlist::Input> inputs = w->netlist().inputs;
                take(w.get(), QStringLiteral("open"));
                setViews(true, false, false);
                take(w.get(), QStringLiteral("levels"));
                setViews(true, true, false);
                // Nothing is reset between the clicks, so a grab shows the sum of the clicks so
                // far and the order of the inputs is part of the record.
                for (const netlist::Input &in : inputs) {
                    flip(w.get(), in);
                    take(w.get(), QStringLiteral("click") + in.line);
                }
                setViews(true, true, true);
                take(w.get(), QStringLiteral("trace"));
                for (const QString &output : w->traceView()->outputs()) {
                    w->traceView()->pick(output);
                    take(w.get(), QStringLiteral("trace") + output);
                }
                for (const netlist::Input &in : inputs) {
                    flip(w.get(), in);
                    take(w.get(), QStringLiteral("traced") + in.line);
                }
                setViews(true, true, false);
                take(w.get(), QStringLiteral("untraced"));
                // A window without this action skips the step, and its later states are numbered
                // one lower than in a window that has it.
                if (QAction *colored = w->findChild<QAction *>(QStringLiteral("mSettingsColored"))) {
                    colored->trigger();
                    take(w.get(), QStringLiteral("colored"));
                }
                // The exercises, the trace asked for again: it stays off while they run.
                Exercise *e = w->makeExercise();
                setViews(true, true, true);
                e->start(Exercise::Predict);
                take(w.get(), QStringLiteral("predict"));
                e->press(e->coveredLeds().front());
                take(w.get(), QStringLiteral("predicted"));
                e->check();
                take(w.get(), QStringLiteral("checked"));
                flip(w.get(), inputs.front());
                take(w.get(), QStringLiteral("newRound"));
                e->start(Exercise::Table);
                take(w.get(), QStringLiteral("table"));
                e->enter(e->outputCells().front(), QStringLiteral("1"));
                e->check();
                take(w.get(), QStringLiteral("tableChecked"));
                e->start(Exercise::Fault);
                // A fixed number, so that the grabs can be compared from run to run.
                e->setFaultNumber(7);
                take(w.get(), QStringLiteral("fault"));
                flip(w.get(), inputs.back());
                take(w.get(), QStringLiteral("faultClicked"));
                e->answer({0, false});
                take(w.get(), QStringLiteral("named"));
                e->showFault();
                take(w.get(), QStringLiteral("shown"));
                e->end();
                take(w.get(), QStringLiteral("ended"));
                setViews(false, false, false);
                take(w.get(), QStringLiteral("off"));
            });
        }

        QString written;
        for (const auto &[state, hashes] : m_seen)
            written += state + QLatin1Char(' ') + hashes + QLatin1Char('\n');
        QFile record(QString::fromLatin1(kRecord));
        // Being set is enough, even to an empty value. The file is replaced as a whole, so states
        // no longer reached drop out of it, and nothing is compared in such a run.
        if (qEnvironmentVariableIsSet("KELVARO_LOOK_WRITE")) {
            QVERIFY(record.open(QIODevice::WriteOnly));
            record.write(written.toUtf8());
            return;
        }
        QVERIFY2(record.open(QIODevice::ReadOnly), kRecord);
        QStringList differ;
        // The record ends in a newline; without SkipEmptyParts the empty piece after it would
        // count as a state.
        const QStringList recorded = QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : recorded) {
            const QString state = line.section(QLatin1Char(' '), 0, 0);
            const auto seen = m_seen.find(state);
            if (seen == m_seen.end())
                differ << state + QStringLiteral(" (not reached)");
            else if (line.section(QLatin1Char(' '), 1) != seen->second)
                differ << state;
        }
        // A state missing from the record is not in `differ`, as the loop walks the recorded
        // lines; the sizes catch it. With 100 lines recorded and 101 states seen, all else equal,
        // the test fails with "0 of 101".
        QVERIFY2(differ.isEmpty() && int(recorded.size()) == int(m_seen.size()),
                 qPrintable(QStringLiteral("%1 of %2 states look or read otherwise than recorded: %3")
                                .arg(differ.size())
                                .arg(m_seen.size())
                                .arg(differ.join(QStringLiteral(", ")))));
    }
};

} // namespace

QTEST_MAIN(TestLook)
#include "test_look.moc"
