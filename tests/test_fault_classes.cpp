// SPDX-License-Identifier: GPL-3.0-or-later
// The faults a student can tell apart: each window's candidates grouped as a plain reference
// groups them (two faults alike when no input makes any LED differ), the count of classes of
// each window, the lines the issue found graded apart though they look the same, and how a
// fault number is read and a new one drawn.
#include "common/exercise.h"
#include "common/faultclasses.h"
#include "support/windowdrive.h"
#include <QRandomGenerator>
#include <QtTest>
#include <set>

namespace {

// The reference: faults a and b look alike when, for every input pattern, every LED's line has
// the same level with either in. Asked of each pair, one pattern at a time.
bool lookAlike(const netlist::Netlist &n, netlist::Stuck a, netlist::Stuck b)
{
    const size_t k = n.inputs.size();
    for (size_t p = 0; p < (size_t(1) << k); ++p) {
        netlist::InputLevels in;
        for (size_t i = 0; i < k; ++i)
            in.push_back((p >> i) & 1);
        const netlist::Levels la = netlist::evaluate(n, in, a), lb = netlist::evaluate(n, in, b);
        for (int node : n.ledNodes)
            if (la.of(n, node) != lb.of(n, node))
                return false;
    }
    return true;
}

QString named(Exercise *e, netlist::Stuck s) { return e->netName(s.net) + u'@' + QString::number(int(s.level)); }

} // namespace

class TestFaultClasses : public QObject
{
    Q_OBJECT

private slots:
    // Each window's classes against the reference, pairwise; `alike` are faults that must share
    // a class, `apart` faults that must not.
    void classes_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("alike");
        QTest::addColumn<QStringList>("apart");
        QTest::newRow("4-2") << Window::Enc42 << 10 << QStringList{} << QStringList{};
        QTest::newRow("8-3") << Window::Enc83 << 20 << QStringList{} << QStringList{};
        // The case: the AND behind Ŷ₂ and Ŷ₂ itself give A₀ = Y₃ for all 16 inputs.
        QTest::newRow("pri") << Window::Enc42p << 16
                             << QStringList{QStringLiteral("(Ŷ₂ • Y₁)@0"), QStringLiteral("Ŷ₂@0")} << QStringList{};
        QTest::newRow("dec") << Window::Dec24 << 18 << QStringList{} << QStringList{};
        // The data LED I₁ shows its line, so a stuck I₁ is seen there, where a stuck AND is not.
        QTest::newRow("4x1") << Window::Mult41 << 26 << QStringList{}
                             << QStringList{QStringLiteral("I₁@0"), QStringLiteral("Y₁@0")};
        QTest::newRow("1x4") << Window::Demult14 << 18 << QStringList{} << QStringList{};
    }
    void classes()
    {
        QFETCH(Window, window);
        QFETCH(int, count);
        QFETCH(QStringList, alike);
        QFETCH(QStringList, apart);
        auto w = makeWindow(window);
        Exercise *e = w->makeExercise();
        const netlist::Netlist &n = w->netlist();
        const std::vector<netlist::Stuck> &candidates = e->candidates();
        const std::vector<faults::FaultClass> classes = faults::faultClasses(n, candidates);

        std::map<QString, size_t> classOf;
        for (size_t c = 0; c < classes.size(); ++c) {
            for (const netlist::Stuck &s : classes[c].members) {
                QVERIFY2(!classOf.contains(named(e, s)), qPrintable(named(e, s)));
                classOf[named(e, s)] = c;
            }
        }
        QCOMPARE(classOf.size(), candidates.size());
        for (size_t i = 0; i < candidates.size(); ++i)
            for (size_t j = i + 1; j < candidates.size(); ++j) {
                const bool same = classOf[named(e, candidates[i])] == classOf[named(e, candidates[j])];
                QVERIFY2(same == lookAlike(n, candidates[i], candidates[j]),
                         qPrintable(named(e, candidates[i]) + u' ' + named(e, candidates[j])));
            }
        // Numbered in the order of their first members, which keep the candidates' order.
        for (size_t c = 1; c < classes.size(); ++c) {
            auto first = [&](size_t k) {
                return std::find_if(candidates.begin(), candidates.end(), [&](const netlist::Stuck &s) {
                    return s.net == classes[k].members.front().net && s.level == classes[k].members.front().level;
                });
            };
            QVERIFY(first(c - 1) < first(c));
        }
        QCOMPARE(int(classes.size()), count);
        if (!alike.isEmpty())
            QCOMPARE(classOf.at(alike[0]), classOf.at(alike[1]));
        if (!apart.isEmpty())
            QVERIFY(classOf.at(apart[0]) != classOf.at(apart[1]));
    }

    // A number is read as typed, or refused with the window's range; nothing is coerced.
    void readFaultNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("number"); // 0: refused
        QTest::newRow("first") << "1" << 14 << 1;
        QTest::newRow("last, blanks") << " 14 " << 14 << 14;
        QTest::newRow("beyond") << "1000" << 14 << 0;
        QTest::newRow("one beyond") << "15" << 14 << 0;
        QTest::newRow("negative") << "-5" << 14 << 0;
        QTest::newRow("zero") << "0" << 14 << 0;
        QTest::newRow("not a number") << "3a" << 14 << 0;
        QTest::newRow("empty") << "" << 14 << 0;
    }
    void readFaultNumber()
    {
        QFETCH(QString, typed);
        QFETCH(int, count);
        QFETCH(int, number);
        QString refusal;
        const std::optional<int> read = faults::readFaultNumber(typed, count, &refusal);
        QCOMPARE(read.value_or(0), number);
        if (number == 0)
            QCOMPARE(refusal, QStringLiteral("There is no fault %1: this window's faults are numbered 1 to %2.")
                                  .arg(typed.trimmed())
                                  .arg(count));
    }

    // A new fault is any of the others, each drawn in time; with one class, that one.
    void newFaultNumber()
    {
        QRandomGenerator random(40);
        for (int current : {0, 1, 5, 7}) {
            std::set<int> drawn;
            for (int i = 0; i < 400; ++i) {
                const int n = faults::newFaultNumber(7, current, random);
                QVERIFY(n >= 1 && n <= 7 && n != current);
                drawn.insert(n);
            }
            QCOMPARE(int(drawn.size()), current >= 1 ? 6 : 7);
        }
        QCOMPARE(faults::newFaultNumber(1, 1, random), 1);
    }
};

QTEST_MAIN(TestFaultClasses)
#include "test_fault_classes.moc"
