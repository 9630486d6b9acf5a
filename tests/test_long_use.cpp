// SPDX-License-Identifier: GPL-3.0-or-later
// Long use: thousands of random clicks, menu choices, closings and re-showings over every circuit
// window of the program, with every invariant checked after each one. The run is fixed by its
// seed (KELVARO_SEED, else a default), which is printed, and a failure names the seed and the
// event that broke it, so any failure can be replayed.
#include "app/kelvo.h"
#include "app/windowset.h"
#include "common/logic.h"
#include "platform/errorreport.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/shape.h"
#include "support/circuitmodel.h"
#include "support/parts.h"
#include <QAction>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <map>
#include <memory>
#include <random>

namespace {

// Seeds the generator when KELVARO_SEED is unset or unusable, so a plain run repeats the same
// events each time.
constexpr quint32 kDefaultSeed = 20200901;
// Counts every noted event: selector choices, clicks, menu choices and closings alike.
constexpr int kDefaultEvents = 5000;

// An unset variable reads as an empty string, which toUInt rejects, as it does a negative number
// or other text; each leads to the default. Zero parses and is a valid seed.
quint32 seedFromEnvironment()
{
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("KELVARO_SEED").toUInt(&ok);
    return ok ? seed : kDefaultSeed;
}

// Zero and negative counts fall back to the default, since the main loop would then do nothing. A
// very small count cannot pass either: with 1 the run ends after one selector choice, below the
// number of showings required at the end.
int eventsFromEnvironment()
{
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("KELVARO_EVENTS", &ok);
    return ok && events > 0 ? events : kDefaultEvents;
}

// Line i is element i, so {true, false, false} is written "001".
QString levels(const std::vector<bool> &v)
{
    QString s; // line 0 last, as the truth tables read
    for (auto it = v.rbegin(); it != v.rend(); ++it)
        s += *it ? '1' : '0';
    return s;
}

// One message box as the closer timer found it. outputsMeanwhile is read before the box is
// accepted, which lets clickInput show that the outputs had not yet moved.
struct Warning
{
    QString title, text;
    std::vector<bool> outputsMeanwhile;
};

// One circuit window with its model and the user's choices. The settings outlive a showing,
// whereas the expected inputs start again from the model's opening levels each time.
struct Circuit
{
    Form *window;
    const CircuitModel *model;
    int index;                        // the selector's circuit number
    std::map<QString, bool> settings; // what the user has chosen so far
};

// The offscreen platform says at every showing that it cannot raise or activate a window;
// thousands of those lines would bury the ones that matter.
QtMessageHandler g_previousHandler = nullptr;
// Drops only warnings that begin with that phrase; everything else goes on unchanged to the
// handler that longUse saved when installing this one.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    g_previousHandler(type, context, message);
}

} // namespace

// Drives the program through its own widgets and keeps a parallel prediction of what each window
// must show. longUse picks a circuit and clicks Show, which blocks in a modal loop; session runs
// inside that loop, and a timer in longUse accepts warnings as they appear. They communicate
// through m_open, m_inputs and m_warnings. The first text stored in m_failure ends every loop.
class TestLongUse : public QObject
{
    Q_OBJECT

private:
    // The single source of every random choice. The run depends on the order of the draws, so
    // adding, removing or moving a pick() call changes all later events for a given seed.
    std::mt19937 m_random;
    quint32 m_seed = 0;
    int m_event = 0;
    std::deque<QString> m_recent; // the last events, for the failure message
    QString m_failure;
    // Points into the circuits vector of longUse, which must not grow once a showing has begun.
    // Null between showings.
    Circuit *m_open = nullptr;       // the circuit window shown at the moment
    // Computed from the events alone and updated before the real click; check() compares the
    // window against it.
    std::vector<bool> m_inputs;      // its input levels as they must be
    std::vector<Warning> m_warnings; // warnings shown during the current event
    int m_warningCount = 0, m_clicks = 0, m_showings = 0, m_menuChoices = 0;

    // Uniform over 0 to n - 1, so n must be at least 1; callers test for empty lists first. The
    // standard leaves the distribution's algorithm open, so another standard library may turn the
    // same seed into a different run.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    // Counts the event as well as logging it, so it is called before the event acts: a failure
    // then names the event that caused it. The log keeps the last eight.
    void note(const QString &event)
    {
        ++m_event;
        m_recent.push_back(QStringLiteral("#%1 %2").arg(m_event).arg(event));
        if (m_recent.size() > 8)
            m_recent.pop_front();
    }

