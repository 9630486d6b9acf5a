// The floor the program is measured against: a bare Qt window, one QMainWindow with one QLabel.
// With --exit-after-first-frame it prints the monotonic clock and its peak resident memory once
// its first frame is painted and flushed, and ends.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <ctime>

static long long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

class FirstPaint : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so it runs once the rest of the frame is painted and flushed.
            QTimer::singleShot(0, qApp, [] {
                timespec t{};
                clock_gettime(CLOCK_MONOTONIC, &t);
                std::printf("first-frame-ns %lld\npeak-rss-kib %lld\n",
                            t.tv_sec * 1000000000LL + t.tv_nsec, peakResidentKiB());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setCentralWidget(new QLabel(QStringLiteral("A bare Qt window."), &window));
    // The size of the selector, so both programs paint and flush as many pixels.
    window.resize(1024, 505);
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--exit-after-first-frame") == 0)
            window.installEventFilter(new FirstPaint(&window));
    window.show();
    return app.exec();
}
