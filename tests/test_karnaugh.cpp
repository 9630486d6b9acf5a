// SPDX-License-Identifier: GPL-3.0-or-later
// The Karnaugh map's answers: every output of every window against a reference that searches
// every cube and every set of primes, the answers a student checks by hand, the window's own
// functions held against the minimal ones, the multiplexer's entered map against its drawn
// truth table, and the verdicts on loops a student draws.
#include "app/circuittable.h"
#include "common/circuitwindow.h"
#include "common/karnaugh.h"
#include "common/propagation.h"
#include <QtTest>
#include <memory>
#include <set>

using namespace karnaugh;

namespace {

// Builds a fresh window from the circuit table's row of that exact name and hands its ownership to
// the caller. An unknown name ends the run in qFatal, so the function needs no return after the
// loop.
std::unique_ptr<CircuitWindow> makeWindow(const char *name)
{
    for (const CircuitEntry &row : circuitTable())
        if (qstrcmp(row.window.name, name) == 0)
            return std::unique_ptr<CircuitWindow>(static_cast<CircuitWindow *>(row.window.make()));
    qFatal("No window named %s in the circuit table", name);
}

// The reference: every cube of the inputs, tried as it stands.
struct Reference
{
    std::vector<Implicant> primes;
    // Runs parallel to primes: essential[i] speaks of primes[i], so the two must grow together.
    std::vector<bool> essential;
    // Number of covers that tie for the fewest terms and, among those, the fewest literals. Zero
    // also serves as the sign that none has been found yet.
    int coverCount = 0;
    int coverTerms = 0;
};

// A cube is an implicant if no minterm it covers is 0; a don't-care is allowed. Whether it also
// covers a real 1 comes back through coversOne, which means something only when the result is
// true, since a 0 ends the scan early.
bool implicant(const Function &f, const Implicant &c, bool *coversOne)
{
    *coversOne = false;
    for (unsigned m = 0; m < f.values.size(); ++m) {
        if (!c.covers(m))
            continue;
        if (f.values[m] == Value::Zero)
            return false;
        *coversOne = *coversOne || f.values[m] == Value::One;
    }
    return true;
}

// Works by brute force so that it shares no method with solve(): it tries all 3^n cubes, keeps the
// primes, marks the essential ones, then tries sets of primes by size. The cost grows steeply with
// the number of inputs and primes, which the circuits' small functions can bear.
Reference reference(const Function &f)
{
    Reference r;
    const int n = f.size();
    unsigned cubes = 1;
    for (int i = 0; i < n; ++i)
        cubes *= 3;
    // The code is read as n digits in base 3, lowest first: 2 leaves the input free, 1 asks for
    // High, 0 for Low. With n = 2, code 5 is the digits 2 then 1: bit 0 is free and bit 1 must be
    // High, so care and value are both 0b10.
    for (unsigned code = 0; code < cubes; ++code) {
        // Each input is 0, 1 or free.
        Implicant c;
        unsigned rest = code;
        for (int i = 0; i < n; ++i, rest /= 3) {
            // A free input sets neither care nor value. The continue still runs the loop's rest /=
            // 3, so the next digit is read correctly.
            if (rest % 3 == 2)
                continue;
            c.care |= 1U << i;
            if (rest % 3 == 1)
                c.value |= 1U << i;
        }
        bool one = false;
        // A cube over don't-cares alone is dropped: it covers nothing that needs covering, and as
        // a prime it would spoil the comparison with solve().
        if (!implicant(f, c, &one) || !one)
            continue;
        // Prime: freeing any one of its inputs lets a 0 in.
        bool prime = true;
        // Freeing one input at a time is enough. Any larger implicant around c would contain one
        // of these widened cubes, and a part of an implicant is an implicant too.
        for (int i = 0; i < n && prime; ++i) {
            if (!(c.care & (1U << i)))
                continue;
            // The value bit is cleared along with the care bit, so a free input leaves no trace in
            // value. The widened cube still covers the 1 found above, so only the return value
            // matters here.
            const Implicant wider{c.value & ~(1U << i), c.care & ~(1U << i)};
            bool ignored = false;
            prime = !implicant(f, wider, &ignored);
        }
        if (prime)
            r.primes.push_back(c);
    }
    const std::vector<unsigned> ones = f.ones();
    for (const Implicant &p : r.primes) {
        // A prime is essential when some 1 is covered by it and by no other prime. Such a 1 leaves
        // no choice, so the prime is in every cover.
        bool essential = false;
        for (unsigned m : ones) {
            int count = 0;
            for (const Implicant &q : r.primes)
                count += q.covers(m) ? 1 : 0;
            essential = essential || (p.covers(m) && count == 1);
        }
        r.essential.push_back(essential);
    }
    // Every set of primes of growing size, until some cover every 1; of those the fewest literals.
    const size_t count = r.primes.size();
    // With no 1 to cover, the empty sum is the one minimal cover: one cover of zero terms. The
    // search below starts at one term and would miss it.
    if (ones.empty()) {
        r.coverCount = 1;
        return r;
    }
    // Sizes are tried in rising order and the search stops after the first size that yields a
    // cover, so fewer terms win over fewer literals.
    for (size_t k = 1; k <= count && r.coverCount == 0; ++k) {
        std::vector<bool> pick(count, false);
        // Starting with the chosen primes in front gives the greatest arrangement, and
        // prev_permutation steps down from there through each choice once. For 2 of 4 it goes
        // 1100, 1010, 1001, 0110, 0101, 0011 and then ends the loop.
        std::fill(pick.begin(), pick.begin() + qsizetype(k), true);
        // Larger than any literal sum that can occur here, so the first cover found replaces it.
        int bestLiterals = 1 << 20;
        do {
            bool all = true;
            for (unsigned m : ones) {
                bool covered = false;
                for (size_t p = 0; p < count; ++p)
                    covered = covered || (pick[p] && r.primes[p].covers(m));
                all = all && covered;
            }
            // In a do-while loop, continue jumps to the condition, so the next choice is still
            // made.
            if (!all)
                continue;
            int literals = 0;
            for (size_t p = 0; p < count; ++p)
                literals += pick[p] ? r.primes[p].literals() : 0;
            // A cheaper cover throws away the count of the dearer ones, and the test below then
            // counts it as the first of its price. Covers of 5, 4 and 4 literals give counts of 1,
            // 1 and 2.
            if (literals < bestLiterals) {
                bestLiterals = literals;
                r.coverCount = 0;
            }
            if (literals == bestLiterals)
                ++r.coverCount;
        } while (std::prev_permutation(pick.begin(), pick.end()));
        // Stays 0 while no set of this size covers all the 1s, and the loop then moves on to size
        // k + 1.
        r.coverTerms = r.coverCount ? int(k) : 0;
    }
    return r;
}

// Writes one cover of the answer as a sum. A cover holds indexes into a.primes, not the cubes
// themselves, so both must come from the same answer.
QString text(const Answer &a, const Function &f, size_t cover)
{
    std::vector<Implicant> terms;
    for (int p : a.covers.at(cover))
        terms.push_back(a.primes[size_t(p)]);
    return sumText(terms, f.inputs);
}

// The fixture of the loop verdicts: ones in the four corners (B̂·D̂), in the centre square
// (B·D) and at 4, which either of two primes covers.
//        CD 00  01  11  10
//   AB 00   1   0   0   1
//      01   1   1   1   0
//      11   0   1   1   0
//      10   1   0   0   1
Function loopFixture()
{
    // Values are indexed by minterm with A as the highest bit: 13 is 1101, the row AB = 11 and the
    // column CD = 01. Minterm 4 lies in Â·Ĉ·D̂ with 0 and in Â·B·Ĉ with 5, which gives the
    // function exactly two minimal covers.
    Function f{{"A", "B", "C", "D"}, "Q", std::vector<Value>(16, Value::Zero)};
    for (unsigned m : {0U, 2U, 8U, 10U, 5U, 7U, 13U, 15U, 4U})
        f.values[m] = Value::One;
    return f;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data is no
// test itself: it fills the rows with which the slot of the same name is run.
class TestKarnaugh : public QObject
{
    Q_OBJECT
private slots:
    void againstReference();
    void answers_data();
    void answers();
    void drawingChecked_data();
    void drawingChecked();
    void enteredMap();
    void layoutInGrayCode();
    void loops_data();
    void loops();
    void wholeCover_data();
    void wholeCover();
    void hazardsOfASum();
    void hazardsOfEveryWindow();
    void hazardsAsThePropagationFindsThem();
};

// Every output of every window, with its don't-cares and with them taken as 0.
void TestKarnaugh::againstReference()
{
    // Counts the comparisons made, so that the check at the end notices a window or an output that
    // was passed over.
    int outputs = 0;
    for (const CircuitEntry &row : circuitTable()) {
        auto w = std::unique_ptr<CircuitWindow>(static_cast<CircuitWindow *>(row.window.make()));
        const netlist::Netlist &n = w->netlist();
        const QStringList names = outputsOf(n);
        QVERIFY2(!names.isEmpty(), row.window.name);
        for (const QString &output : names) {
            const Function given = functionOf(n, output);
            // One value for each setting of the inputs: 2 to the power of their number.
            QVERIFY2(given.values.size() == size_t(1) << given.size(), qPrintable(output));
            // Both forms are checked and counted even where the function has no don't-cares.
            for (const Function &f : {given, dontCaresAsZero(given)}) {
                const QString where = QStringLiteral("%1 %2 (%3 don't-cares)")
                                          .arg(QLatin1String(row.window.name), output)
                                          .arg(f.dontCares().size());
                const Answer a = solve(f);
                const Reference r = reference(f);
                // Sets make the comparison independent of the order in which the two sides find
                // their primes. A cube is identified by care and value together, so solve() must
                // leave the value bits of free inputs at 0, as the reference does, or equal cubes
                // would look different.
                std::set<std::pair<unsigned, unsigned>> got, want, gotEssential, wantEssential;
                for (size_t p = 0; p < a.primes.size(); ++p) {
                    got.insert({a.primes[p].care, a.primes[p].value});
                    if (a.essential[p])
                        gotEssential.insert({a.primes[p].care, a.primes[p].value});
                }
                for (size_t p = 0; p < r.primes.size(); ++p) {
                    want.insert({r.primes[p].care, r.primes[p].value});
                    if (r.essential[p])
                        wantEssential.insert({r.primes[p].care, r.primes[p].value});
                }
                QVERIFY2(
                    got == want,
                    qPrintable(where
                               + QStringLiteral(": %1 primes, %2 in the reference").arg(got.size()).arg(want.size())));
                QVERIFY2(gotEssential == wantEssential, qPrintable(where));
                // Covers are compared by their number and, below, by their length. The primes they
                // draw on have already been matched.
                QVERIFY2(
                    int(a.covers.size()) == r.coverCount,
                    qPrintable(
                        where
                        + QStringLiteral(": %1 covers, %2 in the reference").arg(a.covers.size()).arg(r.coverCount)));
                for (const std::vector<int> &cover : a.covers)
                    QCOMPARE(int(cover.size()), r.coverTerms);
                qInfo("%s: %zu primes, %zu essential, %zu minimal covers of %d terms", qPrintable(where),
                      a.primes.size(), wantEssential.size(), a.covers.size(), r.coverTerms);
                ++outputs;
            }
        }
    }
    // The bracket adds up the outputs of the windows, 21 in all, and the factor 2 stands for the
    // two forms of each function, so 42 comparisons. A window or output added to the table must be
    // added here too.
    QCOMPARE(outputs, 2 * (2 + 3 + 3 + 4 + 5 + 4));
}

// The column sums lists the minimal sums in the order solve() returns them, as the test compares
// whole lists. The product is built from the first cover of the 0s.
void TestKarnaugh::answers_data()
{
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("asZero");
    QTest::addColumn<QStringList>("sums");
    QTest::addColumn<QString>("productOfSums");
    // clang-format off
    QTest::newRow("decoder Y2") << QByteArray("fDec24") << "Y2" << false
        << QStringList{"E·A₁·Â₀"} << "E·A₁·Â₀";
    // The 0s have Y₃ Low with either Y₂ High or Y₁ Low, so they are Ŷ₃·Y₂ + Ŷ₃·Ŷ₁. Turning each
    // term into a sum of its opposites gives the product.
    QTest::newRow("priority A0") << QByteArray("fEnc42p") << "A0" << false
        << QStringList{"Y₃ + Ŷ₂·Y₁"} << "(Y₃ + Ŷ₂)·(Y₃ + Y₁)";
    QTest::newRow("priority V") << QByteArray("fEnc42p") << "V" << false
        << QStringList{"Y₃ + Y₂ + Y₁ + Y₀"} << "(Y₃ + Y₂ + Y₁ + Y₀)";
    // The 1s are at 1000 and 0100. With the don't-cares at 0000 and 1100 they form one loop of
    // four, Ŷ₁·Ŷ₀, which beats the two terms Y₃ + Y₂.
    QTest::newRow("encoder A1, don't-cares") << QByteArray("fEnc42") << "A1" << false
        << QStringList{"Ŷ₁·Ŷ₀"} << "(Y₃ + Y₂)";
    // Without don't-cares the 1s at 1000 and 0100 differ in two inputs and cannot be joined, so
    // each stays a term of four literals.
    QTest::newRow("encoder A1, as 0") << QByteArray("fEnc42") << "A1" << true
        << QStringList{"Y₃·Ŷ₂·Ŷ₁·Ŷ₀ + Ŷ₃·Y₂·Ŷ₁·Ŷ₀"} << "Ŷ₁·Ŷ₀·(Ŷ₃ + Ŷ₂)·(Y₃ + Y₂)";
    // The 1s are at 128, 64, 32 and 16, where one of Y₇ to Y₄ is High alone. Their common part is
    // that the four lower lines are Low, which makes one term of four literals.
    QTest::newRow("8-to-3 A2") << QByteArray("fEnc83") << "A2" << false
        << QStringList{"Ŷ₃·Ŷ₂·Ŷ₁·Ŷ₀"} << "(Y₇ + Y₆ + Y₅ + Y₄)";
    QTest::newRow("demultiplexer Y1") << QByteArray("fDemult14") << "Y1" << false
        << QStringList{"Ŝ₁·S₀·I"} << "Ŝ₁·S₀·I";
    // clang-format on
}

// The answers a student works out by hand.
void TestKarnaugh::answers()
{
    QFETCH(QByteArray, window);
    QFETCH(QString, output);
    QFETCH(bool, asZero);
    QFETCH(QStringList, sums);
    QFETCH(QString, productOfSums);
    auto w = makeWindow(window.constData());
    Function f = functionOf(w->netlist(), output);
    if (asZero)
        f = dontCaresAsZero(f);
    const Answer a = solve(f);
    QStringList got;
    for (size_t c = 0; c < a.covers.size(); ++c)
        got << text(a, f, c);
    QCOMPARE(got, sums);
    // The product of sums comes from the minimal sum of the 0s: the complement is solved as a
    // function of its own, and productOfSumsText turns its terms into factors. The don't-cares
    // must remain free in the complement, or (Y₃ + Y₂) for the encoder's A1 could not come out.
    const Function zeros = complement(f);
    const Answer z = solve(zeros);
    std::vector<Implicant> zeroTerms;
    for (int p : z.covers.front())
        zeroTerms.push_back(z.primes[size_t(p)]);
    QCOMPARE(productOfSumsText(zeroTerms, f.inputs), productOfSums);
}

// The columns agrees and minimal are separate verdicts: a drawn function can match the map on all
// its 1s and 0s and still use more than a minimal sum needs.
void TestKarnaugh::drawingChecked_data()
{
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("asZero");
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<bool>("agrees");
    QTest::addColumn<bool>("minimal");
    // clang-format off
    QTest::newRow("priority A0") << QByteArray("fEnc42p") << "A0" << false << "Y₃ + Ŷ₂·Y₁" << true << true;
    QTest::newRow("decoder Y0") << QByteArray("fDec24") << "Y0" << false << "E·Â₁·Â₀" << true << true;
    // Y₃ + Y₂ is right wherever the map holds a 1 or a 0, but it takes two terms where Ŷ₁·Ŷ₀ takes
    // one.
    QTest::newRow("encoder A1") << QByteArray("fEnc42") << "A1" << false << "Y₃ + Y₂" << true << false;
    // At 1100 the drawn sum gives 1, and the don't-care there now counts as 0, so the two
    // disagree.
    QTest::newRow("encoder A1, as 0") << QByteArray("fEnc42") << "A1" << true << "Y₃ + Y₂" << false << false;
    QTest::newRow("multiplexer Y") << QByteArray("fMult41") << "Y" << false
        << "S₁·S₀·I₃ + S₁·Ŝ₀·I₂ + Ŝ₁·S₀·I₁ + Ŝ₁·Ŝ₀·I₀" << true << true;
    // clang-format on
}

// The window's own Boolean functions against the map.
void TestKarnaugh::drawingChecked()
{
    QFETCH(QByteArray, window);
    QFETCH(QString, output);
    QFETCH(bool, asZero);
    QFETCH(QString, drawn);
    QFETCH(bool, agrees);
    QFETCH(bool, minimal);
    auto w = makeWindow(window.constData());
    Function f = functionOf(w->netlist(), output);
    if (asZero)
        f = dontCaresAsZero(f);
    // The drawn function is parsed from the window's own caption, so this ties the text the
    // student reads to the netlist from which f is computed.
    const DrawingCheck check = checkDrawing(f, solve(f), parseFunctions(w->caption("stBoolean")));
    QVERIFY(check.found);
    QCOMPARE(check.drawn, drawn);
    QCOMPARE(check.agrees, agrees);
    QCOMPARE(check.minimal, minimal);
    // The list of differing minterms must be empty exactly when the verdict is agreement.
    QCOMPARE(check.differs.empty(), agrees);
}

// Each cell of the multiplexer's map of S₁S₀ holds the data line its row of the drawn truth
// table names.
void TestKarnaugh::enteredMap()
{
    auto w = makeWindow("fMult41");
    const netlist::Netlist &n = w->netlist();
    const Function f = functionOf(n, QStringLiteral("Y"));
    // The first two inputs become the map's axes, so the select lines must lead, S1 before S0, for
    // the cell index below to hold.
    QCOMPARE(f.inputs.mid(0, 2), (QStringList{"S1", "S0"}));
    // The qualifier is needed: inside this member function the plain name would find the test
    // slot, which hides the function of the namespace.
    const std::vector<EnteredCell> cells = karnaugh::enteredMap(f, 2);
    QCOMPARE(cells.size(), size_t(4));
    const netlist::TruthTable table = netlist::readTruthTable(n.drawing);
    QCOMPARE(table.rows.size(), size_t(4));
    for (const netlist::TruthTable::Row &row : table.rows) {
        QCOMPARE(row.cells.size(), size_t(3));
        // The first two columns of the row form the select code, the first counting 2: a row
        // starting with 1 and 0 is cell 2.
        const unsigned select =
            (row.cells.at(0) == QLatin1String("1") ? 2U : 0U) + (row.cells.at(1) == QLatin1String("1") ? 1U : 0U);
        QCOMPARE(cells[select].text, lineName(row.cells.at(2)));
    }
}

// Gray order is what makes cells that touch differ in one input, on which the reading of loops
// rests. With plain binary order, 01 and 10 would lie side by side and differ in two.
void TestKarnaugh::layoutInGrayCode()
{
    const Layout three = layout(3);
    QCOMPARE(three.rows(), 2);
    QCOMPARE(three.columns(), 4);
    QStringList codes;
    for (unsigned c : three.columnCodes)
        codes << codeText(c, three.columnInputs);
    QCOMPARE(codes, (QStringList{"00", "01", "11", "10"}));
    // Neighbours differ in one input, around the edges too.
    const Layout four = layout(4);
    // The right and the lower neighbour of each cell are enough, as the left and upper ones are
    // the same pairs seen from the other side. The remainder by 4 wraps the edge: in the top row
    // the last column is minterm 2 and the first is 0, one bit apart.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const unsigned m = four.minterm(r, c);
            // cell() must undo minterm(), row first.
            QCOMPARE(four.cell(m), std::make_pair(r, c));
            QCOMPARE(std::popcount(m ^ four.minterm(r, (c + 1) % 4)), 1);
            QCOMPARE(std::popcount(m ^ four.minterm((r + 1) % 4, c)), 1);
        }
}

// What term means depends on kind: for a good loop it is the loop's own product, for one that is
// not prime the larger prime it can grow to. For the other kinds it is empty and not compared.
void TestKarnaugh::loops_data()
{
    QTest::addColumn<std::vector<unsigned>>("cells");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("term");
    QTest::addColumn<bool>("essential");
    // clang-format off
    QTest::newRow("the four corners") << std::vector<unsigned>{0, 2, 8, 10} << int(LoopVerdict::Good) << "B̂·D̂" << true;
    QTest::newRow("the centre square") << std::vector<unsigned>{5, 7, 13, 15} << int(LoopVerdict::Good) << "B·D" << true;
    // Both cells have another prime: 0 lies in the four corners and 4 in the pair with 5. So the
    // loop is prime without being essential.
    QTest::newRow("a pair, not essential") << std::vector<unsigned>{0, 4} << int(LoopVerdict::Good) << "Â·Ĉ·D̂" << false;
    QTest::newRow("wrapping top to bottom") << std::vector<unsigned>{0, 8} << int(LoopVerdict::NotPrime) << "B̂·D̂" << false;
    QTest::newRow("wrapping left to right") << std::vector<unsigned>{0, 2} << int(LoopVerdict::NotPrime) << "B̂·D̂" << false;
    QTest::newRow("one cell") << std::vector<unsigned>{13} << int(LoopVerdict::NotPrime) << "B·D" << false;
    QTest::newRow("diagonal") << std::vector<unsigned>{0, 5} << int(LoopVerdict::NotRectangle) << "" << false;
    QTest::newRow("three cells") << std::vector<unsigned>{0, 4, 5} << int(LoopVerdict::NotRectangle) << "" << false;
    // Cell 12 is a 0, yet the expected verdict is about the shape: the rectangle is judged before
    // the values inside it.
    QTest::newRow("six cells") << std::vector<unsigned>{4, 5, 7, 12, 13, 15} << int(LoopVerdict::NotRectangle) << "" << false;
    QTest::newRow("a 0 inside") << std::vector<unsigned>{4, 12} << int(LoopVerdict::HoldsZero) << "" << false;
    QTest::newRow("only 0s") << std::vector<unsigned>{1, 3} << int(LoopVerdict::HoldsZero) << "" << false;
    // clang-format on
}

// One loop at a time, alone on the map.
void TestKarnaugh::loops()
{
    QFETCH(std::vector<unsigned>, cells);
    QFETCH(int, kind);
    QFETCH(QString, term);
    QFETCH(bool, essential);
    const Function f = loopFixture();
    // The braces wrap the one loop into a list of loops, the form checkLoops takes.
    const LoopsVerdict v = checkLoops(f, solve(f), {cells});
    QCOMPARE(v.loops.size(), size_t(1));
    const LoopVerdict &loop = v.loops.front();
    QCOMPARE(int(loop.kind), kind);
    if (kind == LoopVerdict::Good)
        QCOMPARE(productText(loop.cube, f.inputs), term);
    if (kind == LoopVerdict::NotPrime)
        QCOMPARE(productText(loop.grow.value(), f.inputs), term);
    if (kind == LoopVerdict::HoldsZero)
        QVERIFY(!loop.zeros.empty());
    QCOMPARE(loop.essential, essential);
    // Holds for all rows, since a minimal cover of the fixture takes three loops and only one is
    // drawn.
    QVERIFY(!v.minimal);
}

void TestKarnaugh::wholeCover_data()
{
    using Loops = std::vector<std::vector<unsigned>>;
    QTest::addColumn<Loops>("loops");
    QTest::addColumn<std::vector<int>>("kinds");
    QTest::addColumn<std::vector<unsigned>>("uncovered");
    QTest::addColumn<bool>("minimal");
    // The names follow the map: down is the upright pair 0 and 4 in the first column, across the
    // level pair 4 and 5 in the second row. Either one completes a minimal cover with corners and
    // centre.
    const std::vector<unsigned> corners{0, 2, 8, 10}, centre{5, 7, 13, 15}, down{0, 4}, across{4, 5};
    constexpr int good = LoopVerdict::Good;
    // clang-format off
    QTest::newRow("minimal") << Loops{corners, centre, down} << std::vector<int>{good, good, good}
        << std::vector<unsigned>{} << true;
    QTest::newRow("the other minimal") << Loops{centre, across, corners} << std::vector<int>{good, good, good}
        << std::vector<unsigned>{} << true;
    QTest::newRow("one 1 missing") << Loops{corners, centre} << std::vector<int>{good, good}
        << std::vector<unsigned>{4} << false;
    // Given the other three, down and across are each dispensable, as 0, 4 and 5 are covered
    // without either one. Only the later of them is expected to be called redundant.
    QTest::newRow("redundant") << Loops{corners, centre, down, across}
        << std::vector<int>{good, good, good, LoopVerdict::Redundant} << std::vector<unsigned>{} << false;
    QTest::newRow("twice the same") << Loops{corners, centre, down, corners}
        << std::vector<int>{good, good, good, LoopVerdict::Redundant} << std::vector<unsigned>{} << false;
    // The two pairs together cover the corners, so no 1 is left over, but each could grow to B̂·D̂
    // and four loops stand where three suffice.
    QTest::newRow("covers all, one not prime") << Loops{{0, 8}, {2, 10}, centre, down}
        << std::vector<int>{LoopVerdict::NotPrime, LoopVerdict::NotPrime, good, good} << std::vector<unsigned>{} << false;
    // The loop contains the 1 at 4, but the 0 at 12 makes it invalid, so 4 must still be reported
    // as uncovered.
    QTest::newRow("a wrong loop covers nothing") << Loops{corners, centre, {4, 12}}
        << std::vector<int>{good, good, LoopVerdict::HoldsZero} << std::vector<unsigned>{4} << false;
    // clang-format on
}

// The loops together: what each is, and of the whole whether it covers every 1 and is minimal.
void TestKarnaugh::wholeCover()
{
    using Loops = std::vector<std::vector<unsigned>>;
    QFETCH(Loops, loops);
    QFETCH(std::vector<int>, kinds);
    QFETCH(std::vector<unsigned>, uncovered);
    QFETCH(bool, minimal);
    const Function f = loopFixture();
    const Answer a = solve(f);
    QCOMPARE(a.covers.size(), size_t(2));
    const LoopsVerdict v = checkLoops(f, a, loops);
    std::vector<int> got;
    for (const LoopVerdict &loop : v.loops)
        got.push_back(loop.kind);
    QCOMPARE(got, kinds);
    QCOMPARE(v.uncovered, uncovered);
    QCOMPARE(v.minimal, minimal);
    // The number of terms to aim for comes from the function and not from the loops drawn, so it
    // is the same for all rows.
    QCOMPARE(v.minimalTerms, 3);
}

// A·B + Â·C: the 1s at 011 and 111 lie in different terms; B·C joins them.
void TestKarnaugh::hazardsOfASum()
{
    Function f{{"A", "B", "C"}, "Q", std::vector<Value>(8, Value::Zero)};
    // Each term is written as value, then care, with A as the highest bit: {0b001, 0b101} looks at
    // A and C and wants A Low and C High.
    const std::vector<Implicant> terms{{0b110, 0b110}, {0b001, 0b101}};
    for (unsigned m = 0; m < 8; ++m)
        f.values[m] = std::any_of(terms.begin(), terms.end(), [m](const Implicant &t) { return t.covers(m); })
                          ? Value::One
                          : Value::Zero;
    const std::vector<Hazard> hazards = staticHazards(f, terms);
    QCOMPARE(hazards.size(), size_t(1));
    // Input 0 is A. The pair runs from its Low side, 011, to its High side, 111, and first is the
    // term that covers the Low side. The other neighbouring 1s, 1 with 3 and 6 with 7, each share
    // a term.
    QCOMPARE(hazards[0].input, 0);
    QCOMPARE(hazards[0].from, 3U);
    QCOMPARE(hazards[0].to, 7U);
    QCOMPARE(productText(hazards[0].first, f.inputs), QStringLiteral("Â·C"));
    QCOMPARE(productText(hazards[0].second, f.inputs), QStringLiteral("A·B"));
    QCOMPARE(productText(hazards[0].consensus, f.inputs), QStringLiteral("B·C"));
    // With B·C added, one term stays High at both 3 and 7 while A changes, so no hazard is left.
    std::vector<Implicant> mended = terms;
    mended.push_back(hazards[0].consensus);
    QVERIFY(staticHazards(f, mended).empty());
}

// Of the drawn functions only the multiplexer's has static hazards: between each two selected
// lines whose select codes are neighbours.
void TestKarnaugh::hazardsOfEveryWindow()
{
    for (const CircuitEntry &row : circuitTable()) {
        auto w = std::unique_ptr<CircuitWindow>(static_cast<CircuitWindow *>(row.window.make()));
        const auto written = parseFunctions(w->caption("stBoolean"));
        for (const QString &output : outputsOf(w->netlist())) {
            const Function f = functionOf(w->netlist(), output);
            const DrawingCheck drawn = checkDrawing(f, solve(f), written);
            QStringList consensus;
            for (const Hazard &h : staticHazards(f, drawn.terms))
                consensus << productText(h.consensus, f.inputs);
            // Sorted so that the order in which hazards are found does not matter; the expected
            // list below is written in that same order.
            consensus.sort();
            const bool mux = qstrcmp(row.window.name, "fMult41") == 0 && output == QLatin1String("Y");
            // Each consensus keeps the select line that stays still and needs both data lines
            // High. I₃ with I₀ and I₂ with I₁ are absent because their select codes differ in two
            // bits.
            const QStringList expected =
                mux ? QStringList{"S₀·I₃·I₁", "S₁·I₃·I₂", "Ŝ₀·I₂·I₀", "Ŝ₁·I₁·I₀"} : QStringList{};
            QVERIFY2(consensus == expected, qPrintable(output + QLatin1String(": ") + consensus.join(u' ')));
        }
    }
}

// The map's hazards are the glitches of the circuit in time: for every window and output, the
// pairs of neighbouring 1s the map names (the Low side, the line that changes) are those whose
// single toggle makes a static-1 glitch in the stepped propagation, with one delay a gate.
void TestKarnaugh::hazardsAsThePropagationFindsThem()
{
    int pairs = 0;
    for (const CircuitEntry &row : circuitTable()) {
        auto w = std::unique_ptr<CircuitWindow>(static_cast<CircuitWindow *>(row.window.make()));
        const netlist::Netlist &n = w->netlist();
        const propagation::Circuit circuit = propagation::compile(n, w->simulation().netNames());
        const auto written = parseFunctions(w->caption("stBoolean"));
        const size_t count = circuit.inputLines.size();
        for (size_t o = 0; o < circuit.outputs.size(); ++o) {
            // The circuit knows an output by its LED, so the LED's name leads to the matching
            // function.
            const Function f = functionOf(n, n.ledName(circuit.outputs[o].led));
            const DrawingCheck drawn = checkDrawing(f, solve(f), written);
            // Both sets hold the same kind of entry, the minterm with the changing line Low and
            // the index of that line, so they can be compared directly.
            std::set<std::pair<unsigned, int>> onMap, inTime;
            for (const Hazard &h : staticHazards(f, drawn.terms)) {
                // Input 0 is the highest bit: among six inputs, input 1 is bit 4, worth 16.
                const unsigned bit = 1U << (f.size() - 1 - h.input);
                // A hazard names terms, which leave other inputs free, so it is spread over all
                // the minterms it applies to. When S₀ changes between I₀ and I₁, both data lines
                // are High and I₂ and I₃ are free, which gives four pairs. A pair that some drawn
                // term covers on both sides does not count.
                for (unsigned m = 0; m < f.values.size(); ++m)
                    if (!(m & bit) && h.first.covers(m) && h.second.covers(m | bit)
                        && std::none_of(drawn.terms.begin(), drawn.terms.end(),
                                        [&](const Implicant &t) { return t.covers(m) && t.covers(m | bit); }))
                        onMap.insert({m, h.input});
            }
            // Tries each setting of the inputs with each single line toggled, so a pair is visited
            // from both of its ends.
            for (unsigned m = 0; m < (1U << count); ++m)
                for (size_t i = 0; i < count; ++i) {
                    // The levels are unpacked highest bit first, as minterms are numbered. The
                    // comparison relies on the circuit listing its input lines in the same order
                    // as the function's inputs.
                    netlist::InputLevels levels(count, false);
                    for (size_t j = 0; j < count; ++j)
                        levels[j] = (m >> (count - 1 - j)) & 1U;
                    // A glitch may show in just one direction of the toggle. Clearing the toggled
                    // bit before the insert files both directions under the same pair, so one of
                    // them is enough.
                    for (const propagation::Glitch &g : propagation::propagate(circuit, levels, int(i), {}).glitches)
                        if (g.kind == propagation::Glitch::Static1 && g.output == int(o))
                            inTime.insert({m & ~(1U << (count - 1 - i)), int(i)});
                }
            QVERIFY2(onMap == inTime, qPrintable(QStringLiteral("%1 %2: %3 pairs on the map, %4 in time")
                                                     .arg(QLatin1String(row.window.name), f.output)
                                                     .arg(onMap.size())
                                                     .arg(inTime.size())));
            pairs += int(onMap.size());
        }
    }
    // The multiplexer's Y: four hazards, each for the four settings of the two other data lines.
    QCOMPARE(pairs, 16);
}

// Provides main() with the application object that the windows need before they can be made. The
// moc file is included below because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_MAIN(TestKarnaugh)
#include "test_karnaugh.moc"
