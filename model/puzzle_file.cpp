#include "model/puzzle_file.h"

#include <algorithm>
#include <cstdint>

#include "model/move_record.h"

namespace {

constexpr int OFFSET = 48;
constexpr int CLOSING_LINE_FEEDS = 4;

// The values an offset byte and an offset pair give back unchanged. A pair
// stores the quotient and the remainder by 100, both with the value's sign,
// so below -48 the remainders of -49 to -99 no longer fit a byte.
constexpr int OFFSET_BYTE_LOW = -OFFSET;
constexpr int OFFSET_BYTE_HIGH = 255 - OFFSET;
constexpr int OFFSET_PAIR_LOW = OFFSET_BYTE_LOW;
constexpr int OFFSET_PAIR_HIGH = OFFSET_BYTE_HIGH * 100 + 99;

// Every value the loader checks lies within what its encoding holds. The
// working counts it does not check (unknownCells, a fleet entry's
// remaining, the solver's line tables) are saved clamped to that range: a
// count that wrapped would come back as an unrelated number.
class Writer {
public:
    void raw(int value) { bytes_.push_back(static_cast<std::uint8_t>(value)); }
    void offsetByte(int value) { raw(std::clamp(value, OFFSET_BYTE_LOW, OFFSET_BYTE_HIGH) + OFFSET); }
    void offsetPair(int value)
    {
        value = std::clamp(value, OFFSET_PAIR_LOW, OFFSET_PAIR_HIGH);
        offsetByte(value / 100);  // C++ division truncates toward zero, as the format wants
        offsetByte(value % 100);
    }
    Bytes take() { return std::move(bytes_); }

private:
    Bytes bytes_;
};

class Reader {
public:
    explicit Reader(const Bytes& bytes) : bytes_(bytes) {}

    bool endedEarly() const { return endedEarly_; }
    int raw() { return static_cast<std::int8_t>(next()); }
    int offsetByte() { return next() - OFFSET; }
    int offsetPair()
    {
        const int high = offsetByte();
        return static_cast<std::int16_t>(high * 100 + offsetByte());
    }

private:
    int next()
    {
        if (position_ >= bytes_.size()) {
            endedEarly_ = true;
            return 0;
        }
        return bytes_[position_++];
    }

    const Bytes& bytes_;
    std::size_t position_ = 0;
    bool endedEarly_ = false;
};

// Every table is walked in the file's order by one routine, so that the
// reader and the writer cannot drift apart.
template <typename Io, typename State>
void walkTables(Io& io, State& state)
{
    for (auto& column : state.cells) {
        for (auto& cell : column) {
            io(cell.piece);
            io(cell.given);
        }
    }
    for (int i = 0; i < TABLE_SIZE; ++i) {
        io(state.colClue[i]);
        io(state.rowClue[i]);
        io(state.colRemain[i]);
        io(state.rowRemain[i]);
        io(state.colUnknown[i]);
        io(state.rowUnknown[i]);
    }
    for (auto& entry : state.fleet) {
        io(entry.count);
        io(entry.remaining);
    }
    for (int i = 0; i < MAX_MOVES; ++i) {
        io(state.undoX[i]);
        io(state.undoY[i]);
        io(state.undoPiece[i]);
    }
}

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

bool isPieceCode(int piece)
{
    return piece == PIECE_UNDECIDED || piece == PIECE_SHIP || isPalettePiece(piece);
}

// Why a decoded state cannot be used, or nothing when every value is in range.
std::optional<std::string> findInvalidValue(const PuzzleState& s)
{
    if (!inRange(s.editMode, MODE_CREATE, MODE_SOLVED)) return "mode out of range";
    if (!inRange(s.boardReady, 0, 2)) return "paint phase out of range";
    if (!inRange(s.boardWidth, MIN_BOARD_SIZE, MAX_BOARD_SIZE)) return "board width out of range";
    if (!inRange(s.boardHeight, MIN_BOARD_SIZE, MAX_BOARD_SIZE)) return "board height out of range";
    if (!inRange(s.selectedItem, ITEM_FIRST_PIECE, ITEM_LAST_NUMBER)) return "palette item out of range";
    if (!inRange(s.solveStatus, STATUS_NONE, STATUS_ALTERNATIVE)) return "status out of range";

    for (int x = 0; x < TABLE_SIZE; ++x) {
        for (int y = 0; y < TABLE_SIZE; ++y) {
            const Cell& cell = s.cells[x][y];
            const bool valid = isInterior(s, x, y)
                                   ? (cell.given == 0 && isPieceCode(cell.piece)) ||
                                         (cell.given == 1 && isPalettePiece(cell.piece))
                                   : cell.given == 1 && cell.piece == PIECE_SEA;
            if (!valid) return "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") holds an unknown code";
        }
    }
    for (int i = 0; i < TABLE_SIZE; ++i) {
        for (int clue : {s.colClue[i], s.rowClue[i]}) {
            if (!inRange(clue, 0, 15) && clue != NO_CLUE) return "line number out of range";
        }
    }
    for (int k = 0; k < FLEET_KINDS; ++k) {
        if (!inRange(s.fleet[k].count, 0, maxFleetCount(k))) return "fleet count out of range";
    }
    return findMoveRecordFault(s);
}

}  // namespace

