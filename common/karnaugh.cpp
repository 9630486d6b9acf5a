// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/karnaugh.h"
#include "common/switchled.h"
#include <algorithm>
#include <bit>
#include <set>

namespace karnaugh {

namespace {

// Turns an output into a table of 0, 1 and don't-care per input combination, and derives minimal
// sums of products, formula texts, map positions, hazards and verdicts on drawn loops from it. The
// table comes from fromTable or functionOf; solve then finds the primes, the essential ones and
// the cheapest covers, in that order, because the last two refer to primes by index. checkDrawing,
// checkLoops and enteredMap read such an Answer, which must belong to the same function. Minterms
// and cubes are bit masks with the first input as the highest bit, and a cube's value has no bit
// set outside its care mask.
std::vector<unsigned> where(const Function &f, Value v)
{
    std::vector<unsigned> out;
    for (size_t m = 0; m < f.values.size(); ++m)
        if (f.values[m] == v)
            out.push_back(unsigned(m));
    return out;
}

// Four inputs give 15 and none give 0. The shift needs a count below the width of unsigned.
unsigned fullMask(int inputs) { return (1U << inputs) - 1U; }

// The order the terms are written in: fewer literals first, then as the windows write them
// (the most significant input first, a plain literal before its negation).
bool writtenBefore(const Implicant &a, const Implicant &b)
{
    if (a.literals() != b.literals())
        return a.literals() < b.literals();
    // The first input has the highest bit, so the larger mask is the one whose literals start
    // further left: care 1100 comes before 0011.
    if (a.care != b.care)
        return a.care > b.care;
    // With equal masks, a set bit means a plain literal, so the larger value puts Y₃ before Ŷ₃.
    return a.value > b.value;
}

QString plainOf(QString text)
{
    text = text.trimmed();
    for (int d = 0; d <= 9; ++d)
        text.replace(QChar(0x2080 + d), QChar('0' + d));
    return text;
}

// A literal as written ("Ŷ₂"): its plain name and whether it is negated.
std::pair<QString, bool> literalOf(const QString &written)
{
    // Form D splits a composed letter such as "Ŷ" into "Y" and a combining circumflex, so one test
    // finds the negation however the text was encoded. Form C afterwards lets the name compare
    // equal to the plain input names.
    QString s = plainOf(written).normalized(QString::NormalizationForm_D);
    const bool negated = s.contains(QChar(0x0302));
    s.remove(QChar(0x0302));
    return {s.normalized(QString::NormalizationForm_C), negated};
}

} // namespace

std::vector<unsigned> Function::ones() const { return where(*this, Value::One); }
std::vector<unsigned> Function::zeros() const { return where(*this, Value::Zero); }
std::vector<unsigned> Function::dontCares() const { return where(*this, Value::DontCare); }

int Implicant::literals() const { return std::popcount(care); }

Function fromTable(const netlist::TruthTable &table, const QStringList &inputs, const QString &output)
{
    // The values stay empty until the output's column is found; functionOf relies on that to tell
    // "no such column" from a table full of don't-cares.
    Function f{inputs, output, {}};
    // An input without a column keeps -1 and puts no condition on a row. This is how data lines
    // take part: they only matter when an output cell names them.
    std::vector<int> column(size_t(inputs.size()), -1);
    int out = -1;
    for (size_t c = 0; c < table.columns.size(); ++c) {
        const qsizetype i = inputs.indexOf(table.columns[c].name);
        if (i >= 0)
            column[size_t(i)] = int(c);
        if (table.columns[c].name == output)
            out = int(c);
    }
    if (out < 0)
        return f;
    const int n = f.size();
    // Everything starts as a don't-care, so combinations that no row fits need no further
    // handling.
    f.values.assign(size_t(1) << n, Value::DontCare);
    for (unsigned m = 0; m < f.values.size(); ++m) {
        // Rows are tried in table order and the first that fits decides, because the break below
        // ends the search even when its output cell could not be read as a level or an input.
        for (const netlist::TruthTable::Row &row : table.rows) {
            // A row without a cell for the output never fits, which also keeps the later at() from
            // throwing.
            bool fits = row.cells.contains(size_t(out));
            for (int i = 0; i < n && fits; ++i) {
                if (column[size_t(i)] < 0)
                    continue;
                // A missing input cell rules the row out; only a written "X" matches both levels.
                const auto cell = row.cells.find(size_t(column[size_t(i)]));
                fits =
                    cell != row.cells.end()
                    && (cell->second == QLatin1String("X") || cell->second == QLatin1String(f.bit(m, i) ? "1" : "0"));
            }
            if (!fits)
                continue;
            const QString cell = row.cells.at(size_t(out));
            if (cell == QLatin1String("0") || cell == QLatin1String("1")) {
                f.values[m] = cell == QLatin1String("1") ? Value::One : Value::Zero;
            } else {
                // A data line written in the cell: the output is its level.
                const auto [name, negated] = literalOf(cell);
                const qsizetype i = inputs.indexOf(name);
                // The comparison inverts the level when the cell is negated: for "Î₂" with I2 at
                // 1, true != true is false, so the output is Zero. A name that is no input leaves
                // the don't-care in place.
                if (i >= 0)
                    f.values[m] = f.bit(m, int(i)) != negated ? Value::One : Value::Zero;
            }
            break;
        }
    }
    return f;
}

QStringList outputsOf(const netlist::Netlist &n)
{
    const netlist::Drawing &d = n.drawing;
    // Both flags are kept per net, not per node, so an LED counts as driven or as feeding a gate
    // wherever on the net the gate's pin sits.
    std::vector<bool> gateOut(size_t(n.netCount), false), gateIn(size_t(n.netCount), false);
    for (const netlist::Gate &g : n.gates) {
        if (g.output >= 0)
            gateOut[size_t(n.net[size_t(g.output)])] = true;
        for (int pin : g.inputs)
            gateIn[size_t(n.net[size_t(pin)])] = true;
    }
    std::vector<size_t> leds;
    for (size_t l = 0; l < d.leds.size(); ++l)
        if (gateOut[size_t(n.net[size_t(n.ledNodes[l])])])
            leds.push_back(l);
    const auto feedsGate = [&](size_t led) { return bool(gateIn[size_t(n.net[size_t(n.ledNodes[led])])]); };
    std::stable_sort(leds.begin(), leds.end(), [&](size_t a, size_t b) {
        const QPointF ca = d.leds[a].disc.centre(), cb = d.leds[b].disc.centre();
        // When just one of the two feeds a gate, a goes first exactly if b is the feeding one.
        // Otherwise height decides, then the horizontal position.
        if (feedsGate(a) != feedsGate(b))
            return feedsGate(b);
        return ca.y() != cb.y() ? ca.y() < cb.y() : ca.x() < cb.x();
    });
    QStringList names;
    for (size_t l : leds)
        names << n.ledName(int(l));
    return names;
}

Function functionOf(const netlist::Netlist &n, const QString &output)
{
    QStringList inputs;
    for (const netlist::Input &in : n.inputs)
        inputs << in.line;
    // Data lines are passed along with the table's input columns, since output cells may name
    // them.
    Function f = fromTable(netlist::readTruthTable(n.drawing), inputs, output);
    if (!f.values.empty())
        return f;
    int led = -1;
    // The loop does not stop at a match, so the last LED of that name is used. Without a match the
    // function is returned with empty values, which checkDrawing reports as not found.
    for (size_t l = 0; l < n.drawing.leds.size(); ++l)
        if (n.ledName(int(l)) == output)
            led = int(l);
    if (led < 0)
        return f;
    const int count = f.size();
    // Minterms must be visited in ascending order, because push_back makes the position in values
    // the minterm number.
    for (unsigned m = 0; m < (1U << count); ++m) {
        netlist::InputLevels levels(size_t(count), false);
        for (int i = 0; i < count; ++i)
            levels[size_t(i)] = f.bit(m, i);
        const netlist::Levels l = netlist::evaluate(n, levels);
        // Any level other than 1 is stored as Zero, so a function obtained by evaluation has no
        // don't-cares.
        f.values.push_back(l.of(n, n.ledNodes[size_t(led)]) == 1 ? Value::One : Value::Zero);
    }
    return f;
}

Function dontCaresAsZero(Function f)
{
    std::replace(f.values.begin(), f.values.end(), Value::DontCare, Value::Zero);
    return f;
}

Function complement(Function f)
{
    // Don't-cares stay as they are so that they can still enlarge the cubes when the zeros are
    // looped.
    for (Value &v : f.values)
        if (v != Value::DontCare)
            v = v == Value::One ? Value::Zero : Value::One;
    return f;
}

std::vector<Implicant> primeImplicants(const Function &f)
{
    const unsigned full = fullMask(f.size());
    // Each round merges every pair of cubes that differ in one cared-for input; a cube that
    // merges with none is prime.
    std::set<std::pair<unsigned, unsigned>> level; // care, value
    // Don't-cares are seeded beside the 1s because they may help a cube grow. All cubes of one
    // round have the same number of literals, and each round removes one.
    for (unsigned m = 0; m < f.values.size(); ++m)
        if (f.values[m] != Value::Zero)
            level.insert({full, m});
    std::vector<Implicant> primes;
    while (!level.empty()) {
        std::set<std::pair<unsigned, unsigned>> next, merged;
        for (const auto &[care, value] : level) {
            // Clearing the lowest set bit each time visits the cared-for inputs one by one: 1100
            // gives the bit 0100, then 1000.
            for (unsigned bits = care; bits; bits &= bits - 1) {
                const unsigned bit = bits & (~bits + 1);
                const std::pair<unsigned, unsigned> partner{care, value ^ bit};
                if (level.contains(partner)) {
                    // The bit is cleared in value as well as in care, since covers() compares
                    // against value and could never match a bit outside the mask. Merging 0101 and
                    // 0111 under care 1111 gives care 1101, value 0101. Both partners produce this
                    // same cube, and the set keeps one.
                    next.insert({care & ~bit, value & ~bit});
                    merged.insert({care, value});
                }
            }
        }
        for (const auto &[care, value] : level) {
            if (merged.contains({care, value}))
                continue;
            const Implicant p{value, care};
            // The counter m advances on every call, before the value is tested, so it stays in
            // step with the position in values. The test drops cubes made of don't-cares alone,
            // which no sum needs.
            const bool coversOne = std::any_of(f.values.begin(), f.values.end(), [&, m = 0U](Value v) mutable {
                return p.covers(m++) && v == Value::One;
            });
            if (coversOne)
                primes.push_back(p);
        }
        level = std::move(next);
    }
    // This order fixes the indices that essential and covers use, so the list must not be
    // reordered afterwards.
    std::sort(primes.begin(), primes.end(), writtenBefore);
    return primes;
}

std::vector<bool> essentialPrimes(const Function &f, const std::vector<Implicant> &primes)
{
    std::vector<bool> essential(primes.size(), false);
    for (unsigned m : f.ones()) {
        // The index in only means something when count ends at 1; with more primes it is merely
        // the last one seen.
        int only = -1, count = 0;
        for (size_t p = 0; p < primes.size(); ++p)
            if (primes[p].covers(m)) {
                only = int(p);
                ++count;
            }
        if (count == 1)
            essential[size_t(only)] = true;
    }
    return essential;
}

namespace {

// The search for every cheapest cover: the 1s still to cover, the primes chosen so far.
struct CoverSearch
{
    const std::vector<Implicant> &primes;
    std::vector<std::vector<int>> coveredBy; // per 1, the primes that cover it
    // These hold the cost of the covers in best and mean nothing until found is true.
    int bestTerms = 0, bestLiterals = 0;
    bool found = false;
    // The same cover can be reached by choosing its primes in different orders. Storing sorted
    // index lists in a set keeps it once.
    std::set<std::vector<int>> best;

