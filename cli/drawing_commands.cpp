// The drawing commands as both programs list and check them.
#include "cli/drawing_commands.h"

// The name has to equal the "png" that drawPng hands over in tavrolin-cli, because
// tavrolin-cli-draw picks the command by comparing names. The extern declaration in the included
// header is what makes this const visible to other source files.
const CliCommand PNG_COMMAND = {
    "png", "FILE.tvr OUT.png [--force]", "Paints the window's client area for the puzzle into a PNG image.",
    "The picture is the one the window shows after loading the puzzle, drawn by the same code, at the\n"
    "size of the window's client area on a desktop with a slim frame and menu bar. No display is needed.\n"
    "An existing OUT.png is replaced; a write-protected one only with --force.\n",
    drawPng};

const CliCommand PDF_COMMAND = {
    "pdf", "FILE.tvr OUT.pdf [--force]", "Writes the printed page as a one-page A4 PDF.",
    "The page is the one the window prints, in the same physical units; a PDF has no unprintable border,\n"
    "so its positions count from the sheet's top-left corner. An existing OUT.pdf is replaced;\n"
    "a write-protected one only with --force.\n",
    drawPdf};

// Here the output comes first, unlike png and pdf, because drawBook takes the first name as the
// output and all the others as puzzles. The promise that nothing is written after a refusal holds
// because drawBook checks every puzzle before its single write.
const CliCommand BOOK_COMMAND = {
    "book", "OUT.pdf FILE.tvr... [--force]", "Writes a book of puzzles with their answers as an A4 PDF.",
    "The puzzles in the order given, numbered from 1, as many to a sheet as fit at a readable size (one a\n"
    "sheet at 20 x 20), each drawn as the printed page draws it, under its number and its level (the rate\n"
    "command's, left out for a puzzle beyond the deductions); then the answer sheets, the solutions\n"
    "small. A puzzle without exactly one solution is refused with one line, and nothing is written.\n"
    "An existing OUT.pdf is replaced; a write-protected one only with --force.\n",
    drawBook};
