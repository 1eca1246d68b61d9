#include "foundation/CList.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace clist_alloc {
void* (*Calloc)(std::size_t, std::size_t) = std::calloc;
void* (*Realloc)(void*, std::size_t) = std::realloc;
}  // namespace clist_alloc

namespace {
// The only exception the program raises itself.
[[noreturn]] void ThrowListError() {
  throw "Chyba LIST";
}
}  // namespace

CLIST::CLIST(int capacity, int step) {
  Init(capacity, step);
}

CLIST::~CLIST() {
  // A CLISTOBJ has already deleted its objects in its own destructor; what is left here are
  // malloc() blocks.
  CLIST::Clear();
  std::free(items);
  items = nullptr;
}

void CLIST::Init(int newCapacity, int newStep) {
  if (newCapacity < 0) newCapacity = 0;
  // At least one slot is allocated so that an empty list still has an array to grow.
  void** array = static_cast<void**>(clist_alloc::Calloc(
      static_cast<std::size_t>(newCapacity > 0 ? newCapacity : 1), sizeof(void*)));
  if (!array) ThrowListError();
  // Called again on a list in use, it first empties the list and frees the old array; a derived
  // list's alias follows the new array.
  if (items) {
    Clear();
    std::free(items);
  }
  capacity = newCapacity;
  step = newStep < 1 ? 1 : newStep;
  count = 0;
  items = array;
  if (mirror) *mirror = items;
}

void CLIST::Insert(void* item, int index) {
  if (count >= capacity) {
    if (capacity > INT_MAX - step) ThrowListError();
    const int grown = capacity + step;
    if (static_cast<std::size_t>(grown) > SIZE_MAX / sizeof(void*)) ThrowListError();
    // realloc leaves the old block alone when it fails, so the list stays as it was.
    void** array = static_cast<void**>(
        clist_alloc::Realloc(items, static_cast<std::size_t>(grown) * sizeof(void*)));
    if (!array) ThrowListError();
    items = array;
    capacity = grown;
    if (mirror) *mirror = items;
  }
  const int position = (index < 0 || index > count) ? count : index;
  for (int i = count; i > position; --i) items[i] = items[i - 1];
  items[position] = item;
  ++count;
}

void CLIST::Detach(void* item) {
  for (int i = 0; i < count; ++i) {
    if (items[i] == item) {
      TakeAt(i);
      return;
    }
  }
}

void* CLIST::TakeAt(int index) {
  if (index < 0 || index >= count) return nullptr;
  void* item = items[index];
  for (int i = index; i + 1 < count; ++i) items[i] = items[i + 1];
  --count;
  items[count] = nullptr;
  return item;
}

void CLIST::Remove(void* item) {
  Detach(item);
  if (item) Release(item);
}

void CLIST::RemoveAt(int index) {
  if (void* item = TakeAt(index)) Release(item);
}

void CLIST::Clear() {
  for (int i = 0; i < count; ++i) {
    if (items[i]) Release(items[i]);
    items[i] = nullptr;
  }
  count = 0;
}

void CLIST::Release(void* item) {
  std::free(item);
}

CLISTOBJ::CLISTOBJ(int capacity, int step) : CLIST(capacity, step) {
  mirror = &objs;
  objs = items;
}

CLISTOBJ::~CLISTOBJ() {
  Clear();
}

void CLISTOBJ::Release(void* item) {
  delete static_cast<COBJ*>(item);
}
