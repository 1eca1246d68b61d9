#pragma once
// Whole files as bytes, for tests that check what the program wrote.
#include <filesystem>
#include <string>

// The file's bytes; empty when it cannot be read.
std::string ReadAll(const std::filesystem::path& path);
// Writes the bytes as they are (no line-end translation).
void WriteAll(const std::filesystem::path& path, const std::string& bytes);
