// The encoding: a variable per cell (ship); one per placement of a ship
// (length, first cell, direction) that implies its cells and the sea just
// beyond its ends; no two diagonal neighbours both ships; every ship cell
// inside a placement; the fleet's count of ships per length, counted over
// 2 x 2 blocks; and per line a totalizer whose outputs state its number.
// With the puzzle's conditions fixed, the placements they rule out on their
// own have no variable.
#include "exact/exact_solver.h"

#include <algorithm>

#include "exact/cardinality.h"
#include "exact/puzzle_rules.h"

Conditions& Conditions::operator+=(const Conditions& more)
{
    literals.insert(literals.end(), more.literals.begin(), more.literals.end());
    return *this;
}

Conditions operator+(Conditions a, const Conditions& b) { return a += b; }

namespace {

constexpr int MAX_SHIP_LENGTH = FLEET_KINDS;

// Whether a ship of `length` from (x, y) on, one cell further by (dx, dy)
// each, may lie on a solution of the puzzle: the line it lies along has no
// number or one of at least its length, and none of its cells is on a line
// numbered 0 or a given sea cell.
bool conditionsAllowShip(const ComposedPuzzle& puzzle, int length, int x, int y, int dx, int dy)
{
    const int along = dy == 0 ? puzzle.rowClue[y] : puzzle.colClue[x];
    if (length > 1 && along != NO_CLUE && along < length) return false;
    for (int i = 0; i < length; ++i) {
        const int cx = x + dx * i;
        const int cy = y + dy * i;
        const Cell& cell = puzzle.cells[cx][cy];
        if (puzzle.colClue[cx] == 0 || puzzle.rowClue[cy] == 0 || (cell.given == 1 && cell.piece == PIECE_SEA)) {
            return false;
        }
    }
    return true;
}

}  // namespace

ExactSolver::ExactSolver(const ComposedPuzzle& puzzle, const CancelToken* cancel, PuzzleConditionsAre conditions)
    : sat_(cancel),
      width_(std::clamp(puzzle.width, 1, MAX_BOARD_SIZE)),
      height_(std::clamp(puzzle.height, 1, MAX_BOARD_SIZE))
{
    for (int x = 1; x <= width_; ++x) {
        for (int y = 1; y <= height_; ++y) ship_[x][y] = sat_.newVariable();
    }
    encodeShips(puzzle, conditions);

    // A sum the counters would refute only after a long search.
    const int shipCells = puzzle.shipCells();
    if (!numbersCanAddUp(puzzle.colClue, width_, height_, shipCells) ||
        !numbersCanAddUp(puzzle.rowClue, height_, width_, shipCells)) {
        puzzleConditions_.literals.push_back(sat_.falseLiteral());
    }
    puzzleConditions_ += conditionsOf(puzzle);
    if (conditions == PuzzleConditionsAre::Fixed) fix(puzzleConditions_);
}

Conditions ExactSolver::conditionsOf(const ComposedPuzzle& puzzle)
{
    Conditions conditions;
    for (int x = 1; x <= width_; ++x) {
        if (puzzle.colClue[x] != NO_CLUE) conditions += columnCount(x, puzzle.colClue[x]);
    }
    for (int y = 1; y <= height_; ++y) {
        if (puzzle.rowClue[y] != NO_CLUE) conditions += rowCount(y, puzzle.rowClue[y]);
    }
    for (int x = 1; x <= width_; ++x) {
        for (int y = 1; y <= height_; ++y) {
            const Cell& cell = puzzle.cells[x][y];
            if (cell.given == 1) conditions += piece(x, y, cell.piece);
        }
    }
    return conditions;
}

int ExactSolver::ship(int x, int y) const
{
    return onBoard(x, y) ? ship_[x][y] : sat_.falseLiteral();
}

int ExactSolver::allOf(const std::vector<int>& literals)
{
    std::vector<int> needed;
    for (const int literal : literals) {
        if (literal == sat_.falseLiteral()) return literal;
        if (literal != -sat_.falseLiteral()) needed.push_back(literal);
    }
    if (needed.size() == 1) return needed.front();
    const int all = sat_.newVariable();
    std::vector<int> clause{all};
    for (const int literal : needed) {
        sat_.addClause({-all, literal});
        clause.push_back(-literal);
    }
    sat_.addClause(clause);
    return all;
}

int ExactSolver::impliesAll(const std::vector<int>& literals)
{
    const int literal = sat_.newVariable();
    for (const int implied : literals) sat_.addClause({-literal, implied});
    return literal;
}

int ExactSolver::anyOf(const std::vector<int>& literals)
{
    if (literals.empty()) return sat_.falseLiteral();
    if (literals.size() == 1) return literals.front();
    const int any = sat_.newVariable();
    std::vector<int> clause{-any};
    for (const int literal : literals) {
        sat_.addClause({-literal, any});
        clause.push_back(literal);
    }
    sat_.addClause(clause);
    return any;
}

