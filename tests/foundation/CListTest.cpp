#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/CList.h"

namespace {

// Items that count how often they are destroyed.
struct Counted : COBJ {
  explicit Counted(int* deaths) : deaths_(deaths) {}
  ~Counted() override { ++*deaths_; }
  int* deaths_;
};

// Distinct non-owned addresses for lists that are only reset, never released.
int slots[8];
void* P(int i) {
  return &slots[i];
}

std::vector<void*> Items(const CLIST& list) {
  return std::vector<void*>(list.items, list.items + list.count);
}

// A realloc that fails once on request, to reach the out-of-memory path.
bool failNextRealloc = false;
void* FailingRealloc(void* block, std::size_t size) {
  if (failNextRealloc) {
    failNextRealloc = false;
    return nullptr;
  }
  return std::realloc(block, size);
}

}  // namespace

TEST(CList, InsertsAtAnyPositionAndAppendsOutOfRange) {
  CLIST list(20, 20);
  list.Insert(P(1), -1);
  list.Insert(P(2), 1);
  list.Insert(P(3), 2);
  list.Insert(P(0), 0);  // shifts the three up
  EXPECT_EQ(Items(list), (std::vector<void*>{P(0), P(1), P(2), P(3)}));
  list.Insert(P(4), 7);
  list.Insert(P(5), -1);
  list.Insert(P(6), 2);
  EXPECT_EQ(Items(list), (std::vector<void*>{P(0), P(1), P(6), P(2), P(3), P(4), P(5)}));
  list.Reset();
}

TEST(CList, GrowsByItsStepAndUpdatesTheTypedAlias) {
  CLISTOBJ list(20, 20);
  int deaths = 0;
  for (int i = 0; i < 20; ++i) list.Insert(new Counted(&deaths), -1);
  EXPECT_EQ(list.capacity, 20);
  EXPECT_EQ(list.objs, list.items);
  list.Insert(new Counted(&deaths), -1);
  EXPECT_EQ(list.capacity, 40);
  EXPECT_EQ(list.count, 21);
  EXPECT_EQ(list.objs, list.items);  // the alias follows the new array
  EXPECT_NE(list.Obj(20), nullptr);
}

TEST(CList, DetachTakeAndReset) {
  CLIST list(2, 1);
  list.Insert(P(0), -1);
  list.Insert(P(1), -1);
  list.Insert(P(2), -1);
  list.Detach(P(7));  // not there: nothing changes
  EXPECT_EQ(Items(list), (std::vector<void*>{P(0), P(1), P(2)}));
  list.Detach(P(1));
  EXPECT_EQ(Items(list), (std::vector<void*>{P(0), P(2)}));
  EXPECT_EQ(list.TakeAt(2), nullptr);  // index count
  EXPECT_EQ(list.TakeAt(-1), nullptr);
  EXPECT_EQ(list.count, 2);
  EXPECT_EQ(list.TakeAt(0), P(0));
  EXPECT_EQ(Items(list), (std::vector<void*>{P(2)}));
  // Reset before destruction releases nothing (these items are not malloc() blocks).
  list.Reset();
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(list.capacity, 3);
}

TEST(CList, RemoveReleasesMallocBlocksEvenWhenNotHeld) {
  CLIST list(4, 4);
  void* held = std::malloc(8);
  list.Insert(held, -1);
  list.Insert(nullptr, -1);
  list.Remove(held);
  EXPECT_EQ(list.count, 1);
  list.Remove(std::malloc(8));  // not in the list: still released (the sanitizer build checks)
  list.RemoveAt(0);             // a NULL item: nothing to release
  EXPECT_EQ(list.count, 0);
  list.Insert(std::malloc(4), -1);
  list.Insert(std::strcpy(static_cast<char*>(std::malloc(4)), "abc"), 0);
  list.RemoveAt(1);
  EXPECT_EQ(list.count, 1);
  // The last block is freed by the destructor.
}

TEST(CList, ObjectListDeletesEachObjectOnce) {
  int deaths = 0;
  {
    CLISTOBJ list(50, 50);
    auto* a = new Counted(&deaths);
    auto* b = new Counted(&deaths);
    list.Insert(a, -1);
    list.Insert(b, -1);
    list.Insert(nullptr, -1);
    list.Remove(a);
    EXPECT_EQ(deaths, 1);
    list.Remove(new Counted(&deaths));  // not held, deleted anyway
    EXPECT_EQ(deaths, 2);
    list.Clear();
    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.capacity, 50);
    list.Insert(new Counted(&deaths), -1);
    list.Insert(new Counted(&deaths), -1);
    list.RemoveAt(0);
    EXPECT_EQ(deaths, 4);
    COBJ* taken = list.TakeObjAt(0);
    EXPECT_EQ(deaths, 4);
    delete taken;
    list.Insert(new Counted(&deaths), -1);
    list.Insert(new Counted(&deaths), -1);
  }
  // Destroying a list that still holds objects deletes them.
  EXPECT_EQ(deaths, 7);

  deaths = 0;
  CLIST* base = new CLISTOBJ(2, 2);
  static_cast<CLISTOBJ*>(base)->Insert(new Counted(&deaths), -1);
  delete base;  // through the base pointer: still deletes the object
  EXPECT_EQ(deaths, 1);
}

TEST(CList, FailedGrowthKeepsTheOldArrayAndThrows) {
  int deaths = 0;
  CLISTOBJ list(2, 2);
  auto* a = new Counted(&deaths);
  auto* b = new Counted(&deaths);
  list.Insert(a, -1);
  list.Insert(b, -1);
  void** before = list.items;
  clist_alloc::Realloc = FailingRealloc;
  failNextRealloc = true;
  auto* c = new Counted(&deaths);
  try {
    list.Insert(c, -1);
    ADD_FAILURE() << "no exception";
  } catch (const char* text) {
    EXPECT_STREQ(text, "Chyba LIST");
  }
  clist_alloc::Realloc = std::realloc;
  EXPECT_EQ(list.items, before);
  EXPECT_EQ(list.objs, before);
  EXPECT_EQ(list.capacity, 2);
  ASSERT_EQ(list.count, 2);
  EXPECT_EQ(list.Obj(0), a);
  EXPECT_EQ(list.Obj(1), b);
  EXPECT_EQ(deaths, 0);
  // The list goes on working once memory is there again.
  list.Insert(c, 0);
  EXPECT_EQ(list.capacity, 4);
  EXPECT_EQ(list.objs, list.items);
  EXPECT_EQ(list.Obj(0), c);
  EXPECT_EQ(list.Obj(2), b);
}

TEST(CList, FailedFirstAllocationThrows) {
  clist_alloc::Calloc = [](std::size_t, std::size_t) -> void* { return nullptr; };
  EXPECT_THROW(CLIST(10, 10), const char*);
  clist_alloc::Calloc = std::calloc;
}

TEST(CList, InitAgainReleasesAndKeepsTheAlias) {
  int deaths = 0;
  CLISTOBJ list(1, 1);
  list.Insert(new Counted(&deaths), -1);
  list.Insert(new Counted(&deaths), -1);
  list.Init(10, 5);
  EXPECT_EQ(deaths, 2);
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(list.capacity, 10);
  EXPECT_EQ(list.objs, list.items);
}

TEST(CList, EmptyCapacityAndZeroStepStillGrow) {
  CLIST list(0, 0);
  EXPECT_EQ(list.step, 1);
  for (int i = 0; i < 5; ++i) list.Insert(P(i), -1);
  EXPECT_EQ(list.count, 5);
  EXPECT_EQ(list.capacity, 5);
  list.Reset();
}
