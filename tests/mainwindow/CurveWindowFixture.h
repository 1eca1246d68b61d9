#pragma once
// The shown main window with its curve control, for the tests of the curve control in the
// window. Edits are committed as the control's editor commits them: the change bracket opened,
// the values stored, the change committed.
#include <functional>

#include "tests/mainwindow/ShownMainForm.h"

// The window after its first tick, which has pushed the live lines into the control as the
// running program has them before any edit.
class CurveWindow : public ShownMainForm {
 protected:
  void SetUp() override {
    ShownMainForm::SetUp();
    if (HasFatalFailure()) return;
    form->Timer1Timer();
  }

  TTab& Tab() const { return *form->MainTab; }
  CSheet& Sheet(int i) const { return form->MainTab->Sheets[i]; }
  ParamImage& Params() const { return form->Params; }

  // An edit of the current sheet, committed as the editor commits it.
  void Commit(int kinds, const std::function<void(CSheet&)>& edit) const {
    Tab().NoteChange(0, TTabModel::CHANGE_BEGIN);
    edit(*Tab().CurSheet);
    Tab().NoteChange(kinds, 0);
  }
  // Undo steps behind the current image.
  int UndoDepth() const {
    const UndoRing& ring = form->UndoSteps;
    return (ring.Current() - ring.Oldest() + kUndoSlots) % kUndoSlots;
  }
  // The image shown on the page, as the page's own commands show one.
  void ShowImage(const ParamImage& image) const {
    form->Params = image;
    form->ModelParamsToControls(0);
  }
  // A click on the tab of a sheet, as the control's mouse routing takes it.
  void ClickSheetTab(int sheet) const {
    Tab().HoverTab = sheet + 1;
    Tab().ProcessLButtonDown();
  }
};
