// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark: start-up, "Show" and clicking of the program against a bare Qt window.
//
//   kelvaro_bench [--quick] [--runs N] [--clicks N] [--showings N] [--output FILE]
//       measures everything and prints the table (and writes it to FILE);
//   kelvaro_bench --windows [--at-once] [--signals | --trace] [--exercise predict|fault]
//       the in-process part, run as a child on one platform: shows every circuit window from
//       the selector, clicks it, and prints what it measured as "key value..." lines. "Show" is
//       clicked once the selector has been up and idle for a moment, as a user meets it; with
//       --at-once, as soon as the selector's first frame is out; with --signals, with signal
//       levels on the wires and the truth table's present row marked; with --trace, with signal
//       levels on and each window's first output traced to its inputs; with --exercise, while each
//       window runs that exercise (the fault is number 417); with --propagation, the propagation
//       stepped: a toggle, then its steps forward and back, and each window's propagations
//       computed for every toggle from every input state;
//   kelvaro_bench --list
//       the circuit windows that the table has a row for, one a line.
//
// Bounds are printed as met or not; nothing here fails because a figure is slow. The program
// ends with status 1 only when a measurement could not be made at all.
#include "app/kelvo.h"
#include "app/program.h"
#include "app/windowset.h"
#include "common/circuitwindow.h"
#include "common/exercise.h"
#include "common/propagationview.h"
#include "common/signalview.h"
#include "firstpaint.h"
#include "platform/errorreport.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/sceneview.h"
#include "platform/shape.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QHash>
#include <QLibraryInfo>
#include <QMap>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <string_view>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>
#include <vector>

namespace {

long long nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Nearest rank: the smallest value that at least p of the samples do not exceed.
double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const size_t rank = size_t(std::ceil(p * double(v.size())));
    return v[std::clamp<size_t>(rank, 1, v.size()) - 1];
}

// ---------------------------------------------------------------------------------------------
// The in-process part: one process with the program's own window set, as start-up makes it.

// Counts the paint events every widget receives, so a click can wait for the view that shows
// the parts it changed.
class PaintLog : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            last[static_cast<QWidget *>(watched)] = ++sequence;
        return false;
    }
    quint64 sequence = 0;
    QHash<QWidget *, quint64> last;
};

// What a click can change on a shape: where it is and how it is filled.
struct ShapeState
{
    QRect geometry;
    TColor color;
    Qt::BrushStyle style;
    bool operator==(const ShapeState &) const = default;
};

std::vector<Shape *> shapesOf(const Form *window)
{
    std::vector<Shape *> shapes;
    for (QGraphicsItem *item : window->view()->scene()->items(Qt::AscendingOrder))
        if (auto *s = qobject_cast<Shape *>(item->toGraphicsObject()))
            shapes.push_back(s);
    return shapes;
}

std::vector<std::pair<Shape *, ShapeState>> snapshot(const Form *window)
{
    std::vector<std::pair<Shape *, ShapeState>> states;
    for (Shape *s : shapesOf(window))
        states.push_back({s, {s->geometry(), s->brushColor(), s->brushStyle()}});
    return states;
}

// The predictions on the covers while the outputs are predicted: a press on a cover changes one.
std::vector<int> predictions(const Form *window)
{
    std::vector<int> p;
    if (const auto *w = qobject_cast<const CircuitWindow *>(window); w && w->exercise())
        for (int led : w->exercise()->coveredLeds())
            p.push_back(w->exercise()->prediction(led));
    return p;
}

std::vector<Shape *> changedSince(const std::vector<std::pair<Shape *, ShapeState>> &before)
{
    std::vector<Shape *> changed;
    for (const auto &[s, state] : before)
        if (!(ShapeState{s->geometry(), s->brushColor(), s->brushStyle()} == state))
            changed.push_back(s);
    return changed;
}

