// The one way the program writes a file (puzzle file, text picture, text
// puzzle, picture, printed page): the whole content is made in memory
// first, then written so that the target is either the old file or the
// whole new one, whatever happens on the way.
#pragma once

#include <optional>
#include <string>

#include "model/byte_stream.h"

struct WriteOptions {
    // A target the user protected against writing is replaced only when
    // the user said so (the tool's --force, the window's question).
    bool replaceWriteProtected = false;
};

// Why the target cannot be written, checked before any work is done: no
// name; a folder, a device, a pipe, a socket, a link to nothing or a link
// loop; a file protected against writing (unless the options allow it); a
// folder that is not there or cannot be written to. A target that is a
// symbolic link is judged by the file it leads to.
std::optional<FileFailure> checkWriteTarget(const std::string& path, const WriteOptions& options = {});

// Writes the bytes to the target after checkWriteTarget: into a private
// temporary file in the target's folder (one without a name where the file
// system allows it, linked into place at the end), flushed to disk, then
// renamed over the target. On any failure (a full disk among them) the old
// file stays as it was and no temporary file is left. The new file keeps the
// permission bits of the file it replaces, and its owner and group where
// the writer may set them (as root); a new file gets 0666 less the umask.
// A target that is a symbolic link stays a link: the file it leads to is
// replaced. Temporary files of this program that a killed writer left in
// the folder are removed. Returns why on failure.
std::optional<FileFailure> writeFileSafely(const std::string& path, const Bytes& bytes,
                                           const WriteOptions& options = {});