    // Keeps the first failure only, because later ones are often its consequences. A non-empty
    // m_failure is also the signal on which the loops stop.
    void fail(const QString &what)
    {
        if (!m_failure.isEmpty())
            return;
        QStringList recent(m_recent.begin(), m_recent.end());
        // The two free texts go in through one arg() call, which replaces both markers in a single
        // pass, so a percent sign and digit inside them is not taken for a marker.
        m_failure = QStringLiteral("seed %1 (KELVARO_SEED=%1 replays it), event #%2: %3\nlast events:\n  %4")
                        .arg(m_seed)
                        .arg(m_event)
                        .arg(what, recent.join(QStringLiteral("\n  ")));
    }

    // Solid means lit and the diagonal cross means dark. Any other style counts as dark and is
    // described in *problem, which check() reports after its LED comparisons.
    bool lit(const Form *w, const QString &name, QString *problem)
    {
        const Shape *led = w->component<Shape>(name.toLatin1().constData());
        if (led->brushStyle() != Qt::SolidPattern && led->brushStyle() != Qt::DiagCrossPattern)
            *problem = QStringLiteral("%1 has brush style %2").arg(name).arg(int(led->brushStyle()));
        return led->brushStyle() == Qt::SolidPattern;
    }

    // Every invariant of the open window; the first broken one is recorded.
    void check(const char *when)
    {
        const Circuit &c = *m_open;
        const CircuitModel &m = *c.model;
        const Form *w = c.window;
        auto broke = [&](const QString &what) { fail(QStringLiteral("%1: %2").arg(QLatin1String(when), what)); };

        if (!w->isVisible() || !w->isShownModally())
            return broke(QStringLiteral("%1 is no longer shown modally").arg(m.className));
        const std::vector<bool> inputs = m.readInputs(w);
        if (inputs != m_inputs)
            return broke(QStringLiteral("inputs %1, expected %2").arg(levels(inputs), levels(m_inputs)));
        // Three views of the outputs must agree: what the window holds, what the model's logic
        // gives for the inputs, and what the drawing shows. Comparing the first with each of the
        // others covers all three.
        const std::vector<bool> outputs = m.readOutputs(w);
        const std::vector<bool> expected = m.logic(inputs);
        if (outputs != expected)
            return broke(QStringLiteral("outputs %1 for inputs %2, the logic gives %3")
                             .arg(levels(outputs), levels(inputs), levels(expected)));
        if (const std::vector<bool> drawn = m.drawnOutputs(w); drawn != outputs)
            return broke(QStringLiteral("outputs %1 for inputs %2, the drawing gives %3")
                             .arg(levels(outputs), levels(inputs), levels(drawn)));
        QString problem;
        for (size_t i = 0; i < m.inputs.size(); ++i) {
            const ModelInput &line = m.inputs[i];
            if (lit(w, line.led, &problem) != inputs[i])
                return broke(QStringLiteral("%1 is %2 while input %3 is %4")
                                 .arg(line.led, inputs[i] ? "dark" : "lit")
                                 .arg(i)
                                 .arg(int(inputs[i])));
            // An input without a click target has no switch, so only its LED is checked.
            if (line.target.isEmpty())
                continue;
            // "imSwitch" has eight letters, so "imSwitch3" leaves "3" and leads to the blade
            // "shSwitch3a" and the knob "shSwitch3b".
            const QString id = line.target.mid(8); // after "imSwitch"
            const Part *target = w->component<Part>(line.target.toLatin1().constData());
            const Shape *blade = w->component<Shape>(("shSwitch" + id + "a").toLatin1().constData());
            const Shape *knob = w->component<Shape>(("shSwitch" + id + "b").toLatin1().constData());
            // The open blade lies 20 px below the top of its click target, which never moves.
            const int top = target->y() + 20;
            // For a target at y = 100 the blade belongs at 120 when open and at 120 +
            // kSwitchTravel when closed. Working from the fixed target exposes a blade that drifts
            // a little with each click.
            const int at = inputs[i] ? top + kSwitchTravel : top;
            if (blade->top() != at)
                return broke(QStringLiteral("blade of switch %1 at %2, expected %3 (Top %4)")
                                 .arg(id)
                                 .arg(blade->top())
                                 .arg(at)
                                 .arg(top));
            // The knob stands on the blade, its bottom edge at the blade's top, so the two must
            // move together.
            if (knob->top() != blade->top() - kKnobHeight)
                return broke(
                    QStringLiteral("knob of switch %1 at %2, blade at %3").arg(id).arg(knob->top()).arg(blade->top()));
        }
        for (size_t j = 0; j < m.outputLeds.size(); ++j)
            if (lit(w, m.outputLeds[j], &problem) != outputs[j])
                return broke(QStringLiteral("%1 is %2 while output %3 is %4")
                                 .arg(m.outputLeds[j], outputs[j] ? "dark" : "lit")
                                 .arg(j)
                                 .arg(int(outputs[j])));
        if (!problem.isEmpty())
            return broke(problem);
        if (m.colors)
            for (const auto &[name, color] : m.colors(inputs, c.settings)) {
                const TColor shown = w->component<Shape>(name.toLatin1().constData())->brushColor();
                if (shown != color)
                    return broke(QStringLiteral("%1 has colour $%2, expected $%3")
                                     .arg(name)
                                     .arg(shown, 6, 16, QLatin1Char('0'))
                                     .arg(color, 6, 16, QLatin1Char('0')));
            }
        // The menu's check mark and the window's own flag must both match the choice on record.
        // at() throws for an unknown name, so longUse enters every setting beforehand.
        for (const ModelSetting &s : m.settings) {
            const QAction *item = w->component<QAction>(s.item.toLatin1().constData());
            const bool chosen = c.settings.at(s.item);
            if (item->isChecked() != chosen || s.flag(w) != chosen)
                return broke(QStringLiteral("%1: check mark %2, flag %3, chosen %4")
                                 .arg(s.item)
                                 .arg(item->isChecked())
                                 .arg(s.flag(w))
                                 .arg(chosen));
        }
    }

