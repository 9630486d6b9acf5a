// The program as it ships, built from the same library, except that once the selector's first
// frame is painted and flushed it prints the monotonic clock and ends: what the benchmark's
// start-up rows measure. The queued call runs after the frame's paint and flush.
#include "app/program.h"
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace {

class FirstPaint : public QObject
{
public:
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

} // namespace

int main(int argc, char **argv)
{
    return runProgram(argc, argv, [](QWidget *selector) { selector->installEventFilter(new FirstPaint(selector)); });
}
