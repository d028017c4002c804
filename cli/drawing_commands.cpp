// The drawing commands as both programs list and check them.
#include "cli/drawing_commands.h"

const CliCommand PNG_COMMAND = {
    "png", "FILE.tvr OUT.png", "Paints the window's client area for the puzzle into a PNG image.",
    "The picture is the one the window shows after loading the puzzle, drawn by the same code, at the\n"
    "size of the window's client area on a desktop with a slim frame and menu bar. No display is needed.\n"
    "An existing OUT.png is replaced.\n",
    drawPng};

const CliCommand PDF_COMMAND = {
    "pdf", "FILE.tvr OUT.pdf", "Writes the printed page as a one-page A4 PDF.",
    "The page is the one the window prints, in the same physical units; a PDF has no unprintable border,\n"
    "so its positions count from the sheet's top-left corner. An existing OUT.pdf is replaced.\n",
    drawPdf};