void ExactSolver::encodeShips(const ComposedPuzzle& puzzle, PuzzleConditionsAre conditions)
{
    for (int x = 1; x < width_; ++x) {
        for (int y = 1; y < height_; ++y) {
            sat_.addClause({-ship(x, y), -ship(x + 1, y + 1)});
            sat_.addClause({-ship(x + 1, y), -ship(x, y + 1)});
        }
    }
    // Cells of two ships never share a 2 x 2 block, so a block holds the
    // first cell of one ship at most: the fleet counts count blocks, a
    // quarter of the inputs of counting placements.
    std::array<std::vector<int>, MAX_SHIP_LENGTH> shipsOfLength;
    std::array<std::array<std::vector<int>, TABLE_SIZE>, TABLE_SIZE> covering;
    for (int length = 1; length <= MAX_SHIP_LENGTH; ++length) {
        // Without a placement, a run of a length the fleet lacks leaves its
        // cells uncovered: no such ship can be.
        if (puzzle.fleet[length - 1] <= 0) continue;
        std::array<std::array<std::vector<int>, TABLE_SIZE>, TABLE_SIZE> startingInBlock;
        for (int x = 1; x <= width_; ++x) {
            for (int y = 1; y <= height_; ++y) {
                for (const bool vertical : {false, true}) {
                    if (length == 1 && vertical) continue;  // a one-cell ship has one placement per cell
                    const int dx = vertical ? 0 : 1;
                    const int dy = vertical ? 1 : 0;
                    if (x + dx * (length - 1) > width_ || y + dy * (length - 1) > height_) continue;
                    if (conditions == PuzzleConditionsAre::Fixed && !conditionsAllowShip(puzzle, length, x, y, dx, dy)) {
                        continue;
                    }
                    std::vector<int> definition{-ship(x - dx, y - dy), -ship(x + dx * length, y + dy * length)};
                    if (length == 1) definition.insert(definition.end(), {-ship(x, y - 1), -ship(x, y + 1)});
                    for (int i = 0; i < length; ++i) definition.push_back(ship(x + dx * i, y + dy * i));
                    // One way is enough: a ship cell needs a placement, and
                    // only the placement of the whole ship can be true.
                    const int placement = impliesAll(definition);
                    startingInBlock[(x + 1) / 2][(y + 1) / 2].push_back(placement);
                    for (int i = 0; i < length; ++i) covering[x + dx * i][y + dy * i].push_back(placement);
                }
            }
        }
        for (const auto& blocks : startingInBlock) {
            for (const std::vector<int>& placements : blocks) {
                if (!placements.empty()) shipsOfLength[std::size_t(length - 1)].push_back(anyOf(placements));
            }
        }
    }
    for (int x = 1; x <= width_; ++x) {
        for (int y = 1; y <= height_; ++y) {
            std::vector<int> clause{-ship(x, y)};
            clause.insert(clause.end(), covering[x][y].begin(), covering[x][y].end());
            sat_.addClause(clause);
        }
    }
    // No two ships share a 2 x 2 block, so no more ships fit than blocks;
    // the check keeps absurd counts from building huge counters.
    int ships = 0;
    for (const int count : puzzle.fleet) ships += std::max(0, count);
    if (ships > ((width_ + 1) / 2) * ((height_ + 1) / 2)) {
        sat_.addClause({sat_.falseLiteral()});
        return;
    }
    for (int k = 0; k < FLEET_KINDS; ++k) requireExactly(sat_, shipsOfLength[std::size_t(k)], puzzle.fleet[k]);
}

Conditions ExactSolver::lineCount(std::vector<int>& atLeast, const std::vector<int>& cells, int count)
{
    const int length = int(cells.size());
    if (!lineCanHold(count, length)) return {{sat_.falseLiteral()}};
    // A line's counter is built when a number is first asked for, and only
    // as far as the number needs; a larger number later builds it anew.
    const int needed = std::min(count + 1, length);
    if (int(atLeast.size()) < needed) atLeast = atLeastOutputs(sat_, cells, needed);
    Conditions exactly;
    if (count >= 1) exactly.literals.push_back(atLeast[std::size_t(count - 1)]);
    if (count < length) exactly.literals.push_back(-atLeast[std::size_t(count)]);
    return exactly;
}

Conditions ExactSolver::columnCount(int x, int count)
{
    if (x < 1 || x > width_) return {{sat_.falseLiteral()}};
    std::vector<int> cells;
    for (int y = 1; y <= height_; ++y) cells.push_back(ship(x, y));
    return lineCount(columnAtLeast_[x], cells, count);
}