void clickAt(Form *window, Part *target)
{
    // To the window's QWindow, as the window system would deliver it, so the hit test and the
    // program's own handlers (Application::notify, the view, the scene, the part, its signal)
    // all run as for a real click.
    static quint64 timestamp = 0;
    QWindow *handle = window->windowHandle();
    const QWidget *viewport = window->view()->viewport();
    const QPoint inView = window->view()->mapFromScene(target->mapToScene(target->boundingRect().center()));
    const QPointF pos = viewport->mapTo(window, inView);
    const QPointF global = handle->mapToGlobal(pos);
    QMouseEvent press(QEvent::MouseButtonPress, pos, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    press.setTimestamp(++timestamp);
    QCoreApplication::sendEvent(handle, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    release.setTimestamp(++timestamp);
    QCoreApplication::sendEvent(handle, &release);
    // Far apart in time, so that two clicks never make a double click.
    timestamp += 1000;
    QCoreApplication::processEvents();
}

// Runs the event loop until `done` holds or the time runs out; false on a timeout.
bool settle(const std::function<bool()> &done, int timeoutMs = 10000)
{
    const long long end = nowNs() + timeoutMs * 1000000LL;
    while (!done()) {
        if (nowNs() > end)
            return false;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

struct ClickResult
{
    std::vector<double> ms;
    int targets = 0;
    int unchanged = 0;   // clicks that changed no shape (there should be none)
    int unrepainted = 0; // clicks after which a changed shape was not repainted in time
};

// The click targets of a window: every transparent switch target, and every LED whose click
// changes something (the multiplexer's data LEDs). The probing click is undone by a second.
std::vector<Part *> clickTargets(Form *window)
{
    std::vector<Part *> targets;
    for (QGraphicsItem *item : window->view()->scene()->items(Qt::AscendingOrder))
        if (auto *p = qobject_cast<Picture *>(item->toGraphicsObject()))
            if (p->property("role").toString() == QLatin1String("target") && p->isVisible())
                targets.push_back(p);
    for (Shape *s : shapesOf(window)) {
        if (s->property("role").toString() != QLatin1String("led"))
            continue;
        const auto before = snapshot(window);
        const std::vector<int> predicted = predictions(window);
        clickAt(window, s);
        if (!changedSince(before).empty() || predictions(window) != predicted) {
            targets.push_back(s);
            clickAt(window, s);
        }
    }
    return targets;
}

ClickResult measureClicks(Form *window, PaintLog &log, int clicks)
{
    ClickResult result;
    const std::vector<Part *> targets = clickTargets(window);
    QWidget *viewport = window->view()->viewport();
    result.targets = int(targets.size());
    if (targets.empty())
        return result;
    settle([] { return true; });
    result.ms.reserve(size_t(clicks));
    for (int i = 0; i < clicks; ++i) {
        Part *target = targets[size_t(i) % targets.size()];
        const auto before = snapshot(window);
        const std::vector<int> predicted = predictions(window);
        const quint64 mark = log.sequence;

        const long long t0 = nowNs();
        clickAt(window, target);
        const std::vector<Shape *> changed = changedSince(before);
        // The parts are painted when the view that shows them is.
        auto repainted = [&] { return log.last.value(viewport) > mark; };
        int rounds = 0;
        while (!repainted() && ++rounds < 10000) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        const long long t1 = nowNs();

        if (changed.empty() && predictions(window) == predicted)
            ++result.unchanged;
        if (!repainted())
            ++result.unrepainted;
        result.ms.push_back(double(t1 - t0) / 1e6);
    }
    return result;
}

// With the propagation stepped: a toggle whose run takes steps, then each step forward to the
// end and back to t = 0 again, as "Next step" and "Previous step" do.
ClickResult measureSteps(CircuitWindow *window, PaintLog &log, int steps)
{
    ClickResult result;
    PropagationView *p = window->propagationView();
    p->setOn(true);
    const std::vector<Part *> targets = clickTargets(window);
    result.targets = int(targets.size());
    // A toggle that takes steps; one that changes no gate's output is undone.
    for (Part *target : targets) {
        clickAt(window, target);
        if (p->run() && p->run()->settled >= 1)
            break;
        clickAt(window, target);
    }
    if (!p->run() || p->run()->settled < 1)
        return result;
    QWidget *viewport = window->view()->viewport();
    settle([] { return true; });
    bool forward = true;
    for (int i = 0; i < steps; ++i) {
        if (p->step() == p->run()->settled)
            forward = false;
        else if (p->step() == 0)
            forward = true;
        const int before = p->step();
        const quint64 mark = log.sequence;
        const long long t0 = nowNs();
        (forward ? p->stepAction() : p->backAction())->trigger();
        auto repainted = [&] { return log.last.value(viewport) > mark; };
        int rounds = 0;
        while (!repainted() && ++rounds < 10000) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        const long long t1 = nowNs();
        if (p->step() == before)
            ++result.unchanged;
        if (!repainted())
            ++result.unrepainted;
        result.ms.push_back(double(t1 - t0) / 1e6);
    }
    p->setOn(false);
    return result;
}

// What one propagation costs to compute: every toggle from every input state, a few times over.
std::vector<double> propagationTimes(CircuitWindow *window)
{
    const propagation::Circuit &c = *window->propagationView()->circuit();
    const size_t inputs = c.inputLines.size();
    std::vector<double> us;
    for (int round = 0; round < 5; ++round)
        for (unsigned s = 0; s < (1u << inputs); ++s) {
            netlist::InputLevels levels(inputs);
            for (size_t i = 0; i < inputs; ++i)
                levels[i] = (s >> i) & 1u;
            for (size_t i = 0; i < inputs; ++i) {
                const long long t0 = nowNs();
                const propagation::Run run = propagation::propagate(c, levels, int(i), PropagationView::delays());
                const long long t1 = nowNs();
                if (run.events.empty())
                    return {};
                us.push_back(double(t1 - t0) / 1e3);
            }
        }
    return us;
}

// How long a user takes at least to read the selector before clicking "Show".
constexpr int kReadingMs = 500;

int runWindows(int argc, char **argv, int clicks, int showings, bool atOnce, bool signalsOn, bool traceOn,
               const QByteArray &exercise, bool propagationOn)
{
    // As the program starts.
    returnLargeBlocksWhenFreed();
    Application app(argc, argv);
    PaintLog log;
    app.installEventFilter(&log);

    loadApplicationIcon();
    WindowSet windows;
    if (!windows.complete() || !fKelvo) {
        std::printf("error the window set could not be created\n");
        return 1;
    }
    // Both items on from the start, as a user who wants them has them in every window.
    ViewSettings::instance().setLevelsShown(signalsOn || traceOn);
    ViewSettings::instance().setRowMarked(signalsOn);
    ViewSettings::instance().setTraced(traceOn);
    fKelvo->show();
    if (!settle([&] { return log.last.contains(fKelvo); })) {
        std::printf("error the selector was never painted\n");
        return 1;
    }
    if (!atOnce) {
        const long long readUntil = nowNs() + kReadingMs * 1000000LL;
        settle([&] { return nowNs() >= readUntil; });
    }
    std::printf("peak-rss-selector-kib %lld\n", peakResidentKiB());

    int failures = 0;
    auto *show = fKelvo->component<QPushButton>("btShow");
    for (const WindowEntry &entry : windowEntries()) {
        if (entry.circuit < 0 || !entry.instance())
            continue;
        Form *window = entry.instance();
        const QByteArray name = window->metaObject()->className();
        std::printf("widgets %s %lld\n", name.constData(), qlonglong(window->findChildren<QWidget *>().size()) + 1);
        // The encoders would warn about most input patterns; their Settings turn that off.
        if (auto *quiet = window->findChild<QAction *>(QStringLiteral("mSettingsNoWarnings")))
            if (!quiet->isChecked())
                quiet->trigger();

        // Choosing the circuit reads its block diagram; that is the selector's work, not Show's.
        fKelvo->component<QRadioButton>(("rbCircuit" + QByteArray::number(entry.circuit)).constData())
            ->setChecked(true);
        settle([] { return true; });

        std::vector<double> showMs;
        ClickResult clicked;
        std::vector<double> computed;
        for (int s = 0; s < showings; ++s) {
            std::optional<long long> painted;
            const quint64 mark = log.sequence;
            // The first paint of the drawing makes the frame; the timer's call runs once the
            // whole frame is painted and flushed.
            QWidget *drawing = window->view()->viewport();
            QTimer poll;
            poll.setInterval(0);
            QObject::connect(&poll, &QTimer::timeout, [&] {
                if (painted || log.last.value(drawing) <= mark)
                    return;
                poll.stop();
                painted = nowNs();
                if (s == 0) {
                    if (auto *w = qobject_cast<CircuitWindow *>(window); w && !exercise.isEmpty()) {
                        Exercise *e = w->makeExercise();
                        e->start(exercise == "fault" ? Exercise::Fault : Exercise::Predict);
                        e->setFaultNumber(417);
                    }
                    auto *circuitWindow = qobject_cast<CircuitWindow *>(window);
                    if (propagationOn && circuitWindow) {
                        clicked = measureSteps(circuitWindow, log, clicks);
                        computed = propagationTimes(circuitWindow);
                    } else {
                        clicked = measureClicks(window, log, clicks);
                    }
                }
                window->close();
            });
            QTimer guard;
            guard.setSingleShot(true);
            QObject::connect(&guard, &QTimer::timeout, window, [window] { window->close(); });
            guard.start(30000);

            const long long t0 = nowNs();
            poll.start();
            show->click(); // returns when the window is closed again
            if (!painted) {
                std::printf("error %s was never painted\n", name.constData());
                ++failures;
                break;
            }
            showMs.push_back(double(*painted - t0) / 1e6);
            settle([] { return true; });
        }
        if (showMs.empty())
            continue;
        std::vector<double> later(showMs.begin() + 1, showMs.end());
        std::printf("show %s first-ms %.3f median-later-ms %.3f title %s\n", name.constData(), showMs[0],
                    later.empty() ? showMs[0] : median(later), window->windowTitle().toUtf8().constData());
        std::printf("%s %s median-ms %.4f p99-ms %.4f max-ms %.4f clicks %zu targets %d unchanged %d unrepainted %d\n",
                    propagationOn ? "step" : "click", name.constData(), median(clicked.ms),
                    percentile(clicked.ms, 0.99),
                    clicked.ms.empty() ? NAN : *std::max_element(clicked.ms.begin(), clicked.ms.end()),
                    clicked.ms.size(), clicked.targets, clicked.unchanged, clicked.unrepainted);
        if (clicked.ms.empty() || clicked.unchanged || clicked.unrepainted)
            ++failures;
        if (propagationOn)
            std::printf("propagate %s median-us %.3f max-us %.3f runs %zu\n", name.constData(),
                        computed.empty() ? NAN : median(computed),
                        computed.empty() ? NAN : *std::max_element(computed.begin(), computed.end()), computed.size());
        std::printf("peak-rss-after %s %lld\n", name.constData(), peakResidentKiB());
    }
    std::printf("peak-rss-all-kib %lld\n", peakResidentKiB());
    std::fflush(stdout);
    return failures ? 1 : 0;
}

int runList(int argc, char **argv)
{
    Application app(argc, argv);
    WindowSet windows;
    for (const WindowEntry &entry : windowEntries())
        if (entry.circuit >= 0 && entry.instance())
            std::printf("%s\n", entry.instance()->metaObject()->className());
    return windows.complete() ? 0 : 1;
}

// ---------------------------------------------------------------------------------------------
// The driver: runs the programs as separate processes and writes the table.

struct Options
{
    int runs = 21;
    int clicks = 1000;
    int showings = 11;
    QString output;
    bool quick = false;
    bool atOnce = false;      // --windows: "Show" clicked as soon as the selector is up
    bool signalsOn = false;   // --windows: both signal items on
    bool traceOn = false;     // --windows: signal levels and the trace on
    bool propagation = false; // --windows: the propagation stepped in place of clicks
    QByteArray exercise;      // --windows: the exercise each window runs while it is clicked
};

QString platformName(const QString &platform)
{
    return platform == QLatin1String("xcb") ? QStringLiteral("Xvfb") : platform;
}

// Starts `program` on `platform` and returns its output; `started` is the clock just before.
std::optional<QByteArray> runChild(const QString &program, const QStringList &args, const QString &platform,
                                   long long *started = nullptr, int timeoutMs = 60000)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    p.setProcessEnvironment(env);
    // The program reads ./img, as when it is started from the repository folder.
    p.setWorkingDirectory(QStringLiteral(KELVARO_SOURCE_DIR));
    p.setProcessChannelMode(QProcess::SeparateChannels);
    const long long t0 = nowNs();
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        p.waitForFinished(1000);
        std::fprintf(stderr, "%s on %s did not finish: %s\n", qPrintable(program), qPrintable(platform),
                     p.readAllStandardError().constData());
        return std::nullopt;
    }
    if (started)
        *started = t0;
    // Passed on, except what every run says: the offscreen platform can neither raise a window
    // nor pass its size limits on, and xvfb-run sets no runtime folder.
    for (const QByteArray &line : p.readAllStandardError().split('\n'))
        if (!line.trimmed().isEmpty() && line != "This plugin does not support raise()"
            && line != "This plugin does not support propagateSizeHints()"
            && !line.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set"))
            std::fprintf(stderr, "%s\n", line.constData());
    return p.readAllStandardOutput();
}

// The value after `key` on the output line that starts with it.
std::optional<double> field(const QByteArray &output, const QByteArray &lineKey, const QByteArray &key = {})
{
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.isEmpty() || (words[0] != lineKey && (words.size() < 2 || words[0] + ' ' + words[1] != lineKey)))
            continue;
        const qsizetype skip = lineKey.count(' ') + 1;
        if (key.isEmpty())
            return words.value(skip).toDouble();
        for (qsizetype i = skip; i + 1 < words.size(); ++i)
            if (words[i] == key)
                return words[i + 1].toDouble();
    }
    return std::nullopt;
}

struct Row
{
    QString measure, where, program, bare, ratio, bound;
    std::optional<bool> met; // empty: not measured
    bool bounded = true;     // false: a figure shown for information, with no bound of its own
};

QString ms(double v)
{
    return std::isnan(v) ? QStringLiteral("n/a") : QString::number(v, 'f', v < 10 ? 2 : 1) + QStringLiteral(" ms");
}
QString mib(double kib) { return QString::number(kib / 1024.0, 'f', 1) + QStringLiteral(" MiB"); }
QString times(double r) { return QString::number(r, 'f', 2) + QStringLiteral("×"); }

int runDriver(int argc, char **argv, const Options &o)
{
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const QString bare = QStringLiteral(KELVARO_BARE_PATH);
    const QString kelvaro = QStringLiteral(KELVARO_FIRSTFRAME_PATH);
    std::vector<Row> rows;
    int failures = 0;

    QStringList platforms;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        platforms << QStringLiteral("xcb");
    else
        std::fprintf(stderr, "No X display: run under xvfb-run for the Xvfb rows.\n");
    platforms << QStringLiteral("offscreen");

    for (const QString &platform : {QStringLiteral("xcb"), QStringLiteral("offscreen")}) {
        const QString where = platformName(platform);
        if (!platforms.contains(platform)) {
            rows.push_back({QStringLiteral("Start-up to first frame"), where, QStringLiteral("n/a"),
                            QStringLiteral("n/a"), QStringLiteral("n/a"), QStringLiteral("≤ 1.4× bare"), std::nullopt});
            rows.push_back({QStringLiteral("Peak resident memory"), where, QStringLiteral("n/a"), QStringLiteral("n/a"),
                            QStringLiteral("n/a"), QStringLiteral("≤ 1.4× bare"), std::nullopt});
            ++failures;
            continue;
        }

        // Start-up: both programs in turn, in alternating order, after one run each to warm
        // the file cache.
        std::vector<double> bareMs, appMs, bareRss;
        for (int run = -1; run < o.runs; ++run) {
            for (int k = 0; k < 2; ++k) {
                const bool isBare = (run + k) % 2 == 0;
                long long t0 = 0;
                const auto out = isBare ? runChild(bare, {QStringLiteral("--exit-after-first-frame")}, platform, &t0)
                                        : runChild(kelvaro, {}, platform, &t0);
                const auto frame = out ? field(*out, "first-frame-ns") : std::nullopt;
                if (!frame) {
                    ++failures;
                    continue;
                }
                if (run < 0)
                    continue;
                (isBare ? bareMs : appMs).push_back((*frame - double(t0)) / 1e6);
                if (isBare)
                    if (const auto rss = field(*out, "peak-rss-kib"))
                        bareRss.push_back(*rss);
            }
        }
        const double a = median(appMs), b = median(bareMs);
        rows.push_back({QStringLiteral("Start-up to first frame, median of %1").arg(appMs.size()), where, ms(a), ms(b),
                        times(a / b), QStringLiteral("≤ 1.4× bare"),
                        std::isnan(a / b) ? std::nullopt : std::optional<bool>(a / b <= 1.4)});
        // "Show" bounds: a real display does more per frame than the offscreen platform.
        const bool xvfb = platform == QLatin1String("xcb");
        const double showBound = xvfb ? 30 : 20, atOnceBound = xvfb ? 45 : 30;

        // The rows of one --windows run; `with` names what was on, for the runs with the signal items.
        // A traced click evaluates the circuit once and flips only the inputs of the cone: its
        // bounds are tighter than a plain click's.
        auto addRows = [&](const QByteArray &out, const QString &with, double medianBound = 1, double p99Bound = 3) {
            for (const QByteArray &line : out.split('\n')) {
                const QList<QByteArray> words = line.simplified().split(' ');
                if (words.value(0) == "error") {
                    std::fprintf(stderr, "%s: %s\n", qPrintable(where), line.constData());
                    ++failures;
                }
                if (words.value(0) == "show") {
                    const QByteArray name = words.value(1);
                    const double first = field(line, "show " + name, "first-ms").value_or(NAN);
                    const double later = field(line, "show " + name, "median-later-ms").value_or(NAN);
                    rows.push_back(
                        {QStringLiteral("\"Show\" to first frame (first showing; median of later ones)") + with,
                         QStringLiteral("%1, %2").arg(QString::fromLatin1(name), where),
                         QStringLiteral("%1 (%2)").arg(ms(first), ms(later)), QString(), QString(),
                         QStringLiteral("≤ %1 ms").arg(showBound), first <= showBound && later <= showBound});
                }
                if (words.value(0) == "widgets" && with.isEmpty()) {
                    const QByteArray name = words.value(1);
                    const int count = int(field(line, "widgets " + name).value_or(-1));
                    rows.push_back({QStringLiteral("QWidgets in the window"),
                                    QStringLiteral("%1, %2").arg(QString::fromLatin1(name), where),
                                    QString::number(count), QString(), QString(), QStringLiteral("< 20"),
                                    count >= 0 && count < 20});
                }
                if (words.value(0) == "propagate") {
                    const QByteArray name = words.value(1);
                    const double med = field(line, "propagate " + name, "median-us").value_or(NAN);
                    const double max = field(line, "propagate " + name, "max-us").value_or(NAN);
                    const int n = int(field(line, "propagate " + name, "runs").value_or(0));
                    rows.push_back({QStringLiteral("A propagation computed, median of %1 (the longest)").arg(n),
                                    QStringLiteral("%1, %2").arg(QString::fromLatin1(name), where),
                                    QStringLiteral("%1 µs (%2 µs)").arg(med, 0, 'f', 2).arg(max, 0, 'f', 1), QString(),
                                    QString(), QStringLiteral("≤ 100 µs"),
                                    std::isnan(med) ? std::nullopt : std::optional<bool>(med <= 100)});
                }
                if (words.value(0) == "click" || words.value(0) == "step") {
                    const QByteArray name = words.value(1);
                    const QByteArray key = words.value(0) + ' ' + name;
                    const QString measure = words.value(0) == "step" ? QStringLiteral("Step") : QStringLiteral("Click");
                    const double med = field(line, key, "median-ms").value_or(NAN);
                    const double p99 = field(line, key, "p99-ms").value_or(NAN);
                    const int n = int(field(line, key, "clicks").value_or(0));
                    const int targets = int(field(line, key, "targets").value_or(0));
                    const QString w = QStringLiteral("%1, %2").arg(QString::fromLatin1(name), where);
                    rows.push_back(
                        {QStringLiteral("%1 to repainted, median of %2 on %3 targets").arg(measure).arg(n).arg(targets)
                             + with,
                         w, ms(med), QString(), QString(), QStringLiteral("≤ %1 ms").arg(medianBound),
                         std::isnan(med) ? std::nullopt : std::optional<bool>(med <= medianBound)});
                    rows.push_back({QStringLiteral("%1 to repainted, 99th percentile of %2").arg(measure).arg(n) + with,
                                    w, ms(p99), QString(), QString(), QStringLiteral("≤ %1 ms").arg(p99Bound),
                                    std::isnan(p99) ? std::nullopt : std::optional<bool>(p99 <= p99Bound)});
                }
            }
        };

        // Show, click and memory, in one process of the program's own window set.
        const auto out = runChild(self,
                                  {QStringLiteral("--windows"), QStringLiteral("--clicks"), QString::number(o.clicks),
                                   QStringLiteral("--showings"), QString::number(o.showings)},
                                  platform, nullptr, 300000);
        if (!out) {
            ++failures;
        } else {
            addRows(*out, QString());
            // "Show" clicked as soon as the selector is up: what a user meets at worst.
            if (const auto cold =
                    runChild(self,
                             {QStringLiteral("--windows"), QStringLiteral("--at-once"), QStringLiteral("--clicks"),
                              QStringLiteral("1"), QStringLiteral("--showings"), QStringLiteral("1")},
                             platform, nullptr, 300000)) {
                for (const QByteArray &line : cold->split('\n')) {
                    const QList<QByteArray> words = line.simplified().split(' ');
                    if (words.value(0) != "show")
                        continue;
                    const QByteArray name = words.value(1);
                    const double first = field(line, "show " + name, "first-ms").value_or(NAN);
                    rows.push_back({QStringLiteral("\"Show\" to first frame, clicked at once after start-up"),
                                    QStringLiteral("%1, %2").arg(QString::fromLatin1(name), where), ms(first),
                                    QString(), QString(), QStringLiteral("≤ %1 ms").arg(atOnceBound),
                                    std::isnan(first) ? std::nullopt : std::optional<bool>(first <= atOnceBound)});
                }
            } else {
                ++failures;
            }
            // The same with signal levels on the wires and the present row marked, and with
            // signal levels on and the first output traced.
            for (const auto &[option, with] : {std::pair{"--signals", ", signal levels and present row on"},
                                               std::pair{"--trace", ", signal levels and trace on"}}) {
                if (const auto on =
                        runChild(self,
                                 {QStringLiteral("--windows"), QString::fromLatin1(option), QStringLiteral("--clicks"),
                                  QString::number(o.clicks), QStringLiteral("--showings"), QString::number(o.showings)},
                                 platform, nullptr, 300000))
                    addRows(*on, QString::fromUtf8(with), option == std::string_view("--trace") ? 0.5 : 1,
                            option == std::string_view("--trace") ? 2 : 3);
                else
                    ++failures;
            }
            // The propagation stepped with Next step and Previous step, and what it costs to compute.
            if (const auto stepped =
                    runChild(self,
                             {QStringLiteral("--windows"), QStringLiteral("--propagation"), QStringLiteral("--clicks"),
                              QString::number(o.clicks), QStringLiteral("--showings"), QStringLiteral("1")},
                             platform, nullptr, 300000)) {
                QByteArray stepsOnly;
                for (const QByteArray &line : stepped->split('\n'))
                    if (line.startsWith("step ") || line.startsWith("propagate ") || line.startsWith("error"))
                        stepsOnly += line + '\n';
                addRows(stepsOnly, QStringLiteral(", the propagation stepped"));
            } else {
                ++failures;
            }
            // While an exercise runs: the outputs covered for a prediction, or a fault shown with
            // the levels on the wires (a press on a cover counts as a change).
            for (const auto &[exercise, with] :
                 {std::pair{QStringLiteral("predict"), QStringLiteral(", predicting the outputs")},
                  std::pair{QStringLiteral("fault"), QStringLiteral(", a fault shown with signal levels on")}}) {
                QStringList args = {
                    QStringLiteral("--windows"), QStringLiteral("--exercise"), exercise,
                    QStringLiteral("--clicks"),  QString::number(o.clicks),    QStringLiteral("--showings"),
                    QStringLiteral("1")};
                if (exercise == QLatin1String("fault"))
                    args << QStringLiteral("--signals");
                if (const auto run = runChild(self, args, platform, nullptr, 300000)) {
                    // Only the clicks: "Show" ran before the exercise started.
                    QByteArray clicksOnly;
                    for (const QByteArray &line : run->split('\n'))
                        if (line.startsWith("click ") || line.startsWith("error"))
                            clicksOnly += line + '\n';
                    addRows(clicksOnly, with);
                } else {
                    ++failures;
                }
            }
            const double rss = field(*out, "peak-rss-all-kib").value_or(NAN);
            const double bareKiB = median(bareRss);
            rows.push_back({QStringLiteral("Peak resident memory, every circuit window shown once"), where, mib(rss),
                            mib(bareKiB), times(rss / bareKiB), QStringLiteral("≤ 1.4× bare"),
                            std::isnan(rss / bareKiB) ? std::nullopt : std::optional<bool>(rss / bareKiB <= 1.4)});
        }
    }

    // The table, as Markdown, so the same text is the terminal's and the document's.
    QString cpu;
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    if (cpuinfo.open(QIODevice::ReadOnly))
        for (const QByteArray &line : cpuinfo.readAll().split('\n'))
            if (line.startsWith("model name")) {
                cpu = QString::fromUtf8(line.mid(line.indexOf(':') + 1).trimmed());
                break;
            }
    QString text;
    text += QStringLiteral("# Performance\n\n");
    text +=
        QStringLiteral(
            "Made by `make bench` (`xvfb-run -a -s \"-screen 0 1600x1000x24\" build-bench/bench/kelvaro_bench --output docs/performance.md`, a Release build)%1 on %2.\n\n")
            .arg(o.quick ? QStringLiteral(" in quick mode") : QString(),
                 QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm 'UTC'")));
    text += QStringLiteral("- Machine: %1 logical cores (%2), %3\n")
                .arg(QThread::idealThreadCount())
                .arg(cpu, QSysInfo::prettyProductName());
    text += QStringLiteral("- Qt %1 (run time), built against Qt %2\n")
                .arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR));
    text += QStringLiteral(
        "- The bare window: one QMainWindow with one QLabel, at the selector's size (bench/bare.cpp)\n\n");
    text += QStringLiteral("| Measure | Where | Kelvaro | Bare window | Ratio | Bound | Bound met |\n");
    text += QStringLiteral("|---|---|---|---|---|---|---|\n");
    int unmet = 0, bounds = 0;
    for (const Row &r : rows) {
        const QString met = !r.bounded ? QStringLiteral("–")
                            : !r.met   ? QStringLiteral("not measured")
                            : *r.met   ? QStringLiteral("met")
                                       : QStringLiteral("NOT met");
        bounds += r.bounded;
        if (r.bounded && (!r.met || !*r.met))
            ++unmet;
        text += QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 |\n")
                    .arg(r.measure, r.where, r.program, r.bare.isEmpty() ? QStringLiteral("–") : r.bare,
                         r.ratio.isEmpty() ? QStringLiteral("–") : r.ratio, r.bound, met);
    }
    text += QStringLiteral("\n%1 of %2 bounds met.\n").arg(bounds - unmet).arg(bounds);
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);

    if (!o.output.isEmpty()) {
        QString document = text;
        // Notes kept by hand below the generated table survive a new run.
        QFile old(o.output);
        if (old.open(QIODevice::ReadOnly)) {
            const QString previous = QString::fromUtf8(old.readAll());
            const qsizetype notes = previous.indexOf(QStringLiteral("\n## Notes"));
            if (notes >= 0)
                document += previous.mid(notes);
            old.close();
        }
        QFile file(o.output);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "Cannot write %s\n", qPrintable(o.output));
            return 1;
        }
        file.write(document.toUtf8());
    }
    return failures ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    Options o;
    enum { Driver, Windows, List } mode = Driver;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        auto next = [&] { return i + 1 < argc ? QByteArray(argv[++i]) : QByteArray(); };
        if (a == "--windows")
            mode = Windows;
        else if (a == "--list")
            mode = List;
        else if (a == "--quick") {
            o.quick = true;
            o.runs = 3;
            o.clicks = 100;
            o.showings = 3;
        } else if (a == "--runs")
            o.runs = std::max(1, next().toInt());
        else if (a == "--clicks")
            o.clicks = std::max(1, next().toInt());
        else if (a == "--showings")
            o.showings = std::max(1, next().toInt());
        else if (a == "--at-once")
            o.atOnce = true;
        else if (a == "--signals")
            o.signalsOn = true;
        else if (a == "--trace")
            o.traceOn = true;
        else if (a == "--propagation")
            o.propagation = true;
        else if (a == "--exercise")
            o.exercise = next();
        else if (a == "--output")
            o.output = QString::fromLocal8Bit(next());
        else {
            std::fprintf(stderr, "Unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    switch (mode) {
    case Windows:
        return runWindows(argc, argv, o.clicks, o.showings, o.atOnce, o.signalsOn, o.traceOn, o.exercise,
                          o.propagation);
    case List: return runList(argc, argv);
    case Driver: break;
    }
    return runDriver(argc, argv, o);
}