    // Depth-first search with pruning: it picks an uncovered 1, tries each prime that covers it
    // and recurses. Both vectors are shared by all levels, so each level must restore them before
    // its next branch.
    void run(std::vector<int> &chosen, std::vector<bool> &covered, int literals)
    {
        const int terms = int(chosen.size());
        // Only strictly worse states are cut. Ties go on, because all the cheapest covers are
        // wanted and not just one.
        if (found && (terms > bestTerms || (terms == bestTerms && literals > bestLiterals)))
            return;
        // The 1 with the fewest primes left to cover it decides the branches.
        int pick = -1;
        // A 1 with a single prime is taken first and leaves no choice, so essential primes are
        // settled before any real branching.
        for (size_t one = 0; one < coveredBy.size(); ++one)
            if (!covered[one] && (pick < 0 || coveredBy[one].size() < coveredBy[size_t(pick)].size()))
                pick = int(one);
        if (pick < 0) {
            // A copy is sorted because chosen must keep its order of insertion for the pop_back in
            // the callers.
            std::vector<int> cover = chosen;
            std::sort(cover.begin(), cover.end());
            // The test at the top has already excluded more terms, or equal terms with more
            // literals. So fewer literals here means a strictly cheaper cover, and the dearer ones
            // collected so far are dropped.
            if (!found || terms < bestTerms || literals < bestLiterals) {
                best.clear();
                bestTerms = terms;
                bestLiterals = literals;
                found = true;
            }
            best.insert(cover);
            return;
        }
        // At least one more prime is needed here, so a state already at the best term count cannot
        // finish within it.
        if (found && terms + 1 > bestTerms)
            return;
        // Every cover must contain one of these primes, so trying them all misses no solution.
        for (int p : coveredBy[size_t(pick)]) {
            // The whole state is saved because the new prime may also cover 1s that earlier primes
            // cover; clearing its own 1s on the way back would lose those.
            std::vector<bool> before = covered;
            for (size_t one = 0; one < coveredBy.size(); ++one)
                if (std::find(coveredBy[one].begin(), coveredBy[one].end(), p) != coveredBy[one].end())
                    covered[one] = true;
            chosen.push_back(p);
            run(chosen, covered, literals + primes[size_t(p)].literals());
            chosen.pop_back();
            covered = std::move(before);
        }
    }
};

} // namespace

std::vector<std::vector<int>> minimalCovers(const Function &f, const std::vector<Implicant> &primes)
{
    CoverSearch search{primes, {}, 0, 0, false, {}};
    // Each 1 needs a prime in the list, as primeImplicants of the same function provides; a 1
    // without one would leave no cover at all. With no 1s, run records the empty cover at once.
    for (unsigned m : f.ones()) {
        std::vector<int> by;
        for (size_t p = 0; p < primes.size(); ++p)
            if (primes[p].covers(m))
                by.push_back(int(p));
        search.coveredBy.push_back(std::move(by));
    }
    std::vector<int> chosen;
    std::vector<bool> covered(search.coveredBy.size(), false);
    search.run(chosen, covered, 0);
    return {search.best.begin(), search.best.end()};
}

Answer solve(const Function &f)
{
    Answer a;
    a.primes = primeImplicants(f);
    a.essential = essentialPrimes(f, a.primes);
    a.covers = minimalCovers(f, a.primes);
    return a;
}

QString lineName(const QString &plain, bool negated)
{
    QString s;
    for (QChar c : plain)
        s += c.isDigit() ? Subscripts[size_t(c.digitValue())] : QString(c);
    // The circumflex goes on the first character only and is composed with it, so "Y2" negated
    // becomes "Ŷ₂". literalOf reads this form back.
    if (negated && !s.isEmpty())
        s = (s.left(1) + QChar(0x0302)).normalized(QString::NormalizationForm_C) + s.mid(1);
    return s;
}

QString productText(const Implicant &term, const QStringList &inputs)
{
    const int n = int(inputs.size());
    QStringList literals;
    for (int i = 0; i < n; ++i) {
        // Input 0 has the highest bit. With inputs Y3 to Y0, care 1010 and value 1000 give
        // "Y₃·Ŷ₁".
        const unsigned bit = 1U << (n - 1 - i);
        if (term.care & bit)
            literals << lineName(inputs[i], !(term.value & bit));
    }
    return literals.isEmpty() ? QStringLiteral("1") : literals.join(QChar(0x00B7));
}

QString sumText(const std::vector<Implicant> &terms, const QStringList &inputs)
{
    // A sorted copy makes the text independent of the order in which the terms were found or
    // drawn.
    std::vector<Implicant> sorted = terms;
    std::sort(sorted.begin(), sorted.end(), writtenBefore);
    QStringList out;
    for (const Implicant &t : sorted)
        out << productText(t, inputs);
    return out.isEmpty() ? QStringLiteral("0") : out.join(QStringLiteral(" + "));
}

// Applies De Morgan's rule: each cube of zeros becomes a sum that is 0 exactly on that cube, and
// the sums are multiplied.
QString productOfSumsText(const std::vector<Implicant> &zeroTerms, const QStringList &inputs)
{
    std::vector<Implicant> sorted = zeroTerms;
    std::sort(sorted.begin(), sorted.end(), writtenBefore);
    const int n = int(inputs.size());
    QStringList out;
    for (const Implicant &t : sorted) {
        QStringList literals;
        for (int i = 0; i < n; ++i) {
            const unsigned bit = 1U << (n - 1 - i);
            // The negation is the reverse of productText's: a bit set in the cube gives a negated
            // literal, so the zeros Ŷ₃·Y₀ become "(Y₃ + Ŷ₀)".
            if (t.care & bit)
                literals << lineName(inputs[i], bool(t.value & bit));
        }
        // A cube without literals holds every combination, so the output is 0 throughout and the
        // other factors no longer matter.
        if (literals.isEmpty())
            return QStringLiteral("0");
        out << (literals.size() == 1 ? literals.first()
                                     : QLatin1Char('(') + literals.join(QStringLiteral(" + ")) + QLatin1Char(')'));
    }
    return out.isEmpty() ? QStringLiteral("1") : out.join(QChar(0x00B7));
}

std::pair<int, int> Layout::cell(unsigned minterm) const
{
    // The high bits select the row and the low ones the column, the inverse of minterm(). With
    // four inputs, 0110 splits into 01 and 10, which stand at row 1 and column 3 in Gray order.
    const unsigned row = minterm >> columnInputs, column = minterm & fullMask(columnInputs);
    const auto r = std::find(rowCodes.begin(), rowCodes.end(), row) - rowCodes.begin();
    const auto c = std::find(columnCodes.begin(), columnCodes.end(), column) - columnCodes.begin();
    return {int(r), int(c)};
}

Layout layout(int inputs)
{
    Layout l;
    // Integer division gives the smaller half to the rows: three inputs make two rows and four
    // columns.
    l.rowInputs = inputs / 2;
    l.columnInputs = inputs - l.rowInputs;
    // The formula turns 0, 1, 2, 3 into 00, 01, 11, 10. Neighbours differ in one bit, and so do
    // the last and the first, which lets loops wrap around the edges.
    for (unsigned i = 0; i < (1U << l.rowInputs); ++i)
        l.rowCodes.push_back(i ^ (i >> 1));
    for (unsigned i = 0; i < (1U << l.columnInputs); ++i)
        l.columnCodes.push_back(i ^ (i >> 1));
    return l;
}

QString codeText(unsigned code, int bits)
{
    QString s;
    for (int b = bits - 1; b >= 0; --b)
        s += QLatin1Char((code >> b) & 1U ? '1' : '0');
    return s;
}

std::vector<EnteredCell> enteredMap(const Function &f, int mapped)
{
    // The number mapped must lie between 0 and the input count, and values must be filled, since
    // the cells are read without a check.
    const int rest = f.size() - mapped;
    std::vector<EnteredCell> cells;
    for (unsigned c = 0; c < (1U << mapped); ++c) {
        EnteredCell cell;
        cell.rest.inputs = f.inputs.mid(mapped);
        cell.rest.output = f.output;
        // The mapped inputs are the high bits: with four entered inputs, cell 2 and remainder 5
        // read minterm 2 · 16 + 5 = 37.
        for (unsigned r = 0; r < (1U << rest); ++r)
            cell.rest.values.push_back(f.values[(c << rest) | r]);
        const Answer a = solve(cell.rest);
        std::vector<Implicant> terms;
        // When several covers tie, the first is shown. An empty one leaves no terms, which sumText
        // writes as "0".
        if (!a.covers.empty())
            for (int p : a.covers.front())
                terms.push_back(a.primes[size_t(p)]);
        cell.text = sumText(terms, cell.rest.inputs);
        cells.push_back(std::move(cell));
    }
    return cells;
}

std::map<QString, std::vector<Product>> parseFunctions(const QString &text)
{
    std::map<QString, std::vector<Product>> out;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        // Subscript digits become plain ones here, so the key matches the plain output names used
        // for the lookup.
        const QString name = plainOf(line.left(eq));
        std::vector<Product> sum;
        for (QString written : line.mid(eq + 1).split(QLatin1Char('+'))) {
            written.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
            // Both the middle dot that productText writes and the bullet are accepted as AND.
            written.replace(QChar(0x00B7), QChar(0x2022));
            Product product;
            for (const QString &literal : written.split(QChar(0x2022)))
                if (!literal.trimmed().isEmpty())
                    product.push_back(literalOf(literal));
            if (!product.empty())
                sum.push_back(std::move(product));
        }
        // A later line with the same name replaces the earlier one.
        if (!name.isEmpty())
            out[name] = std::move(sum);
    }
    return out;
}

