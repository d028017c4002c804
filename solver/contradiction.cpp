/*
 * Keeps one current note per thread; scopes nest, each putting back on destruction the note it
 * replaced.
 */
#include "solver/contradiction.h"

namespace {

thread_local ContradictionNote* activeNote = nullptr;

}  // namespace

ContradictionNote* activeContradictionNote() { return activeNote; }

ContradictionScope::ContradictionScope(ContradictionNote& note) : outer_(activeNote) { activeNote = &note; }

ContradictionScope::~ContradictionScope() { activeNote = outer_; }
