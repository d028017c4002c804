// Counting constraints for the SAT encoding: a totalizer turns a set of
// literals into sorted outputs "at least j of them are true".
#pragma once

#include <span>
#include <vector>

#include "exact/sat_solver.h"

// Outputs o[0] .. o[m - 1], m = min(inputs, cap): o[j] is true exactly when
// at least j + 1 inputs are true (o[m - 1] when at least m are, if m is the
// cap). Both directions are encoded, so outputs can be assumed true or false.
std::vector<int> atLeastOutputs(SatSolver& sat, std::span<const int> inputs, int cap);

// Exactly `count` of the literals are true, as fixed clauses. A count below
// 0 or above the number of literals makes the problem unsatisfiable.
void requireExactly(SatSolver& sat, std::span<const int> literals, int count);
