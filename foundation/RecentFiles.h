#pragma once
// The list of recent parameter files: up to ten paths, most recent first. Entry 0 is the
// current file (empty after New); the menu shows entries 1..9. Each entry keeps its menu
// caption in step with its path; a caption carries its entry's number, so every caption is
// rebuilt when the entries move. Paths compare exactly, byte for byte.
#include <array>
#include <string>
#include <string_view>

constexpr int kHistorySize = 10;
constexpr size_t kHistoryCaptionLength = 127;  // characters, not bytes

// The caption of entry index: "<index> <name>", where the name is the part of the path after
// its last backslash (or, without one, after its last slash), cut to 127 characters and then
// at its last full stop, so the extension is dropped ("3 data" for .../data.ign).
std::string HistoryCaptionFor(int index, std::string_view path);

struct RecentFileList {
  std::array<std::string, kHistorySize> HistoryPath;
  std::array<std::string, kHistorySize> HistoryCaption;
  int HistoryCount = 0;

  // Rebuilds the caption of entry i.
  void UpdateHistoryCaption(int i);
  // Puts the path at the front. A non-empty path first drops the empty entry, so the list
  // never holds two; a path already in the list moves to the front; a new one pushes the
  // others back and the last falls off a full list.
  void Add(std::string_view path);
  // Drops the first entry equal to the path; false when there is none.
  bool Remove(std::string_view path);
  // Sets entry i while the stored list is read; the count becomes i + 1.
  void SetLoaded(int i, std::string_view path);
  void Clear();

 private:
  void RemoveAt(int i);
  void UpdateAllCaptions();
};
