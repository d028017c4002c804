// Conversion of the program's texts (UTF-8 in the source) to code page 932,
// the encoding of the files the program writes.
#pragma once

#include <string>

#include "model/byte_stream.h"

// Throws std::runtime_error when the converter is missing or a character
// has no code page 932 form; the program's own texts always have one.
Bytes toCp932(const std::string& utf8);