Conditions ExactSolver::rowCount(int y, int count)
{
    if (y < 1 || y > height_) return {{sat_.falseLiteral()}};
    std::vector<int> cells;
    for (int x = 1; x <= width_; ++x) cells.push_back(ship(x, y));
    return lineCount(rowAtLeast_[y], cells, count);
}

int ExactSolver::shapeLiteral(int x, int y, int piece)
{
    int& literal = shapes_[x][y][std::size_t(piece - PIECE_SINGLE)];
    if (literal != 0) return literal;
    const int self = ship(x, y);
    if (piece == PIECE_MIDDLE) {
        // Between two ship cells in one direction.
        literal = allOf({self, anyOf({allOf({ship(x - 1, y), ship(x + 1, y)}), allOf({ship(x, y - 1), ship(x, y + 1)})})});
        return literal;
    }
    std::vector<int> shape{self};
    for (const ShapeNeighbour& next : shapeNeighbours(piece)) {
        const int neighbour = ship(x + next.dx, y + next.dy);
        shape.push_back(next.ship ? neighbour : -neighbour);
    }
    literal = allOf(shape);
    return literal;
}

Conditions ExactSolver::piece(int x, int y, int piece)
{
    if (piece == PIECE_UNDECIDED) return {};
    if (piece == PIECE_SEA) return onBoard(x, y) ? Conditions{{-ship(x, y)}} : Conditions{};
    if (!onBoard(x, y)) return {{sat_.falseLiteral()}};
    if (piece == PIECE_SHIP) return {{ship(x, y)}};
    if (isShapedPiece(piece)) return {{shapeLiteral(x, y, piece)}};
    return {{sat_.falseLiteral()}};
}

Conditions ExactSolver::notPiece(int x, int y, int piece)
{
    Conditions is = this->piece(x, y, piece);
    if (is.literals.empty()) return {{sat_.falseLiteral()}};  // every cell holds something
    if (is.literals.size() == 1) return {{-is.literals.front()}};
    return {{-allOf(is.literals)}};
}

Conditions ExactSolver::differsFrom(const CellTable& board)
{
    return seaOnOneOf(shipCellsOf(board, width_, height_));
}

Conditions ExactSolver::seaOnOneOf(const std::vector<BoardCell>& cells)
{
    const int guard = sat_.newVariable();
    std::vector<int> clause{-guard};
    for (const BoardCell& cell : cells) clause.push_back(-ship(cell.x, cell.y));
    sat_.addClause(clause);
    return {{guard}};
}

void ExactSolver::retire(const Conditions& guard)
{
    for (const int literal : guard.literals) sat_.addClause({-literal});
}

ExactAnswer ExactSolver::solveOnce(const Conditions& guard, const Conditions& more)
{
    const ExactAnswer answer = solve(more + guard);
    retire(guard);
    return answer;
}

void ExactSolver::exclude(const CellTable& board)
{
    std::vector<int> clause{sat_.falseLiteral()};
    for (const BoardCell& cell : shipCellsOf(board, width_, height_)) clause.push_back(-ship(cell.x, cell.y));
    sat_.addClause(clause);
}

void ExactSolver::fix(const Conditions& conditions)
{
    for (const int literal : conditions.literals) sat_.addClause({literal});
}

ExactAnswer ExactSolver::solve(const Conditions& conditions, long conflictLimit)
{
    switch (sat_.solve(conditions.literals, conflictLimit)) {
    case SatAnswer::Unsatisfiable: return ExactAnswer::NoSolution;
    case SatAnswer::Stopped: return ExactAnswer::Stopped;
    case SatAnswer::Satisfiable: break;
    }
    ShipGrid ship{};
    for (int x = 1; x <= width_; ++x) {
        for (int y = 1; y <= height_; ++y) ship[x][y] = sat_.value(ship_[x][y]);
    }
    solution_ = solutionBoard(ship, width_, height_);
    return ExactAnswer::Found;
}

ExactAnswer ExactSolver::check(const CellTable& board, const Conditions& conditions)
{
    ShipGrid ship{};
    for (int x = 1; x <= width_; ++x) {
        for (int y = 1; y <= height_; ++y) {
            const int piece = board[x][y].piece;
            if (piece != PIECE_SEA && !isShapedPiece(piece)) return ExactAnswer::NoSolution;
            ship[x][y] = piece != PIECE_SEA;
        }
    }
    Conditions cells = conditions;
    for (int x = 1; x <= width_; ++x) {
        for (int y = 1; y <= height_; ++y) {
            if (board[x][y].piece != shapeFromNeighbours(ship, x, y)) return ExactAnswer::NoSolution;
            cells.literals.push_back(ship[x][y] ? ship_[x][y] : -ship_[x][y]);
        }
    }
    return solve(cells);
}
