// tavrolin-cli: the puzzle tools for scripts and tests, without a window.
#include <algorithm>
#include <iostream>

#include "cli/cli_common.h"

namespace {

// Asked for before "--", which ends the options.
bool wantsHelp(const Arguments& arguments)
{
    // The scan stops at the first '--': in 'show -- --help' the last word is a name and the answer
    // is false, while 'show --help --' gives true.
    for (const std::string& argument : arguments) {
        if (argument == "--") return false;
        if (argument == "--help" || argument == "-h") return true;
    }
    return false;
}

void printCommandHelp(const CliCommand& command)
{
    // No line end is added after the details, so each command's text must bring its own.
    std::cout << "usage: tavrolin-cli " << command.name << ' ' << command.usage << "\n\n"
              << command.summary << "\n\n"
              << command.details;
}

// Serves both to list the commands and to find the one to run, so a command left out is unknown to
// the tool. The order here is the order in the help. Only addresses are stored, and they hold
// whatever order the commands' files are initialised in.
const CliCommand* const COMMANDS[] = {&SHOW_COMMAND, &TEXT_COMMAND, &PNG_COMMAND, &PDF_COMMAND, &SOLVE_COMMAND,
                                     &CHECK_COMMAND, &HINT_COMMAND, &EXPLAIN_COMMAND, &RATE_COMMAND, &GENERATE_COMMAND,
                                     &BOOK_COMMAND, &IMPORT_COMMAND, &EXPORT_COMMAND};

void printToolHelp(std::ostream& out)
{
    out << "usage: tavrolin-cli COMMAND ARGUMENTS...\n\ncommands:\n";
    for (const CliCommand* command : COMMANDS) {
        out << "  " << command->name << ' ' << command->usage << "\n      " << command->summary << '\n';
    }
    out << "\n'tavrolin-cli COMMAND --help' describes one command. '--' ends the options: every argument\n"
           "after it is a name, even one that starts with '-'.\n"
           "Exit status: 0 on success, 2 on a usage error or a file that cannot be read or written.\n";
}

}  // namespace

int main(int argc, char** argv)
{
    // Without a command the help goes to standard error with a failing status; help that was asked
    // for goes to standard output with success.
    if (argc < 2) {
        printToolHelp(std::cerr);
        return EXIT_USAGE_OR_FILE;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        printToolHelp(std::cout);
        return EXIT_OK;
    }
    // With argc 2 both ends are equal and the list is empty.
    const Arguments arguments(argv + 2, argv + argc);
    for (const CliCommand* command : COMMANDS) {
        if (name != command->name) continue;
        // Comes before the check for empty arguments and before the run, so help needs no valid
        // file names.
        if (wantsHelp(arguments)) {
            printCommandHelp(*command);
            return EXIT_OK;
        }
        // Every argument is a file name or an option: an empty one is a slip.
        if (std::find(arguments.begin(), arguments.end(), "") != arguments.end()) {
            return usageError(*command, "an empty argument where a file name belongs");
        }
        return command->run(arguments);
    }
    reportError(name, "unknown command (see 'tavrolin-cli --help')");
    return EXIT_USAGE_OR_FILE;
}
