// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the window set is made in order, an error while the selector is made is reported
// before the main window shows, and the user can end the program from that report.
#include "app/kelvo.h"
#include "app/windowset.h"
#include "platform/errorreport.h"
#include "platform/form.h"
#include "support/dialogs.h"
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

QStringList visibleWindows()
{
    QStringList names;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            names << QString::fromLatin1(w->metaObject()->className());
    return names;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir; // a current directory without img/
    QString m_previousDir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_previousDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        // Nothing beside the program either: circuit 0's picture can't be found anywhere.
        DiagramFolders().clear();
    }

    void cleanupTestCase() { QDir::setCurrent(m_previousDir); }

    void errorBeforeTheMainWindow()
    {
        std::unique_ptr<WindowSet> windows;
        bool selectorMade = false;
        QStringList shownMeanwhile;
        const auto dialogs = closingDialogs([&] { windows = std::make_unique<WindowSet>(); },
                                            [&](const SeenDialog &) {
                                                selectorMade = fKelvo != nullptr;
                                                shownMeanwhile = visibleWindows();
                                            });
        QCOMPARE(dialogs.size(), size_t(1));
        QCOMPARE(dialogs[0].title, QStringLiteral("Error"));
        QVERIFY2(dialogs[0].text.contains(QDir::toNativeSeparators("./img/encoder_4to2.jpg")),
                 qPrintable(dialogs[0].text));
        QVERIFY(selectorMade);
        QCOMPARE(shownMeanwhile, QStringList({"QMessageBox"}));

        // Carrying on: every window exists, none is shown yet, and the selector comes first.
        QVERIFY(windows->complete());
        const auto &entries = windowEntries();
        QVERIFY(!entries.empty());
        QCOMPARE(entries.front().instance(), static_cast<Form *>(fKelvo));
        for (const WindowEntry &entry : entries) {
            QVERIFY(entry.instance());
            QVERIFY(!entry.instance()->isVisible());
        }
        QCOMPARE(fKelvo->circuit(), 0);

        // What the program does next: the selector is the one window shown, and closing it
        // ends the event loop although the other windows still exist.
        fKelvo->show();
        QVERIFY(QTest::qWaitForWindowExposed(fKelvo));
        QCOMPARE(visibleWindows(), QStringList({"TfKelvo"}));
        QTimer::singleShot(0, fKelvo, [] { fKelvo->close(); });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        guard.start(5000);
        QCOMPARE(QApplication::exec(), 0);

        windows.reset();
        for (const WindowEntry &entry : entries)
            QVERIFY(!entry.instance());
    }

    // Each circuit window is one object that Show opens; circuits without one open nothing.
    void circuitWindowsByIndex()
    {
        std::unique_ptr<WindowSet> windows;
        closingDialogs([&] { windows = std::make_unique<WindowSet>(); }); // the missing picture again
        QVERIFY(windows->complete());
        for (int circuit = 0; circuit < kCircuitCount; ++circuit) {
            Form *expected = nullptr;
            for (const WindowEntry &entry : windowEntries())
                if (entry.circuit == circuit)
                    expected = entry.instance();
            QCOMPARE(circuitWindow(circuit), expected);
        }
        QCOMPARE(circuitWindow(-1), static_cast<Form *>(nullptr));
        QCOMPARE(circuitWindow(kCircuitCount), static_cast<Form *>(nullptr));
    }

    // Must run last: the choice to end stays in force for the process.
    void endingFromTheReport()
    {
        auto *app = qobject_cast<Application *>(QCoreApplication::instance());
        QVERIFY(app);
        QTimer timer;
        int reports = 0;
        connect(&timer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            ++reports;
            box->findChild<QPushButton *>(QStringLiteral("endProgram"))->click();
        });
        timer.start(5);
        std::unique_ptr<WindowSet> windows = std::make_unique<WindowSet>();
        timer.stop();
        QCOMPARE(reports, 1);
        QVERIFY(app->endRequested());
        QVERIFY(!windows->complete());
        // Start-up stopped at the selector: nothing after it was made, nothing is shown.
        const auto &entries = windowEntries();
        QVERIFY(entries.front().instance());
        for (size_t i = 1; i < entries.size(); ++i)
            QVERIFY(!entries[i].instance());
        QVERIFY(visibleWindows().isEmpty());
        windows.reset();
        QVERIFY(!fKelvo);
    }
};

int main(int argc, char **argv)
{
    Application app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_startup.moc"
