// SPDX-License-Identifier: GPL-3.0-or-later
// The program's last words when it cannot go on: a display that cannot be opened is one line
// on stderr naming it, with exit code 1 rather than an abort; an exception that reaches
// std::terminate is named, type and message, before the program ends.
#include "app/program.h"
#include "support/childoutput.h"
#include <QCoreApplication>
#include <QProcess>
#include <QtTest>
#include <cstring>
#include <new>

class TestLastWords : public QObject
{
    Q_OBJECT

private slots:
    void displayThatCannotBeOpened()
    {
#ifdef _WIN32
        QSKIP("Windows has no X display to fail to open");
#endif
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":77"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kelvaro"), QStringList());
        QVERIFY(program.waitForFinished(20000));
        const QByteArray said = program.readAllStandardError();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(said, QByteArray("kelvaro: cannot open the display \":77\".\n"));
    }

    // Thrown from the program's own start-up, before its event loop runs.
    void exceptionThatNothingCatches()
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--throw-bad-alloc")});
        QVERIFY(child.waitForFinished(20000));
        const QByteArray said = child.readAllStandardError();
#ifdef _WIN32
        // abort() on Windows ends the process with exit code 3, which is no crash to Windows.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 3);
#else
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
#endif
        QVERIFY2(said.contains("kelvaro: ended by an error that nothing caught: std::bad_alloc: std::bad_alloc\n"),
                 said.constData());
        QVERIFY2(!said.contains("terminate called"), said.constData());
    }
};

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--throw-bad-alloc") == 0) {
        useBinaryOutput();
        int programArgc = 1;
        return runProgram(programArgc, argv, [](QWidget *) { throw std::bad_alloc(); });
    }
    QCoreApplication app(argc, argv);
    TestLastWords test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_last_words.moc"