namespace {

// A sum over the inputs only: a line that another line defines is replaced by its products.
std::optional<std::vector<Product>> expand(const std::vector<Product> &sum, const QStringList &inputs,
                                           const std::map<QString, std::vector<Product>> &functions, int depth)
{
    // The limit ends the recursion when lines define each other in a circle. The empty result
    // travels up, and checkDrawing then reports the function as not found.
    if (depth > 8)
        return std::nullopt;
    std::vector<Product> out;
    for (const Product &product : sum) {
        // One empty product is the neutral start: literals are appended to it, and inner sums are
        // multiplied into it.
        std::vector<Product> partial{Product{}};
        for (const auto &[name, negated] : product) {
            if (inputs.contains(name)) {
                for (Product &p : partial)
                    p.push_back({name, negated});
                continue;
            }
            const auto defined = functions.find(name);
            // Only a plain use of another line can be replaced by its products. A negated one, or
            // a name nobody defines, makes the whole expansion fail.
            if (negated || defined == functions.end())
                return std::nullopt;
            const auto inner = expand(defined->second, inputs, functions, depth + 1);
            if (!inner)
                return std::nullopt;
            // Multiplies out: with P = Y1 + Y2, the product P·Y0 becomes Y1·Y0 and Y2·Y0. Repeated
            // or contradictory literals may remain, and checkDrawing deals with them.
            std::vector<Product> product2;
            for (const Product &p : partial)
                for (const Product &q : *inner) {
                    Product joined = p;
                    joined.insert(joined.end(), q.begin(), q.end());
                    product2.push_back(std::move(joined));
                }
            partial = std::move(product2);
        }
        out.insert(out.end(), partial.begin(), partial.end());
    }
    return out;
}

} // namespace

