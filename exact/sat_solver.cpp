// CaDiCaL behind the small solver interface; its terminator reads the
// cancel token.
#include "exact/sat_solver.h"

#include <cadical.hpp>

#include <algorithm>
#include <climits>

class SatSolver::CancelCheck : public CaDiCaL::Terminator {
public:
    explicit CancelCheck(const CancelToken& cancel) : cancel_(cancel) {}
    bool terminate() override { return cancel_.cancelled(); }

private:
    const CancelToken& cancel_;
};

SatSolver::SatSolver(const CancelToken* cancel)
    : solver_(std::make_unique<CaDiCaL::Solver>()), cancel_(cancel), falseLiteral_(newVariable())
{
    solver_->set("quiet", 1);  // the library would print notes on standard output
    // Most questions have an answer, and a board is mostly sea: the settings
    // for satisfiable problems with every variable tried false first have
    // by far the fewest slow queries on generated puzzles.
    solver_->configure("sat");
    solver_->set("phase", 0);
    if (cancel_ != nullptr) {
        cancelCheck_ = std::make_unique<CancelCheck>(*cancel_);
        solver_->connect_terminator(cancelCheck_.get());
    }
    addClause({-falseLiteral_});
}

SatSolver::~SatSolver()
{
    if (cancelCheck_) solver_->disconnect_terminator();
}

int SatSolver::newVariable() { return ++variables_; }

void SatSolver::addClause(std::initializer_list<int> literals) { addClause(std::span(literals.begin(), literals.size())); }

void SatSolver::addClause(std::span<const int> literals)
{
    for (const int literal : literals) solver_->add(literal);
    solver_->add(0);
}

SatAnswer SatSolver::solve(std::span<const int> assumptions, long conflictLimit)
{
    if (isCancelled(cancel_)) {
        stopReason_ = StopReason::Cancelled;
        return SatAnswer::Stopped;
    }
    // Every variable handed out exists for the solver, used in a clause or not.
    solver_->reserve(variables_);
    for (const int literal : assumptions) solver_->assume(literal);
    if (conflictLimit != NO_CONFLICT_LIMIT) solver_->limit("conflicts", int(std::min<long>(conflictLimit, INT_MAX)));
    switch (solver_->solve()) {
    case 10: return SatAnswer::Satisfiable;
    case 20: return SatAnswer::Unsatisfiable;
    default:
        stopReason_ = isCancelled(cancel_) || conflictLimit == NO_CONFLICT_LIMIT ? StopReason::Cancelled : StopReason::GaveUp;
        return SatAnswer::Stopped;
    }
}

bool SatSolver::value(int literal) { return solver_->val(literal) > 0; }
