/*
 * Reads a puzzle from text in one pass and writes one back in the same form. Lines cuts the bytes
 * into lines that hold something and makes a LineReader for each; readComposed takes header,
 * fleet, columns and rows in that order, and readPlayer goes on from where it stopped. They share
 * one FirstProblem, so a failed read notes its problem and returns a value, and the puzzle is
 * dropped later when a problem is found there. The readers keep views into the caller's bytes,
 * which must outlive the parse.
 */
#include "model/text_puzzle.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string_view>
#include <vector>

#include "model/composed_puzzle.h"
#include "model/move_record.h"

namespace {

// The index in this string is the mapping in both directions, so its order must follow the piece
// values: 'v' at index 3 is PIECE_SINGLE + 2, which is 23.
constexpr std::string_view CELL_SIGNS = ".o^v<>m~";  // undecided, then pieces 21 to 27
constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::optional<Piece> pieceOfSign(char sign)
{
    const std::size_t at = CELL_SIGNS.find(sign);
    if (at == std::string_view::npos) return std::nullopt;
    return at == 0 ? PIECE_UNDECIDED : Piece(PIECE_SINGLE + int(at) - 1);
}

// A piece outside PIECE_SINGLE to PIECE_SEA becomes '.', which also keeps the index within the
// string.
char signOfPiece(Piece piece)
{
    return piece >= PIECE_SINGLE && piece <= PIECE_SEA ? CELL_SIGNS[piece - PIECE_SINGLE + 1] : '.';
}

// The first problem of a parse: once there is one, later ones are not kept
// and what is read is no longer used.
class FirstProblem {
public:
    void note(const TextProblem& problem)
    {
        if (!first_) first_ = problem;
    }
    const std::optional<TextProblem>& first() const { return first_; }

private:
    std::optional<TextProblem> first_;
};

// One line without its comment, read left to right. A read that fails
// notes the problem and leaves the rest of the line unread.
class LineReader {
public:
    LineReader(std::string_view text, int number, FirstProblem& problems) : text_(text), number_(number), problems_(&problems) {}

    // Moves past blanks as a side effect. After a false result text_[position_] is a sign that is
    // not blank, so callers index it without a further check.
    bool atEnd()
    {
        skipBlanks();
        return position_ == text_.size();
    }
    void fail(TextProblemKind kind) { failAt(nextColumn(), kind); }
    void failAt(int column, TextProblemKind kind)
    {
        problems_->note({number_, column, kind});
        // With the position at the end, later reads of this line find nothing and fail too, but
        // FirstProblem ignores what they note.
        position_ = text_.size();
    }

    // A word of letters, or fails with `kind` where it should stand.
    void expectWord(std::string_view word, TextProblemKind kind)
    {
        skipBlanks();
        const std::size_t start = position_;
        while (position_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[position_]))) ++position_;
        // The whole run of letters is compared, case included, so "fleets" fails. No blank is
        // needed before a number: "fleet3" reads as the word and then 3.
        if (text_.substr(start, position_ - start) != word) failAt(columnOf(start), kind);
    }
    // A whole number of at most three digits, or fails with `kind`.
    int number(TextProblemKind kind)
    {
        // A missing number is reported as ShortLine, whatever `kind` the caller gave; `kind` is
        // for text that is there but wrong.
        if (atEnd()) {
            fail(TextProblemKind::ShortLine);
            return 0;
        }
        const std::size_t start = position_;
        int value = 0;
        // Stopping after three digits keeps the value at 999 or less, so it cannot overflow.
        while (position_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[position_])) &&
               position_ - start < 3) {
            value = value * 10 + (text_[position_++] - '0');
        }
        // Fails when no digit was read or a fourth one follows: "1234" stops at 123 and is refused
        // at the column of the 1. The value is returned even so.
        if (position_ == start || (position_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[position_])))) {
            failAt(columnOf(start), kind);
        }
        return value;
    }
    // A line's number, 0 to 15, or NO_CLUE for '-', standing on its own.
    int clue()
    {
        if (atEnd()) {
            fail(TextProblemKind::ShortLine);
            return NO_CLUE;
        }
        const std::size_t start = position_;
        const bool none = text_[position_] == '-';
        const int value = none ? (++position_, NO_CLUE) : number(TextProblemKind::BadNumber);
        // Without this test "-1" would read as '-' and leave the 1 behind, and "3x" would read as
        // 3. If number() failed, the position is already at the end and this holds.
        const bool alone = position_ == text_.size() || text_[position_] == ' ' || text_[position_] == '\t';
        if (!alone || (!none && value > 15)) failAt(columnOf(start), TextProblemKind::BadNumber);
        return value;
    }
    void expectSign(char wanted, TextProblemKind kind)
    {
        // atEnd() skips blanks first, so "6 x 5" is taken like "6x5". An ended line gives `kind`
        // here, not ShortLine.
        if (!atEnd() && text_[position_] == wanted) {
            ++position_;
        } else {
            fail(kind);
        }
    }
    Piece cell()
    {
        if (atEnd()) {
            fail(TextProblemKind::ShortLine);
            return PIECE_UNDECIDED;
        }
        const std::optional<Piece> piece = pieceOfSign(text_[position_]);
        if (!piece) {
            fail(TextProblemKind::BadCell);
            return PIECE_UNDECIDED;
        }
        // A cell takes exactly one character, so "<>.~" and "< > . ~" read alike.
        ++position_;
        return *piece;
    }
    void expectEnd()
    {
        if (!atEnd()) fail(TextProblemKind::ExtraText);
    }
    // The column of what comes next, past the blanks.
    int nextColumn()
    {
        skipBlanks();
        return columnOf(position_);
    }

