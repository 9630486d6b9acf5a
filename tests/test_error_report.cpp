// SPDX-License-Identifier: GPL-3.0-or-later
// The error report: whatever a handler raises comes up in the error dialog; carrying on keeps
// the event loop and the windows working, ending the program makes every event loop return.
#include "app/kelvo.h"
#include "app/windowset.h"
#include "circuits/encoder_4to2.h"
#include "platform/errorreport.h"
#include "platform/picture.h"
#include "platform/shape.h"
#include "platform/statictext.h"
#include "support/parts.h"
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

struct Report
{
    QString text;
    QStringList buttons; // object names
};

// Answers every error report that opens while it lives, with the button named `answer`.
class ReportAnswerer
{
public:
    explicit ReportAnswerer(const char *answer) : m_answer(answer)
    {
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    const std::vector<Report> &reports() const { return m_reports; }
    void setAnswer(const char *answer) { m_answer = answer; }

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->objectName() != QLatin1String("errorReport"))
            return;
        Report r{box->property("messageText").toString(), {}};
        for (QAbstractButton *b : box->buttons())
            r.buttons << b->objectName();
        m_reports.push_back(r);
        if (auto *button = box->findChild<QPushButton *>(QString::fromLatin1(m_answer)))
            button->click();
        else
            box->reject();
    }

    const char *m_answer;
    QTimer m_timer;
    std::vector<Report> m_reports;
};

// A widget whose own event handler raises: the error leaves through the event loop, with
// nothing of the program's own to catch it on the way.
class RaisingWidget : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        ++presses;
        throw std::runtime_error("The press went wrong.");
    }
};

// Runs the application's event loop with `script` queued in it; returns exec()'s result, or
// -99 when the loop had to be stopped from outside.
int runEventLoop(const std::function<void()> &script, int guardMs = 10000)
{
    QTimer::singleShot(0, script);
    bool guarded = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        guarded = true;
        QCoreApplication::exit(-99);
    });
    guard.start(guardMs);
    const int result = QApplication::exec();
    return guarded ? -99 : result;
}

void writeWhitePicture(const QString &path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QVERIFY(image.save(path, "JPG"));
}

void spoil(const QString &path)
{
    QFile::remove(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("no picture in here");
}

} // namespace

class TestErrorReport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_previousDir;

    static void clickRadio(int circuit)
    {
        auto *rb = fKelvo->component<QRadioButton>(QByteArray("rbCircuit" + QByteArray::number(circuit)).constData());
        QTest::mouseClick(rb, Qt::LeftButton, {}, QPoint(12, rb->height() / 2));
    }
    static QString details() { return fKelvo->component<StaticText>("stDetails")->caption(); }