Bytes encodePuzzleFile(const PuzzleState& state)
{
    Writer writer;
    writer.raw(state.editMode);
    writer.raw(state.boardReady);
    writer.raw(state.boardWidth);
    writer.raw(state.boardHeight);
    writer.offsetByte(state.selectedItem);
    writer.offsetPair(state.unknownCells);
    writer.offsetPair(state.moveCount);
    auto writeOne = [&writer](auto value) { writer.offsetByte(value); };
    walkTables(writeOne, state);
    // The read error tells of a load that failed, not of the puzzle on
    // screen: saved, it would make the good puzzle reopen as a failed load.
    writer.raw(state.solveStatus == STATUS_READ_ERROR ? STATUS_NONE : state.solveStatus);
    for (int i = 0; i < CLOSING_LINE_FEEDS; ++i) writer.raw('\n');
    return writer.take();
}

std::optional<FileFailure> decodePuzzleFile(const Bytes& logical, PuzzleState& into)
{
    Reader reader(logical);
    into.editMode = static_cast<Mode>(reader.raw());
    into.boardReady = static_cast<std::int8_t>(reader.raw());
    into.boardWidth = static_cast<std::int8_t>(reader.raw());
    into.boardHeight = static_cast<std::int8_t>(reader.raw());
    into.selectedItem = static_cast<std::int8_t>(reader.offsetByte());
    into.unknownCells = static_cast<std::int16_t>(reader.offsetPair());
    into.moveCount = static_cast<std::int16_t>(reader.offsetPair());
    auto readOne = [&reader](auto& field) { field = static_cast<std::remove_reference_t<decltype(field)>>(reader.offsetByte()); };
    walkTables(readOne, into);
    into.solveStatus = static_cast<Status>(reader.raw());
    if (reader.endedEarly()) return FileFailure{FileProblem::EndsEarly, "the file ends early"};
    // The closing line feeds carry nothing and are not read, nor is what an
    // editor or a transfer added after them: a file cut anywhere after the
    // status, or longer than the program writes it, loses nothing.
    if (auto invalid = findInvalidValue(into)) return FileFailure{FileProblem::NotPuzzleFile, "not a puzzle file (" + *invalid + ")"};
    return std::nullopt;
}

LoadOutcome loadPuzzleFile(PuzzleState& state, const std::string& path)
{
    LoadOutcome outcome;
    const ReadResult file = readFileStart(path, PUZZLE_FILE_READ_SIZE);
    PuzzleState decoded = state;
    std::optional<FileFailure> failure = file.error;
    if (!failure) failure = decodePuzzleFile(fromTextMode(file.bytes), decoded);
    if (failure) {
        outcome.error = *failure;
        state.solveStatus = STATUS_READ_ERROR;
        return outcome;
    }
    decoded.resizePending = 1;
    // A file saved while it showed the read error reloads as a failed load.
    if (decoded.solveStatus != STATUS_READ_ERROR) decoded.boardReady = 1;
    state = decoded;
    outcome.loaded = true;
    return outcome;
}

std::optional<FileFailure> savePuzzleFile(const PuzzleState& state, const std::string& path,
                                          const WriteOptions& options)
{
    return writeFileSafely(path, toTextMode(encodePuzzleFile(state)), options);
}
