/*
 * Keeps the used entries packed at the front of HistoryPath, with HistoryCount marking their end.
 * Add and Remove shift paths within that range and then rebuild the captions, because a shifted
 * entry gets a new number.
 */
#include "foundation/RecentFiles.h"

#include <algorithm>

namespace {
// Byte length of the first `chars` UTF-8 characters of s (all of s when it is shorter).
size_t Utf8Prefix(std::string_view s, size_t chars) {
  // Each round takes one byte and the continuation bytes (10xxxxxx) after it, so a cut never
  // splits a character.
  size_t i = 0;
  for (size_t n = 0; i < s.size() && n < chars; ++n) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}
}  // namespace

std::string HistoryCaptionFor(int index, std::string_view path) {
  size_t cut = path.rfind('\\');
  if (cut == std::string_view::npos) cut = path.rfind('/');
  const std::string_view name = cut == std::string_view::npos ? path : path.substr(cut + 1);
  std::string caption = std::to_string(index) + " " + std::string(name);
  // The limit covers the whole caption, number and space included. It is applied before the
  // extension is dropped, so a full stop beyond the cut no longer counts.
  caption.resize(Utf8Prefix(caption, kHistoryCaptionLength));
  if (const size_t dot = caption.rfind('.'); dot != std::string::npos) caption.resize(dot);
  return caption;
}

void RecentFileList::UpdateHistoryCaption(int i) {
  if (i < 0 || i >= kHistorySize) return;
  HistoryCaption[static_cast<size_t>(i)] =
      HistoryCaptionFor(i, HistoryPath[static_cast<size_t>(i)]);
}

void RecentFileList::UpdateAllCaptions() {
  for (int i = 0; i < kHistorySize; ++i) {
    if (i < HistoryCount)
      UpdateHistoryCaption(i);
    else
      HistoryCaption[static_cast<size_t>(i)].clear();
  }
}

// Needs 0 <= i < HistoryCount. Later entries move up one place and the freed last one is emptied;
// captions are left to the caller.
void RecentFileList::RemoveAt(int i) {
  std::move(HistoryPath.begin() + i + 1, HistoryPath.begin() + HistoryCount,
            HistoryPath.begin() + i);
  --HistoryCount;
  HistoryPath[static_cast<size_t>(HistoryCount)].clear();
}

void RecentFileList::Add(std::string_view path) {
  if (!path.empty()) {
    for (int i = 0; i < HistoryCount; ++i) {
      if (HistoryPath[static_cast<size_t>(i)].empty()) {
        RemoveAt(i);
        break;
      }
    }
  }
  int found = -1;
  for (int i = 0; i < HistoryCount && found < 0; ++i)
    if (HistoryPath[static_cast<size_t>(i)] == path) found = i;
  if (found < 0) {
    // With 3 entries the count becomes 4 and slot 3 is filled; with 10 it stays 10 and slot 9, the
    // oldest, is overwritten.
    HistoryCount = std::min(HistoryCount + 1, kHistorySize);
    found = HistoryCount - 1;  // the slot that is overwritten: free, or the oldest entry
  }
  // Only the entries before the found slot move back, over the old copy; those behind it keep
  // their places.
  std::move_backward(HistoryPath.begin(), HistoryPath.begin() + found,
                     HistoryPath.begin() + found + 1);
  HistoryPath[0] = std::string(path);
  UpdateAllCaptions();
}

bool RecentFileList::Remove(std::string_view path) {
  for (int i = 0; i < HistoryCount; ++i) {
    if (HistoryPath[static_cast<size_t>(i)] == path) {
      RemoveAt(i);
      UpdateAllCaptions();
      return true;
    }
  }
  return false;
}

void RecentFileList::SetLoaded(int i, std::string_view path) {
  if (i < 0 || i >= kHistorySize) return;
  HistoryPath[static_cast<size_t>(i)] = std::string(path);
  // Entries are expected in ascending order, since a lower index set last would shorten the list.
  HistoryCount = i + 1;
  UpdateHistoryCaption(i);
}

void RecentFileList::Clear() {
  for (std::string& p : HistoryPath) p.clear();
  for (std::string& c : HistoryCaption) c.clear();
  HistoryCount = 0;
}
