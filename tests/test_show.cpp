// SPDX-License-Identifier: GPL-3.0-or-later
// "Show" opens the chosen circuit's window modally: the selector takes no input meanwhile,
// Close and the close box return to it, and the next "Show" shows the same window again.
#include "app/kelvo.h"
#include "app/windowset.h"
#include "circuits/encoder_4to2.h"
#include "circuits/encoder_8to3.h"
#include "support/windowdrive.h"
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <map>
#include <memory>

class TestShow : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowSet> m_windows;

    // Clicks "Show" and runs `whileOpen` once the modal window is up; returns that window.
    QWidget *show(int circuit, const std::function<void(QWidget *)> &whileOpen)
    {
        fKelvo->component<QRadioButton>(("rbCircuit" + QByteArray::number(circuit)).constData())->setChecked(true);
        QWidget *seen = nullptr;
        QTimer::singleShot(0, [&] {
            seen = QApplication::activeModalWidget();
            if (seen)
                whileOpen(seen);
            // Whatever opened is closed, so that no fault can hang the test.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w != fKelvo && w->isVisible())
                    w->close();
        });
        QTest::mouseClick(fKelvo->component<QPushButton>("btShow"), Qt::LeftButton);
        return seen;
    }

private slots:
    void initTestCase()
    {
        m_windows = std::make_unique<WindowSet>();
        QVERIFY(m_windows->complete());
        fKelvo->show();
        QVERIFY(QTest::qWaitForWindowExposed(fKelvo));
    }

    void cleanupTestCase() { m_windows.reset(); }

    void showOpensTheCircuitsWindow_data()
    {
        QTest::addColumn<int>("circuit");
        QTest::addColumn<QString>("caption");
        // Every circuit of the table, with the caption its window must have: the words of its
        // button. The six's captions as designed pin that reading.
        static const std::map<QString, QString> kPinned = {
            {"fEnc42", "4-to-2 Encoder"}, {"fEnc83", "8-to-3 Encoder"},   {"fEnc42p", "4-to-2 Priority Encoder"},
            {"fDec24", "2-to-4 Decoder"}, {"fMult41", "4x1 Multiplexer"}, {"fDemult14", "1x4 Demultiplexer"},
        };
        for (int c = 0; c < kCircuitCount; ++c) {
            const char *name = circuitTable()[size_t(c)].window.name;
            const auto pinned = kPinned.find(QString::fromLatin1(name));
            if (pinned != kPinned.end())
                QCOMPARE(windowCaption(c), pinned->second);
            QTest::newRow(name) << c << windowCaption(c);
        }
    }

    void showOpensTheCircuitsWindow()
    {
        QFETCH(int, circuit);
        QFETCH(QString, caption);
        Form *expected = circuitWindow(circuit);
        QVERIFY(expected);

        bool selectorBlocked = false;
        int circuitMeanwhile = -1;
        QWidget *first = show(circuit, [&](QWidget *w) {
            QCOMPARE(w->windowTitle(), caption);
            QVERIFY(w->isVisible());
            // The selector is blocked: a click on another circuit's button, delivered as the
            // window system delivers it, changes nothing.
            const int other = circuit == 0 ? 3 : 0;
            QWidget *button = fKelvo->component<QRadioButton>(("rbCircuit" + QByteArray::number(other)).constData());
            QTest::mouseClick(fKelvo->windowHandle(), Qt::LeftButton, {},
                              button->mapTo(fKelvo, QPoint(8, button->height() / 2)));
            QApplication::processEvents();
            circuitMeanwhile = fKelvo->circuit();
            selectorBlocked = QApplication::activeModalWidget() == w;
            // "Close" returns to the selector.
            QTest::mouseClick(static_cast<Form *>(w)->component<QPushButton>("btClose"), Qt::LeftButton);
        });
        QCOMPARE(first, static_cast<QWidget *>(expected));
        QVERIFY(selectorBlocked);
        QCOMPARE(circuitMeanwhile, circuit);
        QVERIFY(!expected->isVisible());
        QCOMPARE(fKelvo->circuit(), circuit);

        // The close box does the same, and the next showing is the same object.
        QWidget *second = show(circuit, [](QWidget *w) { w->close(); });
        QCOMPARE(second, static_cast<QWidget *>(expected));
        QVERIFY(!expected->isVisible());
        QVERIFY(fKelvo->isVisible());
    }

    void showWithoutAWindowDoesNothing()
    {
        // A circuit that has no window yet: "Show" opens nothing and the selector stays.
        int missing = -1;
        for (int circuit = 5; circuit >= 0; --circuit)
            if (!circuitWindow(circuit))
                missing = circuit;
        if (missing < 0)
            QSKIP("every circuit has a window now");
        QWidget *seen = show(missing, [](QWidget *) {});
        QCOMPARE(seen, static_cast<QWidget *>(nullptr));
        QCOMPARE(fKelvo->circuit(), missing);
    }
};

QTEST_MAIN(TestShow)
#include "test_show.moc"