DrawingCheck checkDrawing(const Function &f, const Answer &answer,
                          const std::map<QString, std::vector<Product>> &functions)
{
    DrawingCheck check;
    const auto written = functions.find(f.output);
    if (written == functions.end() || f.values.empty())
        return check;
    const auto sum = expand(written->second, f.inputs, functions, 0);
    if (!sum)
        return check;
    const int n = f.size();
    std::vector<Implicant> terms;
    for (const Product &product : *sum) {
        Implicant t;
        bool contradiction = false;
        for (const auto &[name, negated] : product) {
            // expand lets only input names through, so indexOf finds each one and the shift stays
            // in range.
            const unsigned bit = 1U << (n - 1 - int(f.inputs.indexOf(name)));
            // The input is already in the term with the opposite sign, as in Y1·Ŷ1. Such a product
            // is constantly 0 and is left out below; a literal repeated with the same sign changes
            // nothing.
            if ((t.care & bit) && bool(t.value & bit) == negated)
                contradiction = true;
            t.care |= bit;
            t.value = negated ? t.value & ~bit : t.value | bit;
        }
        // Duplicates are dropped too, so that the term count compared with the minimal sum is that
        // of distinct products.
        if (!contradiction && std::find(terms.begin(), terms.end(), t) == terms.end())
            terms.push_back(t);
    }
    check.found = true;
    check.drawn = sumText(terms, f.inputs);
    check.terms = terms;
    for (unsigned m = 0; m < f.values.size(); ++m) {
        const bool drawn = std::any_of(terms.begin(), terms.end(), [m](const Implicant &t) { return t.covers(m); });
        // Don't-cares match neither test, so the drawing may give either level there.
        if ((f.values[m] == Value::One && !drawn) || (f.values[m] == Value::Zero && drawn))
            check.differs.push_back(m);
    }
    check.agrees = check.differs.empty();
    if (check.agrees && !answer.covers.empty()) {
        int literals = 0, best = 0;
        for (const Implicant &t : terms)
            literals += t.literals();
        // All minimal covers have the same number of terms and literals, so comparing with the
        // first is enough.
        for (int p : answer.covers.front())
            best += answer.primes[size_t(p)].literals();
        check.minimal = terms.size() == answer.covers.front().size() && literals == best;
    }
    return check;
}

