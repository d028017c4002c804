/*
 * Turns raw arguments into names and options, loads puzzles, and reports failures in one line on
 * standard error. A command first calls readArguments and stops if it returns nothing, because the
 * usage error has then been printed already. Commands that write a file ask outputRefused before
 * the work starts, and commands that only read can give answerEachPuzzle a callback to run on each
 * loaded file. The helpers that can fail print their own report, so callers pass on the status
 * without a second message.
 */
#include "cli/cli_common.h"

#include <filesystem>
#include <iostream>

#include "model/puzzle_file.h"
#include "model/text_export.h"

bool CommandArguments::has(std::string_view option) const { return value(option).has_value(); }

// Runs through all the options without stopping at a match, so a later one wins: "--level easy
// --level hard" gives "hard". An option that takes no value is found as an empty string, which is
// what lets has() rely on this.
std::optional<std::string> CommandArguments::value(std::string_view option) const
{
    std::optional<std::string> found;
    for (const auto& [name, value] : options) {
        if (name == option) found = value;
    }
    return found;
}

std::optional<CommandArguments> readArguments(const CliCommand& command, const Arguments& arguments,
                                              std::initializer_list<KnownOption> known)
{
    CommandArguments read;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // "--" fails all three tests here and reaches the check below. After it, even "--force" is
        // taken as a file name.
        if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
            read.names.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const KnownOption* match = nullptr;
        for (const KnownOption& option : known) {
            if (option.name == argument) match = &option;
        }
        if (!match) {
            usageError(command, "unexpected argument '" + argument + "'");
            return std::nullopt;
        }
        if (match->takesValue && i + 1 == arguments.size()) {
            usageError(command, argument + " expects a value");
            return std::nullopt;
        }
        // ++i steps over the value so that it is not read again as an argument: "--seed -5" stores
        // "-5" as it is. The check above guarantees that the next element exists.
        read.options.emplace_back(argument, match->takesValue ? arguments[++i] : std::string());
    }
    return read;
}

void reportError(const std::string& subject, const std::string& reason)
{
    std::cerr << "tavrolin-cli: " << subject << ": " << reason << '\n';
}

int usageError(const CliCommand& command, const std::string& reason)
{
    reportError(command.name, reason + " (usage: tavrolin-cli " + command.name + " " + command.usage + ")");
    return EXIT_USAGE_OR_FILE;
}

bool loadPuzzleOrReport(PuzzleSession& session, const std::string& path)
{
    const LoadOutcome outcome = session.load(path);
    if (!outcome.loaded) reportError(path, outcome.error.reason);
    return outcome.loaded;
}

void reportWriteFailure(const std::string& path, const FileFailure& failure)
{
    reportError(path, failure.problem == FileProblem::WriteProtected ? failure.reason + " (--force replaces it)"
                                                                      : failure.reason);
}

bool outputRefused(const std::string& input, const std::string& output, const WriteOptions& options)
{
    // An empty input means that no file is being read, as for the generate command, and skips the
    // comparison. outputIsInputFile has already reported when it returns true.
    if (!input.empty() && outputIsInputFile(input, output)) return true;
    const auto refused = checkWriteTarget(output, options);
    if (refused) reportWriteFailure(output, *refused);
    return refused.has_value();
}

int answerEachPuzzle(const std::vector<std::string>& files,
                     const std::function<bool(PuzzleSession& session)>& answer)
{
    bool allAnswered = true;
    bool first = true;
    for (const std::string& file : files) {
        PuzzleState state;
        PuzzleSession session(state);
        // The state and the session are new for each file, so nothing carries over from the one
        // before. An unreadable file leaves `first` alone, so the first heading printed has no
        // blank line above it even when earlier files failed.
        if (!loadPuzzleOrReport(session, file)) {
            allAnswered = false;
            continue;
        }
        if (files.size() > 1) {
            std::cout << (first ? "" : "\n") << "==> " << file << " <==\n";
            first = false;
        }
        // answer() must stand on the left of &&: the other way round, one failure would keep all
        // later files from being answered.
        allAnswered = answer(session) && allAnswered;
        // The answers and the reports in the order they were made.
        std::cout.flush();
    }
    return allAnswered ? EXIT_OK : EXIT_USAGE_OR_FILE;
}

bool outputIsInputFile(const std::string& input, const std::string& output)
{
    // Compares the files (device and inode); an output that does not exist
    // yet cannot be the input, and neither can one that cannot be looked at.
    std::error_code unknown;
    if (!std::filesystem::equivalent(input, output, unknown)) return false;
    reportError(output, "is the puzzle file being read; name another output file");
    return true;
}

void printTextPicture(const PuzzleState& state)
{
    for (const std::string& line : textPictureLines(state)) std::cout << line << '\n';
}

