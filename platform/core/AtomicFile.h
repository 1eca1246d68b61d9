#pragma once
// Writes a whole file so that it is either replaced completely or not at all: the bytes go to a
// temporary file in the same folder, are flushed and synced, and the temporary file is renamed
// over the old one. A failed write leaves the old file as it was.
#include <string>
#include <string_view>

struct AtomicWriteResult {
  bool ok = false;
  int error = 0;  // errno of the step that failed
  std::string message;
};

AtomicWriteResult WriteFileAtomically(const std::string& path, std::string_view contents,
                                      unsigned mode = 0644);

// Whether a file can be written at path later: path is not a folder, and a temporary file can be
// created in its folder now (it is removed again). An existing file at path is not touched.
AtomicWriteResult CheckFileCanBeWritten(const std::string& path);
