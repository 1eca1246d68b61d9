#pragma once
// Curve controls that log the calls their core makes into the concerns built around it, each
// with the tick it came on, and that answer them as a test says.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/LangText.h"
#include "tab/TTab.h"

struct TabCall {
  std::string name;
  int a = 0;
  int b = 0;
  int tick = 0;
};

template <class Base>
class Probe : public Base {
 public:
  using Base::Base;

  std::vector<TabCall> calls;
  // What the table's handlers answer (non-zero: consumed).
  int tableConsumes = 0;
  // ScrollBy moves the first shown column and row, as the real one does inside the axes.
  bool scrollMoves = false;
  // Run inside DoCommand and TableMouseMove, after the call is logged.
  std::function<void(int)> onCommand;
  std::function<void()> onTableMove;

  // Sheets as the first SelectSheet leaves them: the first one current, no previous one.
  void UseSheets(int count) {
    this->SheetCount = count;
    this->CurSheetIndex = 0;
    this->CurSheet = &this->Sheets[0];
    this->PrevSheetIndex = -1;
  }
  // A table of 15 columns and one row of cells from (90, 70), 25 x 20 pixels each, under its
  // headers from (10, 36).
  void UseTableLayout() {
    this->TableX = 10;
    this->TableY = 36;
    this->CellsX = 90;
    this->CellsY = 70;
    this->CellWidth = 25;
    this->CellHeight = 20;
    this->ShownCols = 15;
    this->ShownRows = 1;
    this->ColHeaderHeight = 20;
  }

  int Count(std::string_view name) const {
    int n = 0;
    for (const TabCall& call : calls) n += call.name == name;
    return n;
  }
  std::vector<TabCall> Of(std::string_view name) const {
    std::vector<TabCall> found;
    for (const TabCall& call : calls)
      if (call.name == name) found.push_back(call);
    return found;
  }

  int KeyInput(int keyDown, int character) override {
    Log("KeyInput", keyDown, character);
    return Base::KeyInput(keyDown, character);
  }
  void SelectSheet(int sheet) override { Log("SelectSheet", sheet); }
  void UpdateLivePosition() override { Log("UpdateLivePosition"); }
  void CommitDueChange() override { Log("CommitDueChange"); }
  void LayoutHeader() override { Log("LayoutHeader"); }
  void SetView(int request) override { Log("SetView", request); }
  void UpdateButtonStates(int force) override { Log("UpdateButtonStates", force); }
  void Redraw() override {
    Log("Redraw");
    Base::Redraw();
  }
  int CommitEdit() override {
    Log("CommitEdit");
    this->EditOpen = 0;
    return 0;
  }
  void ScrollBy(int cols, int rows) override {
    Log("ScrollBy", cols, rows);
    if (!scrollMoves || !this->CurSheet) return;
    this->CurSheet->X.First = std::max(0, this->CurSheet->X.First + cols);
    this->CurSheet->Y.First = std::max(0, this->CurSheet->Y.First + rows);
  }
  void DoCommand(int code) override {
    Log("DoCommand", code);
    if (onCommand) onCommand(code);
  }
  void SpinStep(int n) override { Log("SpinStep", n); }
  void IncrementSelection(int n) override { Log("IncrementSelection", n); }
  void TableMouseMove() override {
    Log("TableMouseMove");
    if (onTableMove) onTableMove();
  }
  int TableMouseDown() override { return Log("TableMouseDown"); }
  int TableMouseUp() override { return Log("TableMouseUp"); }
  int TableRightButtonDown() override { return Log("TableRightButtonDown"); }
  int TableDblClick() override { return Log("TableDblClick"); }
  int TableMouseWheel(int step) override { return Log("TableMouseWheel", step); }
  int TableKey(int code) override { return Log("TableKey", code); }

 private:
  int Log(const char* name, int a = 0, int b = 0) {
    calls.push_back(TabCall{name, a, b, this->TickCount});
    return tableConsumes;
  }
};

// The model on its own, with the window's side logged too.
class ModelProbe : public Probe<TTabModel> {
 public:
  explicit ModelProbe(int style = 0x11, int pixelsPerInch = 96)
      : Probe<TTabModel>(0, 0, style, pixelsPerInch) {}

  int paints = 0;
  std::vector<TPoint> popups;
  std::vector<Qt::CursorShape> cursors;
  int hintChanges = 0;

  void Paint() override { ++paints; }
  void ShowPopupMenu(int x, int y) override { popups.push_back(TPoint{x, y}); }
  void ApplyCursor(Qt::CursorShape shape) override { cursors.push_back(shape); }
  void HintChanged() override { ++hintChanges; }
};

// Shift and Ctrl as a test holds them in `keys`, for as long as this lives.
class HeldModifiers {
 public:
  HeldModifiers() : saved_(TTabModel::QueryModifiers) {
    TTabModel::QueryModifiers = [] { return keys; };
    keys = Qt::NoModifier;
  }
  ~HeldModifiers() { TTabModel::QueryModifiers = saved_; }
  HeldModifiers(const HeldModifiers&) = delete;
  HeldModifiers& operator=(const HeldModifiers&) = delete;

  static inline Qt::KeyboardModifiers keys = Qt::NoModifier;

 private:
  Qt::KeyboardModifiers (*saved_)();
};

// A model with one sheet over the table layout above, English texts, and Shift and Ctrl taken
// from `heldKeys`.
class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedLanguage_ = LngIndex;
    LngIndex = 0;
    tab.UseSheets(1);
    tab.UseTableLayout();
  }
  void TearDown() override { LngIndex = savedLanguage_; }

  static inline Qt::KeyboardModifiers& heldKeys = HeldModifiers::keys;
  HeldModifiers held_;
  ModelProbe tab;

 private:
  int savedLanguage_ = 0;
};