private slots:
    void initTestCase()
    {
        QVERIFY(qobject_cast<Application *>(QCoreApplication::instance()));
        QVERIFY(m_dir.isValid());
        m_previousDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        QVERIFY(QDir().mkdir(QStringLiteral("img")));
        DiagramFolders().clear();
        for (const char *name : DiagramNames)
            if (*name)
                writeWhitePicture(QStringLiteral("img/%1.jpg").arg(QLatin1String(name)), QSize(200, 100));
    }

    void cleanupTestCase() { QDir::setCurrent(m_previousDir); }

    void raisedWhileHandlingAnEvent_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::newRow("handler connected through reported()") << "reported"
                                                              << "The handler went wrong.";
        QTest::newRow("not an std::exception") << "unknown"
                                               << "An unknown error occurred.";
    }

    // The report shows the error's own text with both choices; carrying on, the loop goes on
    // and the next event, even the same one again, is handled.
    void raisedWhileHandlingAnEvent()
    {
        QFETCH(QString, how);
        QFETCH(QString, text);
        QWidget window;
        window.resize(300, 100);
        auto *failing = new QPushButton(QStringLiteral("fail"), &window);
        auto *working = new QPushButton(QStringLiteral("work"), &window);
        working->move(100, 0);
        int worked = 0, failed = 0;
        if (how == "reported")
            connect(failing, &QPushButton::clicked, &window, reported([&] {
                        ++failed;
                        throw std::runtime_error("The handler went wrong.");
                    }));
        else if (how == "unknown")
            connect(failing, &QPushButton::clicked, &window, reported([&] {
                        ++failed;
                        throw 42;
                    }));
        connect(working, &QPushButton::clicked, &window, reported([&] { ++worked; }));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto fail = [&] { QTest::mouseClick(failing, Qt::LeftButton); };
        ReportAnswerer answerer("carryOn");
        const int result = runEventLoop([&] {
            fail();
            QTest::mouseClick(working, Qt::LeftButton);
            fail();
            QTest::mouseClick(working, Qt::LeftButton);
            QCoreApplication::exit(0);
        });
        QCOMPARE(result, 0);
        QCOMPARE(answerer.reports().size(), size_t(2));
        for (const Report &r : answerer.reports()) {
            QCOMPARE(r.text, text);
            QCOMPARE(r.buttons.size(), 2);
            QVERIFY(r.buttons.contains(QStringLiteral("carryOn")));
            QVERIFY(r.buttons.contains(QStringLiteral("endProgram")));
        }
        QCOMPARE(worked, 2);
        QCOMPARE(failed, 2);
        QVERIFY(window.isVisible());
    }

    // The program itself: a block diagram spoiled while it runs is reported when it is chosen,
    // and after carrying on the selector and the circuit windows work as before.
    void carryingOnInTheProgram()
    {
        std::unique_ptr<WindowSet> windows;
        {
            ReportAnswerer none("carryOn");
            windows = std::make_unique<WindowSet>();
            QCOMPARE(none.reports().size(), size_t(0));
        }
        QVERIFY(windows->complete());
        QVERIFY(fKelvo && fEnc42);
        fKelvo->show();
        QVERIFY(QTest::qWaitForWindowExposed(fKelvo));
        const QString path = QStringLiteral("img/encoder_4to2.jpg");
        spoil(path);

        ReportAnswerer answerer("carryOn");
        bool circuitWindowOpened = false, ledLit = false;
        QString textAfterReport;
        const int result = runEventLoop([&] {
            clickRadio(1);
            clickRadio(0); // reported
            textAfterReport = details();
            // Show opens the circuit chosen in spite of the failure, and the window works.
            QTimer::singleShot(0, fEnc42, [&] {
                circuitWindowOpened = fEnc42->isVisible();
                clickPart(fEnc42, "imSwitch1");
                // A warning about two High inputs follows; the report answerer leaves it alone.
                ledLit = fEnc42->component<Shape>("shLedY1")->brushStyle() == Qt::SolidPattern;
                fEnc42->component<QPushButton>("btClose")->click();
            });
            QTimer warningCloser;
            connect(&warningCloser, &QTimer::timeout, [] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (box && box->isVisible() && box->objectName() != QLatin1String("errorReport"))
                    box->button(QMessageBox::Ok)->click();
            });
            warningCloser.start(2);
            fKelvo->component<QPushButton>("btShow")->click();
            warningCloser.stop();
            fKelvo->component<QAction>("mFileExit")->trigger();
        });
        QCOMPARE(result, 0);
        QCOMPARE(answerer.reports().size(), size_t(1));
        QVERIFY2(answerer.reports()[0].text.contains(QDir::toNativeSeparators(QStringLiteral("./") + path)),
                 qPrintable(answerer.reports()[0].text));
        QVERIFY(textAfterReport.contains(QStringLiteral("Y\u2083, Y\u2082, Y\u2081, Y\u2080")));
        QCOMPARE(fKelvo->circuit(), 0);
        QVERIFY(circuitWindowOpened);
        QVERIFY(ledLit);
        QVERIFY(!fEnc42->isVisible());
        QVERIFY(!fKelvo->isVisible());
        writeWhitePicture(path, QSize(200, 100));
    }

    // Runs after the others: the choice to end the program stays in force for the process. Ending from
    // the report makes the running event loop return, also from inside a modal circuit window,
    // and leaves the windows to be destroyed in order.
    void endingTheProgram()
    {
        std::unique_ptr<WindowSet> windows = std::make_unique<WindowSet>();
        QVERIFY(windows->complete());
        fKelvo->show();
        QVERIFY(QTest::qWaitForWindowExposed(fKelvo));
        ReportAnswerer answerer("endProgram");

        // From the selector: a real handler whose picture can't be read.
        spoil(QStringLiteral("img/decoder_2to4.jpg"));
        bool after = false;
        int result = runEventLoop([&] {
            clickRadio(3);
            after = true; // the handler returns; the loop ends when control reaches it
        });
        QCOMPARE(result, 1);
        QVERIFY(after);
        QCOMPARE(answerer.reports().size(), size_t(1));
        auto *app = qobject_cast<Application *>(QCoreApplication::instance());
        QVERIFY(app->endRequested());

        // From inside the modal 4-to-2 window, two event loops deep.
        connect(fEnc42->component<Picture>("imSwitch2"), &Picture::clicked, fEnc42,
                reported([] { throw std::logic_error("A switch came loose."); }));
        bool showReturned = false;
        result = runEventLoop([&] {
            QTimer::singleShot(0, fEnc42, [] {
                // No warning: the raised error comes first and ends everything.
                fEnc42->component<QAction>("mSettingsNoWarnings")->trigger();
                clickPart(fEnc42, "imSwitch2");
            });
            fKelvo->component<QPushButton>("btShow")->click();
            showReturned = true;
        });
        QCOMPARE(result, 1);
        QVERIFY(showReturned);
        QCOMPARE(answerer.reports().size(), size_t(2));
        QCOMPARE(answerer.reports()[1].text, QStringLiteral("A switch came loose."));
        QVERIFY(!fEnc42->isShownModally());

        windows.reset();
        QVERIFY(!fKelvo);
        QVERIFY(!fEnc42);
    }

    // An error that unwinds through Qt's own event handling, from code that is not the
    // program's: it is reported with no way to carry on, and the program ends.
    void raisedThroughQtEndsTheProgram()
    {
        QWidget window;
        window.resize(300, 100);
        auto *raising = new RaisingWidget;
        raising->setParent(&window);
        raising->setGeometry(200, 0, 50, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ReportAnswerer answerer("carryOn");
        const int result = runEventLoop([&] { QTest::mouseClick(raising, Qt::LeftButton); });
        QCOMPARE(result, 1);
        QCOMPARE(raising->presses, 1);
        QCOMPARE(answerer.reports().size(), size_t(1));
        QCOMPARE(answerer.reports()[0].text, QStringLiteral("The press went wrong."));
        QCOMPARE(answerer.reports()[0].buttons, QStringList{QStringLiteral("endProgram")});
        QVERIFY(qobject_cast<Application *>(QCoreApplication::instance())->endRequested());
    }
};

// In a sanitizer build: unwind allocation stacks fully, through Qt's frames that have no frame
// pointers, so that the leak suppressions for what Qt leaves behind a raised error can name the
// Qt functions exactly. The other tests keep the faster default.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer runtime looks this name up.
extern "C" const char *__asan_default_options() { return "fast_unwind_on_malloc=0"; }

int main(int argc, char **argv)
{
    Application app(argc, argv);
    TestErrorReport test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_error_report.moc"
