// The fuzz harness of the plain-text puzzle: one input, taken as the text
// of a puzzle, goes through the reader, and what it reads through the
// writer and the reader again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The first broken promise for this input, or nothing: refused text names
// a line and a column within it; a read puzzle holds only values a puzzle
// file takes, and its text reads back to the same composed puzzle and the
// same text.
std::optional<std::string> checkTextPuzzle(const std::uint8_t* data, std::size_t size);