private:
    void skipBlanks()
    {
        while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t')) ++position_;
    }
    static int columnOf(std::size_t position) { return int(position) + 1; }

    std::string_view text_;
    int number_;
    FirstProblem* problems_;
    std::size_t position_ = 0;
};

// The lines that hold something, comments and line ends cut off.
class Lines {
public:
    Lines(const Bytes& bytes, FirstProblem& problems)
        : text_(reinterpret_cast<const char*>(bytes.data()), bytes.size()), problems_(problems)
    {
        // Left in place, the mark would stand before the heading and expectWord would find no
        // letters there.
        if (text_.starts_with(UTF8_BYTE_ORDER_MARK)) text_.remove_prefix(UTF8_BYTE_ORDER_MARK.size());
    }

    // The next line that holds something; after the end an empty line, and
    // the problem `kind` on the line after the last.
    LineReader next(TextProblemKind kind)
    {
        if (std::optional<LineReader> line = nextIfAny()) return *line;
        // Reports the missing line, then returns an empty reader so that the caller's loops can
        // run on without a special case.
        problems_.note({number_ + 1, 1, kind});
        return LineReader({}, number_ + 1, problems_);
    }
    std::optional<LineReader> nextIfAny()
    {
        while (!text_.empty()) {
            // find gives npos when the last line has no '\n'; the two min calls then take the rest
            // of the text and remove no more than there is.
            const std::size_t end = std::min(text_.find('\n'), text_.size());
            std::string_view line = text_.substr(0, end);
            text_.remove_prefix(std::min(end + 1, text_.size()));
            // Counted before blank and comment lines are skipped, so a reported line number
            // matches the file.
            ++number_;
            line = line.substr(0, std::min(line.find('#'), line.size()));
            // A '\r' is no blank to LineReader: if it stayed, an empty CR LF line would count as
            // holding something. After a comment it is already cut off with the comment.
            if (line.ends_with('\r')) line.remove_suffix(1);
            LineReader reader(line, number_, problems_);
            if (!reader.atEnd()) return reader;
        }
        return std::nullopt;
    }

private:
    std::string_view text_;
    FirstProblem& problems_;
    int number_ = 0;
};

