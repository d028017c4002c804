// A totalizer, truncated at a cap so that a small count over many inputs
// stays small.
#include "exact/cardinality.h"

#include <algorithm>

namespace {

// Merges two sorted output lists into one of at most `cap` outputs.
std::vector<int> merge(SatSolver& sat, const std::vector<int>& a, const std::vector<int>& b, int cap)
{
    const int p = int(a.size());
    const int q = int(b.size());
    const int m = std::min(p + q, cap);
    std::vector<int> out(static_cast<std::size_t>(m));
    for (int& literal : out) literal = sat.newVariable();
    // i true in a and j true in b: at least i + j (capped) are true.
    for (int i = 0; i <= p; ++i) {
        for (int j = 0; j <= q; ++j) {
            if (i + j == 0) continue;
            const int result = out[std::size_t(std::min(i + j, m) - 1)];
            if (i == 0) {
                sat.addClause({-b[std::size_t(j - 1)], result});
            } else if (j == 0) {
                sat.addClause({-a[std::size_t(i - 1)], result});
            } else {
                sat.addClause({-a[std::size_t(i - 1)], -b[std::size_t(j - 1)], result});
            }
        }
    }
    // Fewer than i + 1 in a and fewer than j + 1 in b: fewer than i + j + 1.
    for (int i = 0; i <= p; ++i) {
        for (int j = 0; j <= q && i + j + 1 <= m; ++j) {
            const int result = -out[std::size_t(i + j)];
            if (i == p) {
                sat.addClause({b[std::size_t(j)], result});
            } else if (j == q) {
                sat.addClause({a[std::size_t(i)], result});
            } else {
                sat.addClause({a[std::size_t(i)], b[std::size_t(j)], result});
            }
        }
    }
    return out;
}

std::vector<int> totalize(SatSolver& sat, std::span<const int> inputs, int cap)
{
    if (inputs.size() == 1) return {inputs.front()};
    const std::size_t half = inputs.size() / 2;
    return merge(sat, totalize(sat, inputs.first(half), cap), totalize(sat, inputs.subspan(half), cap), cap);
}

}  // namespace

std::vector<int> atLeastOutputs(SatSolver& sat, std::span<const int> inputs, int cap)
{
    if (inputs.empty() || cap <= 0) return {};
    return totalize(sat, inputs, cap);
}

void requireExactly(SatSolver& sat, std::span<const int> literals, int count)
{
    const int n = int(literals.size());
    if (count < 0 || count > n) {
        sat.addClause({sat.falseLiteral()});
        return;
    }
    if (count == 0) {
        for (const int literal : literals) sat.addClause({-literal});
        return;
    }
    const std::vector<int> atLeast = atLeastOutputs(sat, literals, count + 1);
    sat.addClause({atLeast[std::size_t(count - 1)]});
    if (count < n) sat.addClause({-atLeast[std::size_t(count)]});
}
