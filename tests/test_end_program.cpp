// SPDX-License-Identifier: GPL-3.0-or-later
// "End program" in the error report ends the program from every place the report can appear:
// no window opens after the choice, and none but the selector is open as the program ends. Each
// place runs in a process of its own (the choice stays in force for the process), which runs the
// real program over a folder whose picture is damaged, does what the user does, answers the
// report with "End program" and says what it saw.
#include "app/kelvo.h"
#include "app/program.h"
#include "platform/errorreport.h"
#include "platform/form.h"
#include "support/childoutput.h"
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

// ---- The child: the program itself, with a hand that answers the report.

QString g_place;
bool g_ended = false; // "End program" has been clicked
int g_reports = 0;
QStringList g_shownAfter;
QStringList g_openAtTheEnd; // besides the selector, which was open before the choice
bool g_selectorShown = false;

// A circuit window whose activation fails, for the report that Show raises.
class FailingWindow : public Form
{
public:
    FailingWindow() : Form(kProperties, {}) { setObjectName(QStringLiteral("failingWindow")); }

protected:
    void formActivate() override { throw std::runtime_error("The window cannot start."); }

private:
    static inline const FormProperties kProperties{"Failing", 10, 10, 200, 100};
};

FailingWindow *g_failing = nullptr;

// Records every window that is shown after the choice, and answers the report.
class Observer : public QObject
{
public:
    Observer()
    {
        m_timer.setInterval(2);
        connect(&m_timer, &QTimer::timeout, this, [] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->objectName() != QLatin1String("errorReport"))
                return;
            if (auto *end = box->findChild<QPushButton *>(QStringLiteral("endProgram"))) {
                ++g_reports;
                g_ended = true;
                end->click();
            }
        });
        m_timer.start();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (g_ended && event->type() == QEvent::Show && widget && widget->isWindow()
            && widget->objectName() != QLatin1String("errorReport"))
            g_shownAfter << widget->objectName();
        return false;
    }

private:
    QTimer m_timer;
};

void watchTheProgram()
{
    if (g_place.isEmpty())
        return;
    auto *observer = new Observer;
    observer->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(observer);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() != QLatin1String("fKelvo"))
                g_openAtTheEnd << w->objectName();
        delete g_failing; // while the application that it needs is there
        g_failing = nullptr;
    });
}
Q_COREAPP_STARTUP_FUNCTION(watchTheProgram)

QRadioButton *radio(int circuit)
{
    return fKelvo->component<QRadioButton>(QByteArray("rbCircuit" + QByteArray::number(circuit)).constData());
}

void act()
{
    // Arrow keys move among the radio buttons only in the active window, as for a user.
    fKelvo->activateWindow();
    if (!QTest::qWaitForWindowActive(fKelvo))
        std::fprintf(stderr, "The selector did not become active.\n");
    if (g_place == "radio by mouse") {
        QTest::mouseClick(radio(3), Qt::LeftButton, {}, QPoint(12, radio(3)->height() / 2));
    } else if (g_place == "radio by arrow key") {
        radio(2)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(radio(2), Qt::Key_Down); // to the 2-to-4 decoder, next in reading order
    } else if (g_place == "Enter on a radio button") {
        radio(3)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(radio(3), Qt::Key_Return);
    } else if (g_place == "Show") {
        g_failing = new FailingWindow;
        fKelvo->setCircuitWindows([](int) -> Form * { return g_failing; });
        fKelvo->component<QPushButton>("btShow")->click();
    }
}

int runChild(int argc, char **argv, const QString &folder)
{
    QDir::setCurrent(folder);
    DiagramFolders().clear();
    const char *damaged = g_place == "start-up" ? "img/encoder_4to2.jpg"
                          : g_place == "Show"   ? nullptr
                                                : "img/decoder_2to4.jpg";
    if (damaged) {
        QFile file(QString::fromLatin1(damaged));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write("not a picture") < 0)
            return 99;
    }
    const int code = runProgram(argc, argv, [](QWidget *) {
        g_selectorShown = true;
        QTimer::singleShot(0, [] { act(); });
        // The program must end by itself; this only stops a run that would not.
        QTimer::singleShot(10000, [] { QCoreApplication::exit(98); });
    });
    const auto names = [](const QStringList &list) {
        return (list.isEmpty() ? QStringLiteral("none") : list.join(u',')).toUtf8();
    };
    std::printf("reports: %d\nselector shown: %s\nshown after the choice: %s\n", g_reports,
                g_selectorShown ? "yes" : "no", names(g_shownAfter).constData());
    std::printf("open at the end: %s\n", names(g_openAtTheEnd).constData());
    return code;
}

// ---- The parent: one row per place.

void writeWhitePicture(const QString &path)
{
    QImage image(QSize(200, 100), QImage::Format_RGB32);
    image.fill(Qt::white);
    QVERIFY(image.save(path, "JPG"));
}

} // namespace

class TestEndProgram : public QObject
{
    Q_OBJECT

private slots:
    void endsFromEveryPlace_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("selectorShown");
        QTest::newRow("start-up") << "start-up" << false;
        QTest::newRow("radio button by mouse") << "radio by mouse" << true;
        QTest::newRow("radio button by arrow key") << "radio by arrow key" << true;
        QTest::newRow("Enter on a radio button") << "Enter on a radio button" << true;
        QTest::newRow("Show") << "Show" << true;
    }

    void endsFromEveryPlace()
    {
        QFETCH(QString, place);
        QFETCH(bool, selectorShown);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("img")));
        for (const char *name : DiagramNames)
            if (*name)
                writeWhitePicture(folder.filePath(QStringLiteral("img/%1.jpg").arg(QLatin1String(name))));

        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--place"), place, folder.path()});
        QVERIFY(child.waitForFinished(30000));
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 1, qPrintable(QStringLiteral("exit code %1\n").arg(child.exitCode()) + output
                                                   + QString::fromUtf8(child.readAllStandardError())));
        QVERIFY2(output.contains(QStringLiteral("reports: 1\n")), qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("selector shown: %1\n").arg(selectorShown ? "yes" : "no")),
                 qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("shown after the choice: none\n")), qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("open at the end: none\n")), qPrintable(output));
    }
};

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--place") == 0) {
        useBinaryOutput();
        g_place = QString::fromLocal8Bit(argv[2]);
        int childArgc = 1;
        return runChild(childArgc, argv, QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    TestEndProgram test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_end_program.moc"