// The composed puzzle, or nothing after a problem.
std::optional<ComposedPuzzle> readComposed(Lines& lines, const FirstProblem& problems)
{
    ComposedPuzzle puzzle;
    LineReader header = lines.next(TextProblemKind::NoHeader);
    header.expectWord("tavrolin", TextProblemKind::NoHeader);
    // Width first, then height; the 'x' is expected just before the height.
    for (int* size : {&puzzle.width, &puzzle.height}) {
        if (size == &puzzle.height) header.expectSign('x', TextProblemKind::NoHeader);
        // Taken before the number is read, because afterwards the position is past it and the
        // problem should point at its first digit.
        const int column = header.nextColumn();
        *size = header.number(TextProblemKind::BadSize);
        if (*size < MIN_BOARD_SIZE || *size > MAX_BOARD_SIZE) header.failAt(column, TextProblemKind::BadSize);
    }
    header.expectEnd();
    if (problems.first()) return std::nullopt;  // the size bounds every loop below

    LineReader fleet = lines.next(TextProblemKind::NoFleet);
    fleet.expectWord("fleet", TextProblemKind::NoFleet);
    for (int k = 0; k < FLEET_KINDS; ++k) {
        const int column = fleet.nextColumn();
        puzzle.fleet[k] = fleet.number(TextProblemKind::BadFleetCount);
        if (puzzle.fleet[k] > maxFleetCount(k)) fleet.failAt(column, TextProblemKind::BadFleetCount);
    }
    fleet.expectEnd();

    // Entries outside the board keep NO_CLUE, since the loops below set just 1 to width and 1 to
    // height.
    puzzle.colClue.fill(NO_CLUE);
    puzzle.rowClue.fill(NO_CLUE);
    LineReader columns = lines.next(TextProblemKind::NoColumns);
    columns.expectWord("columns", TextProblemKind::NoColumns);
    for (int x = 1; x <= puzzle.width; ++x) puzzle.colClue[x] = columns.clue();
    columns.expectEnd();

    // Covers the whole table: places off the board become given sea, which includes index 0, as
    // board cells count from 1.
    for (int x = 0; x < TABLE_SIZE; ++x) {
        for (int y = 0; y < TABLE_SIZE; ++y) puzzle.cells[x][y] = puzzle.onBoard(x, y) ? Cell{} : Cell{PIECE_SEA, 1};
    }
    for (int y = 1; y <= puzzle.height; ++y) {
        LineReader row = lines.next(TextProblemKind::MissingRows);
        for (int x = 1; x <= puzzle.width; ++x) {
            const Piece piece = row.cell();
            // A sign other than '.' makes the cell given. A '.' leaves it as it was, open to the
            // player section.
            if (piece != PIECE_UNDECIDED) puzzle.cells[x][y] = Cell{piece, 1};
        }
        puzzle.rowClue[y] = row.clue();
        row.expectEnd();
    }
    // A problem in the fleet, columns or rows does not stop the reading; it is caught here, and
    // the half-filled puzzle is not returned.
    if (problems.first()) return std::nullopt;
    return puzzle;
}

// The player section, when there is one, on a state of the composed puzzle.
void readPlayer(Lines& lines, PuzzleState& state)
{
    // Without a further line the state stays in the mode creationState gave it.
    std::optional<LineReader> heading = lines.nextIfAny();
    if (!heading) return;
    heading->expectWord("player", TextProblemKind::ExtraLine);
    heading->expectEnd();
    // A heading followed by rows of '.' alone leaves MODE_SOLVE; the first piece read below
    // changes it to MODE_SOLVE_MOVES.
    state.editMode = MODE_SOLVE;
    state.selectedItem = ITEM_FIRST_PIECE;
    for (int y = 1; y <= state.boardHeight; ++y) {
        LineReader row = lines.next(TextProblemKind::MissingRows);
        for (int x = 1; x <= state.boardWidth; ++x) {
            const int column = row.nextColumn();
            const Piece piece = row.cell();
            if (piece == PIECE_UNDECIDED) continue;
            // Refused even when the sign equals the given piece, so a given cell must be '.' here.
            if (state.cells[x][y].given != 0) {
                row.failAt(column, TextProblemKind::PieceOnGivenCell);
                continue;
            }
            // Moves are recorded row by row from the left, so the order of the text becomes the
            // order of the moves.
            recordMove(state, x, y, PIECE_UNDECIDED);
            state.cells[x][y].piece = piece;
            state.editMode = MODE_SOLVE_MOVES;
        }
        row.expectEnd();
    }
    // One line more is enough to fail; what follows it is not read.
    if (std::optional<LineReader> extra = lines.nextIfAny()) extra->fail(TextProblemKind::ExtraLine);
}

constexpr const char* LINE_END = "\r\n";

std::string numberText(int number) { return number == NO_CLUE ? "-" : std::to_string(number); }

}  // namespace

