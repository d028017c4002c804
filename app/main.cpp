// 簡易タヴロリン: the desktop program. Its one argument is a puzzle file to open.
#include "app/tavrolin_app.h"

namespace {
CTavrolinApp theApp;  // exists, with the puzzle, before main runs
}

int main(int argc, char** argv) { return theApp.run(argc, argv); }
