// tavrolin-cli-draw: the commands of tavrolin-cli that draw with Qt (png,
// pdf, book), run by tavrolin-cli with the arguments it has looked at:
//   tavrolin-cli-draw COMMAND ARGUMENTS...
#include <algorithm>
#include <string>

#include "cli/drawing_commands.h"

int main(int argc, char** argv)
{
    const std::string name = argc > 1 ? argv[1] : "";
    const Arguments arguments(argv + std::min(argc, 2), argv + argc);
    for (const CliCommand* command : {&PNG_COMMAND, &PDF_COMMAND, &BOOK_COMMAND}) {
        if (name == command->name) return command->run(arguments);
    }
    reportError(name, "not a drawing command (tavrolin-cli-draw runs the png, pdf and book commands of tavrolin-cli)");
    return EXIT_USAGE_OR_FILE;
}