std::vector<Hazard> staticHazards(const Function &f, const std::vector<Implicant> &terms)
{
    std::vector<Hazard> out;
    const int n = f.size();
    // The same two terms can meet at several pairs of minterms; this check reports them once, with
    // the first pair found.
    const auto known = [&](const Implicant &a, const Implicant &b) {
        return std::any_of(out.begin(), out.end(), [&](const Hazard &h) { return h.first == a && h.second == b; });
    };
    for (unsigned m = 0; m < f.values.size(); ++m) {
        if (f.values[m] != Value::One)
            continue;
        for (int i = 0; i < n; ++i) {
            const unsigned bit = 1U << (n - 1 - i);
            // Skipping minterms with the bit set visits each adjacent pair once, from its Low end.
            // A don't-care neighbour does not count as a 1.
            if (m & bit || f.values[m | bit] != Value::One)
                continue;
            const unsigned other = m | bit;
            if (std::any_of(terms.begin(), terms.end(),
                            [&](const Implicant &t) { return t.covers(m) && t.covers(other); }))
                continue;
            // A term with the line negated holds the one, a term with it plain the other.
            for (const Implicant &a : terms) {
                if (!a.covers(m) || !(a.care & bit))
                    continue;
                for (const Implicant &b : terms) {
                    if (!b.covers(other) || !(b.care & bit) || known(a, b))
                        continue;
                    // The consensus takes the literals of both terms except the changing line.
                    // With bits S, I1, I0, the terms Ŝ·I₀ and S·I₁ give care 011 and value 011,
                    // that is I₁·I₀. The other literals cannot conflict, since both terms hold
                    // minterms that differ in this line alone.
                    const unsigned care = (a.care | b.care) & ~bit;
                    out.push_back({i, m, other, a, b, Implicant{(a.value | b.value) & care, care}});
                }
            }
        }
    }
    return out;
}

