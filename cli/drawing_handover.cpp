// tavrolin-cli's side of the drawing commands: it runs tavrolin-cli-draw in
// its own place (exec), which then answers with the same output and exit
// status as if the command had run here.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "cli/drawing_commands.h"

namespace {

// The drawing program beside this one (the build tree), or where the
// install puts it relative to this one. Nothing when this program cannot
// tell where it is: never a program of the current folder.
std::filesystem::path drawingProgram()
{
    std::error_code unknown;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", unknown);
    if (unknown || !self.is_absolute()) return {};
    const std::filesystem::path folder = self.parent_path();
    const std::filesystem::path beside = folder / "tavrolin-cli-draw";
    if (access(beside.c_str(), X_OK) == 0) return beside;
    return (folder / TAVROLIN_DRAW_PROGRAM_FROM_BINDIR).lexically_normal();
}

int handOver(const char* command, const Arguments& arguments)
{
    const std::string program = drawingProgram().string();
    if (program.empty()) {
        reportError(command, "cannot find the drawing program tavrolin-cli-draw");
        return EXIT_USAGE_OR_FILE;
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(command)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    reportError(program, std::string("cannot run the drawing program: ") + std::strerror(errno));
    return EXIT_USAGE_OR_FILE;
}

}  // namespace

int drawPng(const Arguments& arguments) { return handOver("png", arguments); }
int drawPdf(const Arguments& arguments) { return handOver("pdf", arguments); }
int drawBook(const Arguments& arguments) { return handOver("book", arguments); }
