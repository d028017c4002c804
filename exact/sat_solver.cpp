// CaDiCaL behind the small solver interface; its terminator reads the
// cancel flag.
#include "exact/sat_solver.h"

#include <cadical.hpp>

#include <algorithm>
#include <climits>

class SatSolver::CancelCheck : public CaDiCaL::Terminator {
public:
    explicit CancelCheck(const std::atomic<bool>* cancel) : cancel_(cancel) {}
    bool terminate() override { return cancel_->load(std::memory_order_relaxed); }

private:
    const std::atomic<bool>* cancel_;
};

SatSolver::SatSolver(const std::atomic<bool>* cancel)
    : solver_(std::make_unique<CaDiCaL::Solver>()), cancel_(cancel), falseLiteral_(newVariable())
{
    solver_->set("quiet", 1);  // the library would print notes on standard output
    // Most questions have an answer, and a board is mostly sea: the settings
    // for satisfiable problems with every variable tried false first have
    // by far the fewest slow queries on generated puzzles.
    solver_->configure("sat");
    solver_->set("phase", 0);
    if (cancel_ != nullptr) {
        cancelCheck_ = std::make_unique<CancelCheck>(cancel_);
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
    const auto cancelled = [this] { return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed); };
    if (cancelled()) return SatAnswer::Cancelled;
    // Every variable handed out exists for the solver, used in a clause or not.
    solver_->reserve(variables_);
    for (const int literal : assumptions) solver_->assume(literal);
    if (conflictLimit != NO_CONFLICT_LIMIT) solver_->limit("conflicts", int(std::min<long>(conflictLimit, INT_MAX)));
    switch (solver_->solve()) {
    case 10: return SatAnswer::Satisfiable;
    case 20: return SatAnswer::Unsatisfiable;
    default: return cancelled() || conflictLimit == NO_CONFLICT_LIMIT ? SatAnswer::Cancelled : SatAnswer::GaveUp;
    }
}

bool SatSolver::value(int literal) { return solver_->val(literal) > 0; }