std::optional<Implicant> cubeOf(const std::vector<unsigned> &minterms, int inputs)
{
    // The set removes repeated cells, which would spoil the count below.
    std::set<unsigned> cells(minterms.begin(), minterms.end());
    if (cells.empty())
        return std::nullopt;
    unsigned all = fullMask(inputs), any = 0;
    for (unsigned m : cells) {
        all &= m;
        any |= m;
    }
    // These are the bits that vary among the cells. For 5, 7, 13 and 15, all is 0101 and any is
    // 1111, so 1010 is free.
    const unsigned free = all ^ any;
    // The distinct cells all lie in the cube with those free bits, so they fill it exactly when
    // their number is 2 to the count of free bits. Cells 0 and 3 free two bits but are only two of
    // four, so they are no cube.
    if (cells.size() != (size_t(1) << std::popcount(free)))
        return std::nullopt;
    const unsigned care = fullMask(inputs) & ~free;
    return Implicant{all & care, care};
}

LoopsVerdict checkLoops(const Function &f, const Answer &answer, const std::vector<std::vector<unsigned>> &loops)
{
    LoopsVerdict out;
    const std::vector<unsigned> ones = f.ones();
    for (const std::vector<unsigned> &cells : loops) {
        LoopVerdict v;
        const auto cube = cubeOf(cells, f.size());
        if (!cube) {
            v.kind = LoopVerdict::NotRectangle;
            out.loops.push_back(v);
            continue;
        }
        v.cube = *cube;
        for (unsigned m = 0; m < f.values.size(); ++m)
            if (cube->covers(m) && f.values[m] == Value::Zero)
                v.zeros.push_back(m);
        const bool holdsOne = std::any_of(ones.begin(), ones.end(), [&](unsigned m) { return cube->covers(m); });
        // Equality works because cubeOf and primeImplicants both keep value within care, so one
        // cube has one representation.
        const auto prime = std::find(answer.primes.begin(), answer.primes.end(), *cube);
        if (!v.zeros.empty()) {
            v.kind = LoopVerdict::HoldsZero;
        } else if (!holdsOne) {
            v.kind = LoopVerdict::NoOne;
        } else if (prime == answer.primes.end()) {
            v.kind = LoopVerdict::NotPrime;
            // Among the primes that contain the loop, the one with the fewest literals, hence the
            // largest, is suggested; on a tie the first in prime order stays.
            for (const Implicant &p : answer.primes)
                if (p.contains(*cube) && (!v.grow || p.literals() < v.grow->literals()))
                    v.grow = p;
        } else {
            // The essential flags run parallel to the primes, so the position found serves as
            // their index.
            v.essential = answer.essential[size_t(prime - answer.primes.begin())];
        }
        out.loops.push_back(v);
    }
    // A good loop whose 1s the other loops already cover adds nothing; of two alike, the later.
    const auto covering = [&](size_t i) {
        // The kind has to be checked before the cube: a loop that is no rectangle keeps the
        // default cube, whose empty care mask covers every minterm. A loop that is merely not
        // prime holds no 0 and still counts as covering.
        const LoopVerdict::Kind k = out.loops[i].kind;
        return k == LoopVerdict::Good || k == LoopVerdict::NotPrime;
    };
    // Verdicts change during this backward pass, and a loop marked redundant stops covering for
    // the ones before it. Of two equal loops the second is marked first, so the first stays good.
    for (size_t i = out.loops.size(); i-- > 0;) {
        if (out.loops[i].kind != LoopVerdict::Good)
            continue;
        const bool redundant = std::all_of(ones.begin(), ones.end(), [&](unsigned m) {
            // A 1 outside the loop says nothing about whether the loop is needed.
            if (!out.loops[i].cube.covers(m))
                return true;
            for (size_t j = 0; j < out.loops.size(); ++j)
                if (j != i && covering(j) && out.loops[j].cube.covers(m))
                    return true;
            return false;
        });
        if (redundant)
            out.loops[i].kind = LoopVerdict::Redundant;
    }
    for (unsigned m : ones) {
        bool covered = false;
        for (size_t j = 0; j < out.loops.size(); ++j)
            covered = covered
                      || ((covering(j) || out.loops[j].kind == LoopVerdict::Redundant) && out.loops[j].cube.covers(m));
        if (!covered)
            out.uncovered.push_back(m);
    }
    if (!answer.covers.empty()) {
        const std::vector<int> &best = answer.covers.front();
        out.minimalTerms = int(best.size());
        int literals = 0, drawn = 0;
        for (int p : best)
            literals += answer.primes[size_t(p)].literals();
        bool allGood = true;
        for (const LoopVerdict &v : out.loops) {
            allGood = allGood && v.kind == LoopVerdict::Good;
            drawn += v.cube.literals();
        }
        // The loops must all be good, leave no 1 uncovered and match the best cover in both terms
        // and literals. For a function without 1s, drawing no loop at all is minimal.
        out.minimal = allGood && out.uncovered.empty() && out.loops.size() == best.size() && drawn == literals;
    }
    return out;
}

} // namespace karnaugh
