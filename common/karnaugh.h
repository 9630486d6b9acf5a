// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Karnaugh map of one output, as a student works it: the output as a function of its
// inputs (rows the truth table does not list are don't-cares), the map's Gray-code layout, every
// prime implicant by Quine–McCluskey, the essential ones, every minimal sum of products, the
// product of sums from the zeros, the entered-variable map of a circuit with data lines, the
// check of the window's own Boolean function, and the verdicts on loops a student draws. No
// widgets: the map view and the tests read the same answers.
#include "common/layer.h"
#include "common/netlist.h"
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace karnaugh {

enum class Value : char { Zero, One, DontCare };

// An output as a function of its inputs. Minterm m's input i (0: the most significant, the
// truth table's leftmost column) is bit n-1-i of m.
struct Function
{
    QStringList inputs; // plain names ("Y3"), most significant first
    QString output;     // plain name ("A1")
    std::vector<Value> values;

    int size() const { return int(inputs.size()); }
    bool bit(unsigned minterm, int input) const { return (minterm >> (size() - 1 - input)) & 1U; }
    std::vector<unsigned> ones() const;
    std::vector<unsigned> zeros() const;
    std::vector<unsigned> dontCares() const;
};

// The output of a drawn truth table over every combination of `inputs` (the table's input
// columns, then data lines a cell may name, as "I2"): a row fits when each input cell is "X"
// or the level; a combination no row fits is a don't-care. Empty values when the table has no
// column of that name.
Function fromTable(const netlist::TruthTable &table, const QStringList &inputs, const QString &output);

// The outputs of a drawing (the LEDs a gate drives) by plain names, as the trace orders them:
// those that feed no gate first, each group from the top.
QStringList outputsOf(const netlist::Netlist &n);
// An output of the drawing over its inputs (the truth table's input columns, then its data
// lines): from its truth table where the table has the output's column, else from the drawing
// evaluated at every combination of the inputs.
Function functionOf(const netlist::Netlist &n, const QString &output);

// The same function with every don't-care taken as 0.
Function dontCaresAsZero(Function f);
// Ones and zeros swapped, don't-cares kept: the zeros to loop for the product of sums.
Function complement(Function f);

// A product of literals: input i is a literal where bit n-1-i of `care` is set, negated where
// the same bit of `value` is clear. No literal at all is the constant 1.
struct Implicant
{
    unsigned value = 0;
    unsigned care = 0;

    bool covers(unsigned minterm) const { return (minterm & care) == value; }
    int literals() const;
    bool contains(const Implicant &other) const { return (other.care & care) == care && (other.value & care) == value; }
    friend bool operator==(const Implicant &, const Implicant &) = default;
};

// Every prime implicant that covers at least one 1, found by merging minterms and don't-cares
// into ever larger cubes (Quine–McCluskey). Ordered by fewer literals, then by the cubes' order.
std::vector<Implicant> primeImplicants(const Function &f);

// Which primes are essential: the only prime that covers some 1.
std::vector<bool> essentialPrimes(const Function &f, const std::vector<Implicant> &primes);

// Every cover of the 1s by primes with the fewest terms and, among those, the fewest literals:
// indices into `primes`, each ascending; the covers in lexicographic order. For a function
// without 1s: one empty cover.
std::vector<std::vector<int>> minimalCovers(const Function &f, const std::vector<Implicant> &primes);

// Everything the map shows of one output.
struct Answer
{
    std::vector<Implicant> primes;
    std::vector<bool> essential;
    std::vector<std::vector<int>> covers; // minimal sums of products
};
Answer solve(const Function &f);

// Texts as the windows write their functions, with subscript digits and a circumflex for
// negation: "E·A₁·Â₀", "Y₃ + Ŷ₂·Y₁", "(Y₃ + Ŷ₀)·(Y₂ + Y₁)".
QString lineName(const QString &plain, bool negated = false);
QString productText(const Implicant &term, const QStringList &inputs);
QString sumText(const std::vector<Implicant> &terms, const QStringList &inputs);
// The sum that is 0 exactly on `zeros`' cubes, as a product of sums.
QString productOfSumsText(const std::vector<Implicant> &zeroTerms, const QStringList &inputs);

// The map's layout: the first half of the inputs (fewer for an odd count) along the rows, the
// rest along the columns, each axis in Gray code (00, 01, 11, 10).
struct Layout
{
    int rowInputs = 0, columnInputs = 0;
    std::vector<unsigned> rowCodes, columnCodes;

    int rows() const { return int(rowCodes.size()); }
    int columns() const { return int(columnCodes.size()); }
    unsigned minterm(int row, int column) const
    {
        return (rowCodes[size_t(row)] << columnInputs) | columnCodes[size_t(column)];
    }
    // The cell of a minterm: {row, column}.
    std::pair<int, int> cell(unsigned minterm) const;
};
// Maps of up to four inputs; more get a table of prime implicants instead.
inline constexpr int kMaxMapInputs = 4;
Layout layout(int inputs);
// The bits of a Gray code of `bits` bits, as the axis writes it: "01".
QString codeText(unsigned code, int bits);

// An entered-variable map: the first `mapped` inputs make the map, and each cell holds the
// rest of the function there (the multiplexer's S₁S₀ with I₃…I₀ in the cells).
struct EnteredCell
{
    Function rest; // over the entered inputs
    QString text;  // its minimal sum: "I₂", "0", "1"
};
std::vector<EnteredCell> enteredMap(const Function &f, int mapped);

// The window's Boolean functions, read from its text: each line "Name = sum of products" with
// "+" for OR and "•" for AND, a circumflex for negation, parentheses around a product; a line
// that names another line's output takes its products.
using Product = std::vector<std::pair<QString, bool>>; // plain name, negated
std::map<QString, std::vector<Product>> parseFunctions(const QString &text);

// What the drawing's function for the output is against the map: the same on every row the
// table lists (and, with don't-cares taken as 0, on those too), and as short as a minimal sum.
struct DrawingCheck
{
    bool found = false;            // the text gives the output, over the map's inputs
    QString drawn;                 // as the map writes it
    bool agrees = false;           // the same on every 1 and 0
    bool minimal = false;          // as few terms and literals as a minimal sum
    std::vector<unsigned> differs; // minterms where it disagrees
    std::vector<Implicant> terms;  // its products over the map's inputs
};
DrawingCheck checkDrawing(const Function &f, const Answer &answer,
                          const std::map<QString, std::vector<Product>> &functions);

// A static-1 hazard of a sum of products: two adjacent 1s (their inputs differ in one line)
// that two terms cover, one with the line and one with its negation, and no one term covers
// both: while that line changes the output may drop for a moment. The consensus of the two
// terms joins them and removes it (the multiplexer's Ŝ₁·I₁·I₀).
struct Hazard
{
    int input = -1;            // the line that changes
    unsigned from = 0, to = 0; // one such pair of minterms, the line Low in `from`
    Implicant first, second;   // the terms, `first` the one with the line negated
    Implicant consensus;
};
std::vector<Hazard> staticHazards(const Function &f, const std::vector<Implicant> &terms);

// The verdict on one loop a student drew.
struct LoopVerdict
{
    enum Kind { Good, NotRectangle, HoldsZero, NoOne, NotPrime, Redundant } kind = Good;
    Implicant cube;                // the loop as a product, where it is a rectangle
    std::optional<Implicant> grow; // the prime it can grow to
    std::vector<unsigned> zeros;   // the 0s it holds
    bool essential = false;        // a good loop that is an essential prime
};
struct LoopsVerdict
{
    std::vector<LoopVerdict> loops;
    std::vector<unsigned> uncovered; // 1s no good loop covers
    bool minimal = false;            // covers every 1 with a minimal sum and nothing wrong
    int minimalTerms = 0;            // what a minimal sum takes
};
// A loop is the set of its cells' minterms. A loop's verdict is the first that holds of: not a
// rectangle of 1, 2, 4, 8 or 16 cells (wrapping at the edges), holds a 0, holds no 1, not prime,
// redundant (its 1s are covered by the other good loops).
LoopsVerdict checkLoops(const Function &f, const Answer &answer, const std::vector<std::vector<unsigned>> &loops);

// Whether a set of minterms is a cube of the map (wrapping counts): the cube, else nullopt.
std::optional<Implicant> cubeOf(const std::vector<unsigned> &minterms, int inputs);

} // namespace karnaugh
