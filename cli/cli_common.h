// What the command-line tool's commands share: argument checks, loading a
// puzzle with a one-line report, and the exit statuses.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "play/puzzle_session.h"

inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_USAGE_OR_FILE = 2;

using Arguments = std::vector<std::string>;

struct CliCommand {
    const char* name;
    const char* usage;    // the arguments after the command's name
    const char* summary;  // one line for the tool's help
    const char* details;  // the command's own help, after its usage line
    int (*run)(const Arguments& arguments);
};

// Prints "tavrolin-cli: <subject>: <reason>" on standard error.
void reportError(const std::string& subject, const std::string& reason);

// Prints the command's usage on standard error and returns the usage status.
int usageError(const CliCommand& command, const std::string& reason);

// Loads the file into the session's puzzle, or reports why it cannot be read.
bool loadPuzzleOrReport(PuzzleSession& session, const std::string& path);

// Loads each puzzle file in turn and hands it to `answer`. With two files or
// more each answer is headed by a line "==> FILE <==", after a blank line
// for all but the first, as head(1) heads its files. A file that cannot be
// read is reported and the next one answered; `answer` returns false when it
// failed (after its report). The exit status: EXIT_OK when every file was
// answered.
int answerEachPuzzle(const std::vector<std::string>& files,
                     const std::function<bool(PuzzleSession& session)>& answer);

// Whether the output names the input file itself, however it is spelled
// (another path, a link, a hard link); reports it when it does.
bool outputIsInputFile(const std::string& input, const std::string& output);

// A piece as the tool's output names it: sea, single, top, bottom, left,
// right, middle; ship for a ship cell of open shape.
const char* toolPieceName(Piece piece);

// Writes the board as the text picture, in UTF-8.
void printTextPicture(const PuzzleState& state);

// Implemented in the command files.
extern const CliCommand SHOW_COMMAND;
extern const CliCommand TEXT_COMMAND;
extern const CliCommand PNG_COMMAND;
extern const CliCommand PDF_COMMAND;
extern const CliCommand SOLVE_COMMAND;
extern const CliCommand HINT_COMMAND;
extern const CliCommand CHECK_COMMAND;
extern const CliCommand GENERATE_COMMAND;
extern const CliCommand EXPLAIN_COMMAND;
extern const CliCommand RATE_COMMAND;
