// Why the deductions met a contradiction: which rule broke, and where. Noted
// only while a ContradictionScope is alive on the thread (the explanation of
// a solve reads it to say why a trial failed); the solve itself never reads
// it, so noting changes nothing it decides.
#pragma once

#include <cstdint>
#include <optional>

#include "model/puzzle_state.h"

enum class Lines { Columns, Rows };

enum class ContradictionKind : std::uint8_t {
    OverNumber,      // line `line` would hold more ship cells than its number `number`
    UnderNumber,     // line `line` still needs `number` ship cells and has only `room` undecided cells
    UnnumberedFull,  // line `line` has no number and can take no more ship cells
    LineSums,        // the lines of `lines` together cannot hold the `number` ship cells left
    BoardShort,      // `room` undecided cells for the `number` ship cells left
    SeaAndShip,      // `cell` would be both sea and a ship: ships would touch, or a piece's neighbour is wrong
    ShipTooLong,     // the ship through `cell` would be six cells or longer
    BrokenShape,     // the piece at `cell` cannot be part of a ship
    TooManyShips,    // more ships of `length` cells than the fleet's `number` (`length` 0: more long ships)
    ShipsMissing,    // the board is full and ships of the fleet are still missing
    NoRoom,          // the `number` ships of `length` cells or more left have too little room
};

struct Contradiction {
    ContradictionKind kind = ContradictionKind::OverNumber;
    Lines lines = Lines::Columns;
    int line = 0;
    BoardCell cell{0, 0};
    int number = 0;
    int room = 0;
    int length = 0;
    bool operator==(const Contradiction&) const = default;
};

// The first contradiction met since the note was last cleared.
class ContradictionNote {
public:
    void clear() { first_.reset(); }
    void note(const Contradiction& why)
    {
        if (!first_) first_ = why;
    }
    const std::optional<Contradiction>& first() const { return first_; }

private:
    std::optional<Contradiction> first_;
};

// The note of the thread's solve, or null when nothing is noted.
ContradictionNote* activeContradictionNote();

inline void clearContradictionNote()
{
    if (ContradictionNote* note = activeContradictionNote()) note->clear();
}

class ContradictionScope {
public:
    explicit ContradictionScope(ContradictionNote& note);
    ~ContradictionScope();
    ContradictionScope(const ContradictionScope&) = delete;
    ContradictionScope& operator=(const ContradictionScope&) = delete;

private:
    ContradictionNote* outer_;
};
