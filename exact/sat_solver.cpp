// CaDiCaL behind the small solver interface; its terminator reads the
// cancel flag.
#include "exact/sat_solver.h"

#include <cadical.hpp>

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

SatAnswer SatSolver::solve(std::span<const int> assumptions)
{
    if (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed)) return SatAnswer::Cancelled;
    // Every variable handed out exists for the solver, used in a clause or not.
    solver_->reserve(variables_);
    for (const int literal : assumptions) solver_->assume(literal);
    switch (solver_->solve()) {
    case 10: return SatAnswer::Satisfiable;
    case 20: return SatAnswer::Unsatisfiable;
    default: return SatAnswer::Cancelled;  // no limits are set: only the terminator stops a query
    }
}

bool SatSolver::value(int literal) { return solver_->val(literal) > 0; }
