#pragma once
// A curve control that answers the selection query and the clipboard's formats as a test says,
// and keeps the commands it is asked to run instead of running them.
#include <vector>

#include "TabFixtures.h"

class AnsweringTab : public TTabModel {
 public:
  explicit AnsweringTab(int width = kAdvanceCurvesWidth, int height = kAdvanceCurvesHeight,
                        int style = kAdvanceCurvesStyle)
      : TTabModel(width, height, style, 96) {}

  int selected = 0;
  int editable = 0;
  int formats = 0;
  int clipboardAsks = 0;
  int selectionAsks = 0;
  std::vector<int> commands;

  void SelectionCounts(int* count, int* editableCount) override {
    ++selectionAsks;
    *count = selected;
    *editableCount = editable;
  }
  int PasteFormats() override {
    ++clipboardAsks;
    return formats;
  }
  void DoCommand(int code) override { commands.push_back(code); }
};