    // An empty name means the circuit has no such setting, which counts as off.
    bool setting(const QString &item) const { return !item.isEmpty() && m_open->settings.at(item); }

    // Works out the new levels and the expected warning first, then performs the real click and
    // compares. Predicting beforehand keeps the window's own result out of the expectation.
    void clickInput(size_t i)
    {
        Circuit &c = *m_open;
        const ModelInput &line = c.model->inputs[i];
        const bool viaSwitch = !line.target.isEmpty();
        const QByteArray whereName = (viaSwitch ? line.target : line.led).toLatin1();
        Part *where = c.window->component<Part>(whereName.constData());
        // Anywhere inside the target counts; a data LED is pressed near its middle, with any button.
        const QPoint at = viaSwitch ? QPoint(pick(where->width()), pick(where->height()))
                                    : QPoint(where->width() / 2 - 8 + pick(16), where->height() / 2 - 8 + pick(16));
        static constexpr Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        const Qt::MouseButton button = viaSwitch ? Qt::LeftButton : kButtons[pick(3)];
        note(QStringLiteral("%1: %2 %3 at (%4,%5) with button %6, inputs %7")
                 .arg(c.model->className, viaSwitch ? "click" : "press", where->objectName())
                 .arg(at.x())
                 .arg(at.y())
                 .arg(int(button))
                 .arg(levels(m_inputs)));

        // Must be read before the click, as the reference for the outputs seen while a warning is
        // up.
        const std::vector<bool> before = c.model->readOutputs(c.window);
        const bool state = !m_inputs[i];
        if (viaSwitch && setting(c.model->exclusiveSetting))
            std::fill(m_inputs.begin(), m_inputs.end(), false);
        m_inputs[i] = state;
        QString expectedWarning;
        if (c.model->encoderWarnings && !setting(c.model->noWarningsSetting)) {
            // Exactly one High input is the only count without a warning: 0 gives the all-Low
            // text, 2 or more the several-High text.
            const auto high = std::count(m_inputs.begin(), m_inputs.end(), true);
            if (high == 0)
                expectedWarning = QString::fromUtf8(kAllLowWarning);
            else if (high > 1)
                expectedWarning = QString::fromUtf8(kSeveralHighWarning);
        }

        // Emptied right before the click, so that what the timer collects during it belongs to
        // this event.
        m_warnings.clear();
        if (viaSwitch)
            clickPart(c.window, whereName.constData(), Qt::LeftButton, at);
        else
            pressPart(c.window, whereName.constData(), button, at);
        ++m_clicks;

        // Fails when a warning is missing, when one appears unexpectedly, and when more than one
        // appears.
        if (expectedWarning.isEmpty() != m_warnings.empty() || m_warnings.size() > 1)
            return fail(QStringLiteral("%1 warning(s) shown, expected %2")
                            .arg(m_warnings.size())
                            .arg(expectedWarning.isEmpty() ? QStringLiteral("none") : expectedWarning));
        if (!m_warnings.empty()) {
            const Warning &shown = m_warnings.front();
            if (shown.title != QLatin1String(kEncoderIssueTitle) || shown.text != expectedWarning)
                return fail(QStringLiteral("warning \"%1\": \"%2\", expected \"%3\"")
                                .arg(shown.title, shown.text, expectedWarning));
            // The logic runs only once the warning is closed.
            if (shown.outputsMeanwhile != before)
                return fail(QStringLiteral("outputs changed to %1 while the warning was up")
                                .arg(levels(shown.outputsMeanwhile)));
        }
        check("after the click");
    }

