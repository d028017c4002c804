// 簡易タヴロリン: the desktop program. It takes no options of its own.
#include "app/tavrolin_app.h"

namespace {
CTavrolinApp theApp;  // exists, with the puzzle, before main runs
}

int main(int argc, char** argv) { return theApp.run(argc, argv); }
