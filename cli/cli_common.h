// What the command-line tool's commands share: argument checks, loading a
// puzzle with a one-line report, and the exit statuses.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/safe_file_writer.h"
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

// A command's arguments as every command reads them: one that starts with
// '-' is an option (a lone "-" is a name) until "--", which ends the
// options so that any file name can follow; an option that takes a value
// takes the next argument as it is.
struct CommandArguments {
    Arguments names;                                           // files and numbers, in order
    std::vector<std::pair<std::string, std::string>> options;  // as given, in order

    bool has(std::string_view option) const;
    // What the option's last appearance said.
    std::optional<std::string> value(std::string_view option) const;
    // --force, which lets a write replace a write-protected file.
    WriteOptions writeOptions() const { return {.replaceWriteProtected = has("--force")}; }
};

struct KnownOption {
    std::string_view name;
    bool takesValue = false;
};

inline constexpr KnownOption FORCE_OPTION{"--force"};

// The command's arguments, or nothing after a usage error for an unknown
// option or an option without its value.
std::optional<CommandArguments> readArguments(const CliCommand& command, const Arguments& arguments,
                                              std::initializer_list<KnownOption> known);

// Prints "tavrolin-cli: <subject>: <reason>" on standard error.
void reportError(const std::string& subject, const std::string& reason);

// Prints the command's usage on standard error and returns the usage status.
int usageError(const CliCommand& command, const std::string& reason);

// Loads the file into the session's puzzle, or reports why it cannot be read.
bool loadPuzzleOrReport(PuzzleSession& session, const std::string& path);

// Reports a file that could not be written; a write-protected one with
// the option that replaces it.
void reportWriteFailure(const std::string& path, const FileFailure& failure);

// Whether the output cannot be written, checked before any work: it names
// the input file (when there is one), or checkWriteTarget refuses it.
// Reports why when it cannot.
bool outputRefused(const std::string& input, const std::string& output, const WriteOptions& options);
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
extern const CliCommand BOOK_COMMAND;
extern const CliCommand IMPORT_COMMAND;
extern const CliCommand EXPORT_COMMAND;