    // Needs at least one setting, which session() tests. m_inputs stays as it is, so check() also
    // catches a menu choice that disturbs an input.
    void chooseSetting()
    {
        Circuit &c = *m_open;
        const ModelSetting &s = c.model->settings[size_t(pick(int(c.model->settings.size())))];
        note(QStringLiteral("%1: menu %2").arg(c.model->className, s.item));
        m_warnings.clear();
        // What a click on the menu item does.
        c.window->component<QAction>(s.item.toLatin1().constData())->trigger();
        ++m_menuChoices;
        c.settings[s.item] = !c.settings[s.item];
        if (!m_warnings.empty())
            return fail(QStringLiteral("a menu choice raised \"%1\"").arg(m_warnings.front().text));
        check("after the menu choice");
    }

    // Runs inside the window's modal showing: events until one of them closes it.
    void session(int budget)
    {
        Circuit &c = *m_open;
        m_inputs = c.model->opening;
        check("on showing");
        const std::vector<bool> outputs = c.model->readOutputs(c.window);
        if (std::count(outputs.begin(), outputs.end(), true) != 0)
            fail(QStringLiteral("on showing: outputs %1, expected all Low").arg(levels(outputs)));
        // The window must be closed even on failure; otherwise its modal loop would go on and the
        // Show click in longUse would never return.
        if (!m_failure.isEmpty()) {
            c.window->close();
            return;
        }
        std::vector<size_t> clickable;
        for (size_t i = 0; i < c.model->inputs.size(); ++i)
            if (!c.model->inputs[i].target.isEmpty() || c.model->inputs[i].ledClicks)
                clickable.push_back(i);
        for (int n = 0; n < budget && m_failure.isEmpty(); ++n) {
            // With settings, rolls 0-7 choose a menu item, 8-9 end the session and 10-99 click an
            // input. Without settings, 0-7 fall through to the second branch, so 0-9 all end it.
            const int roll = pick(100);
            if (roll < 8 && !c.model->settings.empty())
                chooseSetting();
            else if (roll < 10 || clickable.empty())
                break;
            else
                clickInput(clickable[size_t(pick(int(clickable.size())))]);
        }
        // Either way of closing ends the modal showing.
        const bool button = pick(2) == 0;
        // The closing is an event too, and the budget passed in leaves room for it.
        note(QStringLiteral("%1: %2").arg(c.model->className, button ? "Close button" : "title-bar close"));
        if (button)
            QTest::mouseClick(c.window->component<QPushButton>("btClose"), Qt::LeftButton);
        else
            c.window->close();
        if (c.window->isVisible())
            c.window->close();
    }

private slots:
    void longUse()
    {
        g_previousHandler = qInstallMessageHandler(quietHandler);
        m_seed = seedFromEnvironment();
        m_random.seed(m_seed);
        const int total = eventsFromEnvironment();
        qInfo("seed %u (set KELVARO_SEED to replay another), %d events", m_seed, total);

        // The program as it starts, run from the repository so that img/ is found.
        std::unique_ptr<WindowSet> windows;
        int reportsAtStart = 0;
        {
            QTimer watch;
            // Construction blocks while a message box is up, and this timer fires from the box's
            // own event loop. Rejecting the box lets start-up go on, and the count then fails the
            // test.
            connect(&watch, &QTimer::timeout, [&] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    ++reportsAtStart;
                    box->reject();
                }
            });
            watch.start(5);
            windows = std::make_unique<WindowSet>();
        }
        QCOMPARE(reportsAtStart, 0);
        QVERIFY(windows->complete());

        std::vector<Circuit> circuits;
        for (const WindowEntry &entry : windowEntries()) {
            if (entry.circuit < 0)
                continue;
            Form *w = entry.instance();
            QVERIFY(w);
            const CircuitModel *model = modelFor(w);
            QVERIFY2(model, qPrintable(QStringLiteral("%1 has no model: add its line to tests/support/circuitmodel.cpp")
                                           .arg(QLatin1String(w->metaObject()->className()))));
            // Every LED of the window is one the model checks.
            QStringList known;
            // check() looks only at LEDs the model names, so one added to a window but not to its
            // model would go unchecked without this comparison.
            for (const ModelInput &in : model->inputs)
                known << in.led;
            for (const QString &out : model->outputLeds)
                known << out;
            for (const Shape *s : drawnParts<Shape>(w))
                if (s->property("role").toString() == QLatin1String("led"))
                    QVERIFY2(known.contains(s->objectName()), qPrintable(s->objectName() + " is not in the model"));
            Circuit c{w, model, entry.circuit, {}};
            for (const ModelSetting &s : model->settings)
                c.settings[s.item] = false; // nothing chosen at start-up
            circuits.push_back(c);
        }
        QVERIFY(!circuits.empty());

        // Warnings are read and accepted as they come; an error report is a failure.
        QTimer closer;
        // Fires inside the event loop of the open box while the click that raised it is still
        // waiting. The outputs are therefore read first, and pressing Ok comes last.
        connect(&closer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            if (box->objectName() == QLatin1String("errorReport")) {
                fail(QStringLiteral("error report: %1").arg(box->property("messageText").toString()));
                box->findChild<QPushButton *>(QStringLiteral("carryOn"))->click();
                return;
            }
            m_warnings.push_back({box->windowTitle(), box->property("messageText").toString(),
                                  m_open ? m_open->model->readOutputs(m_open->window) : std::vector<bool>()});
            ++m_warningCount;
            box->button(QMessageBox::Ok)->click();
        });
        closer.start(0);

        fKelvo->show();
        QVERIFY(QTest::qWaitForWindowExposed(fKelvo));
        QElapsedTimer clock;
        clock.start();
        // note() advances m_event, both here and in session(), so the loop has no increment of its
        // own.
        while (m_event < total && m_failure.isEmpty()) {
            Circuit &c = circuits[size_t(pick(int(circuits.size())))];
            // Choose the circuit on the selector as the user does, then Show.
            auto *rb = fKelvo->component<QRadioButton>(("rbCircuit" + QByteArray::number(c.index)).constData());
            // A showing takes two events at least, its Show and its closing: with one event
            // left, the choice on the selector is the last one.
            const bool last = m_event + 1 == total;
            note(QStringLiteral("selector: choose circuit %1%2").arg(c.index).arg(last ? "" : " and Show"));
            // A radio button responds over its indicator and label, not over blank space to their
            // right, so the click lands near the left edge.
            QTest::mouseClick(rb, Qt::LeftButton, {}, QPoint(12, rb->height() / 2));
            if (fKelvo->circuit() != c.index || !rb->isChecked()) {
                fail(QStringLiteral("the selector holds circuit %1").arg(fKelvo->circuit()));
                break;
            }
            if (last)
                break;
            m_open = &c;
            // The session's events and its closing stay within the total.
            const int budget = std::max(0, std::min(total - m_event - 1, 1 + pick(60)));
            // Queued before the Show click, because that click returns only after the window
            // closes; the timer then fires inside the modal loop. With 5000 events in total and
            // 4998 noted, the budget is 1: one event, and the closing is number 5000.
            QTimer::singleShot(0, c.window, [this, budget] { session(budget); });
            QTest::mouseClick(fKelvo->component<QPushButton>("btShow"), Qt::LeftButton);
            ++m_showings;
            // Cleared so that a box appearing between showings is not matched with a window
            // already closed.
            m_open = nullptr;
            if (c.window->isVisible() || c.window->isShownModally())
                fail(QStringLiteral("%1 is still shown after closing").arg(c.model->className));
            // Tested between showings only, so it stops a slow run after two minutes but cannot
            // interrupt a showing that hangs.
            if (clock.elapsed() > 120000)
                fail(QStringLiteral("the run takes too long: %1 ms").arg(clock.elapsed()));
        }
        closer.stop();
        qInstallMessageHandler(g_previousHandler);
        qInfo("%d events in %lld ms: %d clicks, %d menu choices, %d showings, %d warnings accepted", m_event,
              clock.elapsed(), m_clicks, m_menuChoices, m_showings, m_warningCount);
        // QFAIL returns from the function, so the totals below are judged only for a run without a
        // failure.
        if (!m_failure.isEmpty())
            QFAIL(qPrintable(m_failure));
        QCOMPARE(m_event, total);
        // The run reached every window, both ways of changing the levels, and the warnings.
        QVERIFY(m_showings >= int(circuits.size()));
        QVERIFY(m_clicks > total / 2);
        QVERIFY(m_menuChoices > 0);
        QVERIFY(m_warningCount > 0);
        fKelvo->close();
    }
};

// QTEST_MAIN would create a plain application object of its own, so main is written out here.
int main(int argc, char **argv)
{
    // The program's own application object, so that a raised error is reported as it would be.
    Application app(argc, argv);
    TestLongUse test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_long_use.moc"
