// SPDX-License-Identifier: GPL-3.0-or-later
// Long use with the signal items on: a seeded run of clicks, menu choices, turning the items on
// and off, closings and re-showings over every circuit window. After every event each LED's
// net level, from the window's netlist, agrees with the LED as the window's logic lit it. The
// run is fixed by KELVARO_SEED and KELVARO_EVENTS, as the long-use run is.
#include "app/windowset.h"
#include "common/circuitwindow.h"
#include "platform/errorreport.h"
#include "platform/shape.h"
#include "support/circuitmodel.h"
#include "support/dialogs.h"
#include "support/parts.h"
#include <QAction>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <random>

namespace {

// An unset, non-numeric, negative or too large value makes toUInt fail and gives the fallback.
// Zero gives it too, so a seed or event count of 0 cannot be asked for.
quint32 envNumber(const char *name, quint32 fallback)
{
    bool ok = false;
    const quint32 v = qEnvironmentVariable(name).toUInt(&ok);
    return ok && v > 0 ? v : fallback;
}

} // namespace

class TestSignalLongUse : public QObject
{
    Q_OBJECT

    std::mt19937 m_random;
    // Showing a window counts as an event as well, so the number in a failure message covers
    // showings and steps together.
    int m_event = 0, m_checks = 0;
    QString m_failure, m_last;

    // Uniform over 0 to n - 1, so n must be at least 1. The standard leaves the distribution's
    // algorithm open, so one seed may give another run under another standard library.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    // With both items off nothing is compared or counted. Only the first mismatch is kept; a
    // non-empty m_failure then ends both the session and the outer loop.
    void check(CircuitWindow *w)
    {
        const SignalView *v = w->signalView();
        if (!v->levelsShown() && !v->rowMarked())
            return;
        ++m_checks;
        for (const auto &[led, level] : v->ledLevels()) {
            const bool lit = led->brushStyle() == Qt::SolidPattern;
            if (lit != level && m_failure.isEmpty())
                m_failure = QStringLiteral("event #%1 (%2): %3 is %4, its net is %5")
                                .arg(m_event)
                                .arg(m_last, led->objectName(), lit ? "lit" : "dark", level ? "High" : "Low");
        }
    }

    // Runs inside the modal showing of w. The check before the first step covers the state the
    // window opens in.
    void session(CircuitWindow *w, const CircuitModel &m, int budget)
    {
        check(w);
        for (int n = 0; n < budget && m_failure.isEmpty(); ++n) {
            ++m_event;
            const int roll = pick(100);
            closingDialogs([&] {
                // Out of 100 rolls, 6 choose a setting, 4 toggle a view item and 90 work an input.
                // Where the model has no settings, a roll of 3 falls through to the toggle, making
                // that 10.
                if (roll < 6 && !m.settings.empty()) {
                    const ModelSetting &s = m.settings[size_t(pick(int(m.settings.size())))];
                    m_last = m.className + QStringLiteral(": menu ") + s.item;
                    w->component<QAction>(s.item.toLatin1().constData())->trigger();
                } else if (roll < 10) {
                    QAction *item = pick(2) ? w->signalView()->levelsAction() : w->signalView()->rowAction();
                    m_last = m.className + QStringLiteral(": ") + item->objectName();
                    item->trigger();
                } else {
                    const ModelInput &in = m.inputs[size_t(pick(int(m.inputs.size())))];
                    const bool viaSwitch = !in.target.isEmpty();
                    // Leaves only the lambda: the step still counts as an event and is still
                    // checked, but m_last keeps the text of the step before.
                    if (!viaSwitch && !in.ledClicks)
                        return;
                    m_last = m.className + QStringLiteral(": ") + (viaSwitch ? in.target : in.led);
                    const QByteArray name = (viaSwitch ? in.target : in.led).toLatin1();
                    viaSwitch ? clickPart(w, name.constData()) : pressPart(w, name.constData());
                }
            });
            check(w);
        }
        // Ends the modal showing, so that the outer loop can go on to the next window.
        w->close();
    }

private slots:
    void levelsAgreeWithLeds()
    {
        m_random.seed(envNumber("KELVARO_SEED", 20200901));
        const int total = int(envNumber("KELVARO_EVENTS", 5000));
        WindowSet windows;
        QVERIFY(windows.complete());
        // Both start on because check() skips a window with neither; the run itself toggles them
        // from here.
        ViewSettings::instance().setLevelsShown(true);
        ViewSettings::instance().setRowMarked(true);
        std::vector<std::pair<CircuitWindow *, const CircuitModel *>> circuits;
        for (const WindowEntry &entry : windowEntries())
            if (entry.circuit >= 0) {
                auto *w = qobject_cast<CircuitWindow *>(entry.instance());
                QVERIFY(w);
                QVERIFY2(modelFor(w),
                         qPrintable(QLatin1String(entry.name)
                                    + QStringLiteral(" has no model: add one to tests/support/circuitmodel.cpp")));
                circuits.push_back({w, modelFor(w)});
            }
        // The total is tested only between showings: from event 4999 of 5000, one showing and up
        // to 60 steps can end at 5060.
        while (m_event < total && m_failure.isEmpty()) {
            auto [w, m] = circuits[size_t(pick(int(circuits.size())))];
            const int budget = 1 + pick(60);
            ++m_event;
            m_last = m->className + QStringLiteral(": shown");
            // Queued before showModal, which holds this function until the window closes; the
            // timer fires in the event loop running meanwhile.
            QTimer::singleShot(0, w, [this, w = w, m = m, budget] { session(w, *m, budget); });
            closingDialogs([w = w] { w->showModal(); });
        }
        qInfo("%d events, %d checks", m_event, m_checks);
        QVERIFY2(m_failure.isEmpty(), qPrintable(m_failure));
        // Guards against a run that passes because the items were mostly off: 5000 events need
        // more than 2500 checks.
        QVERIFY(m_checks > total / 2);
    }
};

int main(int argc, char **argv)
{
    Application app(argc, argv);
    TestSignalLongUse test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_signal_long_use.moc"
