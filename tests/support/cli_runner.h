// Runs tavrolin-cli as a user's script would and keeps what it printed.
// The test target defines TAVROLIN_CLI as the path of the program.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "model/puzzle_file.h"
#include "tests/support/temp_dir.h"

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

inline std::string readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class CliFixture : public ::testing::Test {
protected:
    // `arguments` go to the shell as they are.
    CliRun run(const std::string& arguments)
    {
        const std::string out = dir.file("stdout");
        const std::string err = dir.file("stderr");
        const int raw = std::system((std::string(TAVROLIN_CLI) + " " + arguments + " >" + out + " 2>" + err).c_str());
        return {WEXITSTATUS(raw), readWholeFile(out), readWholeFile(err)};
    }

    // Saves the puzzle in the test's folder and returns its path.
    std::string saved(const PuzzleState& state, const std::string& name)
    {
        const std::string path = dir.file(name);
        EXPECT_FALSE(savePuzzleFile(state, path));
        return path;
    }

    TempDir dir;
};