const char* textProblemEnglish(TextProblemKind kind)
{
    switch (kind) {
    case TextProblemKind::NoHeader: return "expected the heading 'tavrolin WIDTHxHEIGHT'";
    case TextProblemKind::BadSize: return "the width and the height are 5 to 20";
    case TextProblemKind::NoFleet: return "expected 'fleet' and the counts of ships of 1 to 5 cells";
    case TextProblemKind::BadFleetCount: return "a fleet count is 0 to 15 for submarines, 0 to 7 for the others";
    case TextProblemKind::NoColumns: return "expected 'columns' and a number or '-' for each column";
    case TextProblemKind::BadNumber: return "a line's number is 0 to 15, or '-' for none";
    case TextProblemKind::BadCell: return "a cell is one of . ~ o ^ v < > m";
    case TextProblemKind::ShortLine: return "the line ends before the board does";
    case TextProblemKind::ExtraText: return "more than the line takes";
    case TextProblemKind::MissingRows: return "the text ends before the board's last row";
    case TextProblemKind::ExtraLine: return "a line after the puzzle's end (only 'player' may follow)";
    case TextProblemKind::PieceOnGivenCell: return "a player's piece on a given cell";
    }
    return "";
}

TextPuzzleRead parseTextPuzzle(const Bytes& text)
{
    TextPuzzleRead read;
    FirstProblem problems;
    Lines lines(text, problems);
    // readPlayer needs the composed board's size and given cells, so it runs after a clean first
    // part. A problem found there drops the whole puzzle, not just the player's pieces.
    if (const std::optional<ComposedPuzzle> composed = readComposed(lines, problems)) {
        PuzzleState state = creationState(*composed);
        readPlayer(lines, state);
        if (!problems.first()) read.puzzle = state;
    }
    if (problems.first()) read.problem = *problems.first();
    return read;
}

Bytes textPuzzleBytes(const PuzzleState& state)
{
    const int width = state.boardWidth;
    const int height = state.boardHeight;
    std::ostringstream text;
    text << "tavrolin " << width << 'x' << height << LINE_END << "fleet";
    for (int k = 0; k < FLEET_KINDS; ++k) text << ' ' << state.fleet[k].count;
    text << LINE_END << "columns";
    for (int x = 1; x <= width; ++x) text << ' ' << numberText(state.colClue[x]);
    text << LINE_END;
    // Writes the cells whose given state matches the argument and '.' for the others. A row with a
    // given '<' in column 1 and the player's '~' in column 3 becomes "< . ." above and ". . ~" in
    // the player section, which is why the two never clash when read back.
    const auto rowOf = [&state, width](int y, bool given) {
        std::string row;
        for (int x = 1; x <= width; ++x) {
            const Cell& cell = state.cells[x][y];
            row += (x > 1 ? " " : "");
            row += (cell.given != 0) == given ? signOfPiece(Piece(cell.piece)) : '.';
        }
        return row;
    };
    for (int y = 1; y <= height; ++y) text << rowOf(y, true) << "  " << numberText(state.rowClue[y]) << LINE_END;
    // In any mode but MODE_CREATE the section is written even when it holds no piece, since the
    // heading is what makes a later read choose a solving mode. In MODE_CREATE a piece that is not
    // given is not written.
    if (state.editMode != MODE_CREATE) {
        text << "player" << LINE_END;
        for (int y = 1; y <= height; ++y) text << rowOf(y, false) << LINE_END;
    }
    const std::string bytes = text.str();
    return Bytes(bytes.begin(), bytes.end());
}

TextPuzzleLoad loadTextPuzzle(const std::string& path)
{
    TextPuzzleLoad load;
    const ReadResult file = readFileBytes(path, TEXT_PUZZLE_MAX_SIZE);
    // A file that cannot be read sets `error` alone; `problem` stays empty because no text was
    // parsed.
    if (file.error) {
        load.error = file.error;
        return load;
    }
    TextPuzzleRead read = parseTextPuzzle(file.bytes);
    if (!read.puzzle) {
        load.problem = read.problem;
        load.error = FileFailure{FileProblem::NotPuzzleFile, "line " + std::to_string(read.problem.line) + ", column " +
                                                                 std::to_string(read.problem.column) + ": " +
                                                                 textProblemEnglish(read.problem.kind)};
        return load;
    }
    load.puzzle = std::move(read.puzzle);
    return load;
}

std::optional<FileFailure> writeTextPuzzle(const PuzzleState& state, const std::string& path, const WriteOptions& options)
{
    return writeFileSafely(path, textPuzzleBytes(state), options);
}
