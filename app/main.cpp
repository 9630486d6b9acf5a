#include "app/kelvo.h"
#include "app/windowset.h"
#include "platform/errorreport.h"
#include <QFontDatabase>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

// For the start-up benchmark (bench/): once the selector's first frame is painted and flushed,
// print the monotonic clock and end. The queued call runs after the frame's paint and flush.
static void exitAfterFirstFrame(QWidget *window)
{
    struct FirstPaint : QObject {
        using QObject::QObject;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, qApp, [] {
                    timespec t{};
                    clock_gettime(CLOCK_MONOTONIC, &t);
                    std::printf("first-frame-ns %lld\n", t.tv_sec * 1000000000LL + t.tv_nsec);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            }
            return false;
        }
    };
    window->installEventFilter(new FirstPaint(window));
}

int main(int argc, char **argv)
{
    Application app(argc, argv);
    // Reading the system's font configuration is the largest single piece of start-up. It runs
    // beside the building of the windows, which needs no font until the selector is shown; the
    // font database is safe to use from any thread, and whatever asks for a font meanwhile waits.
    const std::jthread fonts([] { QFontDatabase::families(); });
    loadApplicationIcon();

    WindowSet windows;
    // The user ended the program from an error report during start-up, or there is no selector.
    if (!windows.complete() || !fKelvo)
        return 1;

    if (qEnvironmentVariableIsSet("KELVARO_BENCH_EXIT_AFTER_FIRST_FRAME"))
        exitAfterFirstFrame(fKelvo);
    windows.prepareAfterFirstFrame(fKelvo);
    fKelvo->show();
    return app.exec();
}
