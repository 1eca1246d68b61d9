#pragma once
// The program's growable lists: CLIST holds untyped pointers to malloc() blocks and frees them,
// CLISTOBJ holds COBJ-derived objects and deletes them. Both grow by a fixed step; the only
// failure is memory, reported by throwing the C string "Chyba LIST". GUI thread only.
#include <cstddef>

// Base of the objects a CLISTOBJ owns.
class COBJ {
 public:
  virtual ~COBJ() = default;
};

class CLIST {
 public:
  // step is the number of slots added when the list is full; below 1 it is taken as 1.
  CLIST(int capacity, int step);
  // Releases the items still held as the list's own Clear does, then frees the array. Virtual,
  // so that deleting a CLISTOBJ through a CLIST pointer still deletes its objects.
  virtual ~CLIST();
  CLIST(const CLIST&) = delete;
  CLIST& operator=(const CLIST&) = delete;

  // Allocates a zeroed array of `capacity` slots; count 0. The constructor calls it; called
  // again, it releases what the list holds and frees the old array first.
  void Init(int capacity, int step);
  // Inserts at `index`; an index below 0 or above count appends. A full list grows by step
  // first; when that fails the list keeps its old array and capacity and "Chyba LIST" is thrown.
  void Insert(void* item, int index);
  // Removes the item found by identity, without releasing it; nothing happens when it is absent.
  void Detach(void* item);
  // Removes and returns the item at the index, or NULL when the index is out of range.
  void* TakeAt(int index);
  // Forgets every item without releasing any; the array stays.
  void Reset() { count = 0; }

  // Detaches the item and releases it (when not NULL), also when it was not in the list.
  virtual void Remove(void* item);
  // Takes the item at the index and releases it, if there was one.
  virtual void RemoveAt(int index);
  // Releases every held item; count 0, the capacity stays.
  virtual void Clear();

  int capacity = 0;
  int step = 1;
  int count = 0;
  void** items = nullptr;
  // A derived list's typed alias of `items`; the new array address is written through it after
  // every reallocation. NULL for a plain CLIST.
  void*** mirror = nullptr;

 protected:
  // How an item leaves the list for good: free() here, delete in CLISTOBJ.
  virtual void Release(void* item);
};

class CLISTOBJ : public CLIST {
 public:
  CLISTOBJ(int capacity, int step);
  ~CLISTOBJ() override;

  // Objects go in and out as COBJ pointers, so a derived object is converted to its COBJ base
  // before it is stored. Remove, RemoveAt and Clear delete the objects through their virtual
  // destructor.
  void Insert(COBJ* obj, int index) { CLIST::Insert(static_cast<void*>(obj), index); }
  void Detach(COBJ* obj) { CLIST::Detach(static_cast<void*>(obj)); }
  void Remove(COBJ* obj) { Remove(static_cast<void*>(obj)); }
  COBJ* TakeObjAt(int index) { return static_cast<COBJ*>(TakeAt(index)); }
  COBJ* Obj(int index) const { return static_cast<COBJ*>(objs[index]); }

  using CLIST::Remove;

  // Alias of items (kept by the mirror); each slot holds a COBJ pointer, read it through Obj().
  void** objs = nullptr;

 protected:
  void Release(void* item) override;
};

// The allocator the lists use; tests replace it to make an allocation fail.
namespace clist_alloc {
extern void* (*Calloc)(std::size_t count, std::size_t size);
extern void* (*Realloc)(void* block, std::size_t size);
}  // namespace clist_alloc
