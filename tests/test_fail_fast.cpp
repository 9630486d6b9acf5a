// SPDX-License-Identifier: GPL-3.0-or-later
// A test that meets what it did not expect fails at once and says what: a dialog nobody closes
// (a block diagram missing, a warning), a window without the data a test keeps for it. Each case
// runs this program again as a child that meets the fault, and reads how and how soon it failed.
#include "app/kelvo.h"
#include "app/windowset.h"
#include "platform/message.h"
#include "support/dialogs.h"
#include "support/perwindow.h"
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestFailFast : public QObject
{
    Q_OBJECT
    static QByteArray child() { return qgetenv("KELVARO_FAIL_FAST_CHILD"); }

private slots:
    void fails_data()
    {
        QTest::addColumn<QString>("child");
        QTest::addColumn<QString>("said");
        QTest::newRow("a warning nobody closes") << "warning"
                                                 << "\"Encoder issue\" Two switches closed";
        QTest::newRow("a missing block diagram") << "picture"
                                                 << "encoder_4to2.jpg";
        QTest::newRow("a window without its entry") << "entry"
                                                    << "the window fDemult14 has no entry in tests/test_fail_fast.cpp";
    }

    void fails()
    {
        if (!child().isEmpty())
            QSKIP("the parent's case");
        QFETCH(QString, child);
        QFETCH(QString, said);
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KELVARO_FAIL_FAST_CHILD"), child);
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer clock;
        clock.start();
        run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("meet")});
        QVERIFY(run.waitForFinished(60000));
        const QString out = QString::fromUtf8(run.readAll());
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() != 0, qPrintable(out));
        QVERIFY2(out.contains(said), qPrintable(out));
        // Well before any test's timeout: the guard's grace and the start-up.
        QVERIFY2(clock.elapsed() < kUnexpectedDialogMs + 8000, qPrintable(QString::number(clock.elapsed())));
    }

    // The child's side: meets the fault and carries on as a test would.
    void meet()
    {
        if (child().isEmpty())
            QSKIP("run as a child by fails()");
        if (child() == "warning") {
            messageDlg(QStringLiteral("Encoder issue"), QStringLiteral("Two switches closed"), MessageKind::Warning);
        } else if (child() == "picture") {
            QTemporaryDir empty;
            QVERIFY(QDir(empty.path()).mkpath(QStringLiteral("img")));
            QVERIFY(QDir::setCurrent(empty.path()));
            DiagramFolders().clear();
            QApplication::setQuitOnLastWindowClosed(false);
            WindowSet windows;
        } else if (child() == "entry") {
            // The six windows' data of a test, one left out.
            const std::map<QString, int> kData = {
                {"fEnc42", 1}, {"fEnc83", 2}, {"fEnc42p", 3}, {"fDec24", 4}, {"fMult41", 5}};
            for (const CircuitEntry &c : circuitTable())
                if (!perWindow(kData, c.window.name, "tests/test_fail_fast.cpp"))
                    return;
        }
    }
};

QTEST_MAIN(TestFailFast)
#include "test_fail_fast.moc"
