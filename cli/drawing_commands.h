// The commands that draw with Qt, png, pdf and book. They run in a program of
// their own, tavrolin-cli-draw, so that every other command of tavrolin-cli
// starts without loading Qt's libraries: in tavrolin-cli these functions
// hand the command over to that program, in tavrolin-cli-draw they draw.
#pragma once

#include "cli/cli_common.h"

int drawPng(const Arguments& arguments);
int drawPdf(const Arguments& arguments);
int drawBook(const Arguments& arguments);
