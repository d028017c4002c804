// A small incremental SAT solver over CaDiCaL: variables, clauses, a query
// under assumptions that another thread can cancel, and its model.
#pragma once

#include <atomic>
#include <initializer_list>
#include <memory>
#include <span>

namespace CaDiCaL {
class Solver;
}

enum class SatAnswer {
    Satisfiable,
    Unsatisfiable,
    Cancelled,  // stopped by the cancel flag
    GaveUp,     // stopped at the query's conflict limit
};

// Literals are DIMACS style: variable v is v, its negation -v.
class SatSolver {
public:
    // A query stops soon after *cancel turns true (when cancel is not null)
    // and answers Cancelled.
    explicit SatSolver(const std::atomic<bool>* cancel = nullptr);
    ~SatSolver();
    SatSolver(const SatSolver&) = delete;
    SatSolver& operator=(const SatSolver&) = delete;

    int newVariable();
    // A literal that is false in every model.
    int falseLiteral() const { return falseLiteral_; }

    void addClause(std::initializer_list<int> literals);
    void addClause(std::span<const int> literals);

    // Whether the clauses and the assumptions hold together. The
    // assumptions last for this query only.
    // With a conflict limit, the query gives up after that many conflicts:
    // a count, not a time, so the same query gives up on every machine.
    SatAnswer solve(std::span<const int> assumptions, long conflictLimit = NO_CONFLICT_LIMIT);
    static constexpr long NO_CONFLICT_LIMIT = -1;

    // The literal's value in the model of the last Satisfiable answer, which
    // the next clause or query ends.
    bool value(int literal);

private:
    class CancelCheck;
    std::unique_ptr<CaDiCaL::Solver> solver_;
    std::unique_ptr<CancelCheck> cancelCheck_;
    const std::atomic<bool>* cancel_;
    int variables_ = 0;
    int falseLiteral_;
};
