// A small incremental SAT solver over CaDiCaL: variables, clauses, a query
// under assumptions that another thread can cancel, and its model.
#pragma once

#include <initializer_list>
#include <memory>
#include <span>

#include "model/cancel_token.h"

namespace CaDiCaL {
class Solver;
}

enum class SatAnswer : std::uint8_t {
    Satisfiable,
    Unsatisfiable,
    Stopped,  // by the token or the query's conflict limit: stopReason() says which
};

// Literals are DIMACS style: variable v is v, its negation -v.
class SatSolver {
public:
    // A query stops soon after the token (when there is one) is cancelled.
    explicit SatSolver(const CancelToken* cancel = nullptr);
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
    // Why the last Stopped answer stopped.
    StopReason stopReason() const { return stopReason_; }

    // The literal's value in the model of the last Satisfiable answer, which
    // the next clause or query ends.
    bool value(int literal);

private:
    class CancelCheck;
    std::unique_ptr<CaDiCaL::Solver> solver_;
    std::unique_ptr<CancelCheck> cancelCheck_;
    const CancelToken* cancel_;
    StopReason stopReason_ = StopReason::Cancelled;
    int variables_ = 0;
    int falseLiteral_;
};
