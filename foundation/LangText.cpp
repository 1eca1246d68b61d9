#include "foundation/LangText.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "foundation/MessageBoxes.h"

int LngIndex = 0;

namespace {

constexpr int kMaxParts = 3;
constexpr size_t kMaxPartLength = 255;

// The three boxes exist for malformed literals of the program itself and speak Czech only.
void ShowLangError(const std::string& text) {
  ShowMessageBox(text.c_str(), "Error", Mb::Ok);
}

bool IsTrailingBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Splits an unsplit literal "###a##b##c" in place. Byte 1 becomes the number of parts, the byte
// before each part that has a successor its length before trimming, and each such part ends
// with NUL where its "##" began, its trailing blanks cut by more NULs. Returns false after
// showing a box when the literal is malformed.
bool Split(char* text) {
  if (text[2] != '#') {
    ShowLangError(std::string("Chybi ### na zacatku v jazykovem retezci !\n") + text);
    return false;
  }
  // The boxes show the literal as it was written, not the half-split bytes.
  const std::string original = text;
  char* part = text + 3;
  for (int i = 0; i < kMaxParts; ++i) {
    text[1] = static_cast<char>(i + 1);
    char* separator = std::strstr(part, "##");
    if (!separator) break;  // the last part
    *separator = '\0';
    const size_t length = static_cast<size_t>(separator - part);
    if (length > kMaxPartLength) {
      ShowLangError("Prilis dlouha jazykova mutace (>255 chars) !\n" + original);
      return false;
    }
    part[-1] = static_cast<char>(static_cast<unsigned char>(length));
    for (char* end = separator; end - 1 > part && IsTrailingBlank(end[-1]);) *--end = '\0';
    part = separator + 2;
  }
  return true;
}

}  // namespace

namespace {

struct LiteralCopies {
  std::mutex mutex;
  std::unordered_map<const char*, std::unique_ptr<char[]>> byLiteral;
  std::unordered_map<const char*, size_t> sizes;  // of each copy, its NUL included
};

LiteralCopies& Copies() {
  static LiteralCopies copies;
  return copies;
}

// The bytes known to belong to a text: a literal copy's own, else those up to its NUL.
size_t KnownSize(const char* text) {
  LiteralCopies& c = Copies();
  {
    std::lock_guard<std::mutex> lock(c.mutex);
    const auto found = c.sizes.find(text);
    if (found != c.sizes.end()) return found->second;
  }
  return std::strlen(text) + 1;
}

// A part may start at `at` only when it starts and ends (with its NUL) inside the text.
bool PartInside(const char* text, size_t size, size_t at) {
  return at < size && std::memchr(text + at, '\0', size - at) != nullptr;
}

}  // namespace

const char* LangText(char* text, int language) {
  if (!text) return nullptr;
  return LangText(text, language, KnownSize(text));
}

const char* LangText(char* text, int language, size_t size) {
  if (!text) return nullptr;
  if (size < 2 || text[0] != '#') return text;
  if (text[1] == '#' && !Split(text)) return text;

  if (language == -1) language = LngIndex;
  if (language < 0 || language > 2) language = 0;

  const int count = static_cast<unsigned char>(text[1]);
  if (count == 0 || count > kMaxParts) {
    char message[96];
    std::snprintf(message, sizeof message, "Chybny pocet jazykovych mutaci (%i > %i || %i==0) !\n ",
                  count, kMaxParts, count);
    ShowLangError(message);
    return text;
  }

  constexpr size_t kFirst = 3;
  if (!PartInside(text, size, kFirst)) return text;
  const char* first = text + kFirst;
  if (language >= count) return first;
  size_t at = kFirst;
  for (int i = 0; i < language; ++i) {
    at += static_cast<unsigned char>(text[at - 1]) + 2u;
    if (!PartInside(text, size, at)) return text;
  }
  const char* part = text + at;
  if (part[0] == '\0' || std::strcmp(part, "..") == 0) return first;
  return part;
}

char* LangLiteral(const char* literal) {
  if (!literal) return nullptr;
  LiteralCopies& c = Copies();
  std::lock_guard<std::mutex> lock(c.mutex);
  auto& copy = c.byLiteral[literal];
  if (!copy) {
    const size_t size = std::strlen(literal) + 1;
    copy = std::make_unique<char[]>(size);
    std::memcpy(copy.get(), literal, size);
    c.sizes[copy.get()] = size;
  }
  return copy.get();
}
