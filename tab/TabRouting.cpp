// The routing of mouse input to the tool buttons, the sheet tabs, the table and the graph views.
#include "tab/TTab.h"
#include "tab/TabViewHandlers.h"

namespace {

constexpr int kCommandSheetOnOff = 19;

bool Contains(const TRect& r, int x, int y) {
  return r.Left <= x && x <= r.Right && r.Top <= y && y <= r.Bottom;
}

}  // namespace

// A graph view that put the pointer somewhere itself (SkipMouseMove) has stored that place as
// the mouse position already, so the move the pointer's jump causes lands on it and is dropped
// here like any move that goes nowhere. Where the platform sends no such move, the next real
// move is not taken for it: any move clears the mark.
void TTabModel::SetMousePos(int x, int y) {
  SkipMouseMove = 0;
  if (x == MouseX && y == MouseY) return;
  MouseX = x;
  MouseY = y;
  ProcessMouseMove();
}

void TTabModel::ProcessMouseMove() {
  if (!Active || !CurSheet) return;
  HoverSizeAll = 0;
  HoverCross = 0;
  HoverText = 0;
  SpinHover = 0;
  HoverTab = 0;
  PrevHoverInterpolate = HoverInterpolate;
  HoverInterpolate = 0;
  OverTable = 0;
  OverGraph = 0;
  Graph.HintText[0] = '\0';
  const int x = MouseX;
  const int y = MouseY;

  if (SheetOn()) {
    OverTable = (ViewBits & 1) && TableX <= x && x <= CellsX + ShownCols * CellWidth + 15 &&
                TableY <= y && y <= CellsY + ShownRows * CellHeight + 15;
    // Under the on/off map the grid beyond the row headers belongs to the map.
    if ((Style & kStyleCheckMap) && x > CellsX - CellWidth / 2 && y > TableY + ColHeaderHeight)
      OverTable = 0;
    OverGraph = (ViewBits & (2 | 4 | 8)) && Graph.MarginLeft <= x &&
                x <= Width - Graph.MarginRight && Graph.MarginTop <= y &&
                y <= Height - Graph.MarginBottom;

    if (RouteCaptured(MouseInput::Move)) return;
    if (ViewBits & 1) TableMouseMove();
    if (ViewBits & 2) TabView2D.MouseMove(*this);
    if (ViewBits & 4) TabView3D.MouseMove(*this);
    if (ViewBits & 8) TabViewChk.MouseMove(*this);
  }

  if (SheetCount > 1 && x > 1 && y >= 0 && y < 20) {
    int position = 2;
    for (int i = 0; i < SheetCount; ++i) {
      if (Sheets[i].Hidden) continue;
      position += Sheets[i].TabWidth;
      if (x < position + (i == CurSheetIndex ? 2 : 0)) {
        HoverTab = i + 1;
        break;
      }
    }
  }

  if (SheetOn()) {
    bool found = false;
    for (TTabButton& button : Buttons) {
      button.Hover = 0;
      if (!found && button.Visible && !(button.Visible & 0x80) && Contains(button.Rect, x, y)) {
        button.Hover = 1;
        found = true;
      }
    }
    // A push button dragged off goes up again without running its command.
    for (TTabButton& button : Buttons) {
      if (button.Down && !button.Hover && !(button.Kind & 1)) {
        button.Down = 0;
        RepaintFlags |= 1;
      }
    }
  }

  UpdateHint();
  UpdateCursor();
}

// The hovered button that takes a click. A greyed one never does, even when it was greyed
// after the mouse came to rest on it.
int TTabModel::HoveredButton() const {
  for (int i = 0; i < kTabButtons; ++i)
    if (Buttons[i].Hover && Buttons[i].Visible && !(Buttons[i].Visible & 0x80)) return i;
  return -1;
}

void TTabModel::PressButton(int index) {
  TTabButton& button = Buttons[index];
  if (button.Kind & 1) {
    button.Down = !button.Down;
    DoCommand(index);
  } else {
    button.Down = 1;
  }
  RepaintFlags |= 1;
}

int TTabModel::TableHandler(MouseInput input) {
  switch (input) {
    case MouseInput::Move:
      TableMouseMove();
      return 0;
    case MouseInput::Down:
      return TableMouseDown();
    case MouseInput::Up:
      return TableMouseUp();
  }
  return 0;
}

int TTabModel::ViewHandler(const TTabViewHandlers& view, MouseInput input) {
  switch (input) {
    case MouseInput::Move:
      view.MouseMove(*this);
      return 0;
    case MouseInput::Down:
      return view.MouseDown(*this);
    case MouseInput::Up:
      return view.MouseUp(*this);
  }
  return 0;
}

// A block drag or a table band keeps the mouse to the table, a graph drag or a graph band to
// its view: first match wins. After a graph drag's move, and after the 2D view's release, the
// hint follows.
bool TTabModel::RouteCaptured(MouseInput input) {
  const int band = CurSheet->Sel.BandKind;
  const bool graphDrag = Graph.Dragging != 0;
  const bool graphBand = (band & kBandInGraph) != 0;
  if ((ViewBits & 1) && (DragMode || (band & kBandInTable))) {
    TableHandler(input);
    return true;
  }
  if ((ViewBits & 2) && (graphDrag || graphBand)) {
    ViewHandler(TabView2D, input);
    if (graphDrag && input != MouseInput::Down) UpdateHint();
    return true;
  }
  if ((ViewBits & 4) && graphDrag) {
    ViewHandler(TabView3D, input);
    return true;
  }
  if ((ViewBits & 8) && (graphDrag || graphBand)) {
    ViewHandler(TabViewChk, input);
    if (graphDrag && input == MouseInput::Move) UpdateHint();
    return true;
  }
  return false;
}

// A press or release goes to the table under the mouse, else to the graph views under it in
// turn, until one takes it.
bool TTabModel::OfferPress(MouseInput input) {
  if (OverTable && TableHandler(input)) return true;
  if (!OverGraph) return false;
  if ((ViewBits & 2) && ViewHandler(TabView2D, input)) {
    if (input == MouseInput::Down) UpdateHint();
    return true;
  }
  if ((ViewBits & 4) && ViewHandler(TabView3D, input)) return true;
  return (ViewBits & 8) && ViewHandler(TabViewChk, input);
}

void TTabModel::ProcessLButtonDown() {
  if (!CurSheet) return;
  SampleModifiers();
  if (HoverTab) {
    SelectSheet(HoverTab - 1);
    ProcessMouseMove();
    NotifyOwner();
    return;
  }
  if (OverTitleBox() && (CurSheet->Flags & kSheetSwitchable)) {
    DoCommand(kCommandSheetOnOff);
    ProcessMouseMove();
    return;
  }
  if (!SheetOn()) return;
  if (const int button = HoveredButton(); button >= 0) {
    PressButton(button);
    return;
  }
  if (!(Style & kStyleHeaderButtons) && OverViewToggle()) {
    if (ViewBits == 1) {
      SetView(2);
    } else if (ViewBits == 2) {
      SetView(1);
    }
    return;
  }
  if ((Style & kStyleCheckMap) && OverProportionalToggle()) {
    Graph.Proportional = !Graph.Proportional;
    Graph.Hovered = -100;
    RepaintFlags |= 2;
    return;
  }

  if (RouteCaptured(MouseInput::Down) || OfferPress(MouseInput::Down)) return;
  TSel& sel = CurSheet->Sel;
  if (sel.Kind || sel.BandKind) {
    sel.Clear();
    ProcessMouseMove();
    RepaintFlags |= 1;
  }
}

void TTabModel::ProcessLButtonUp() {
  if (!SheetOn()) return;
  for (int i = 0; i < kTabButtons; ++i) {
    TTabButton& button = Buttons[i];
    if (button.Down && !(button.Kind & 1)) {
      button.Down = 0;
      DoCommand(i);
      RepaintFlags |= 1;
      return;
    }
  }

  if (!RouteCaptured(MouseInput::Up)) OfferPress(MouseInput::Up);
}

void TTabModel::ProcessRButtonDown() {
  if (!CurSheet) return;
  if (HoverTab) {
    SelectSheet(HoverTab - 1);
    RepaintFlags |= 1;
    ShowPopupMenu(MouseX, MouseY);
    return;
  }
  if (SheetOn()) {
    // A view that takes the click shows no menu (the 3D view takes none).
    int consumed = OverTable ? TableRightButtonDown() : 0;
    if (!consumed && OverGraph) {
      if (ViewBits & 2) consumed = TabView2D.RightClick(*this);
      if (!consumed && (ViewBits & 8)) consumed = TabViewChk.RightClick(*this);
    }
    if (consumed) return;
  }
  ShowPopupMenu(MouseX, MouseY);
}

void TTabModel::ProcessDblClick() {
  if (!SheetOn()) return;
  if (const int button = HoveredButton(); button >= 0) {
    PressButton(button);
    return;
  }
  if (OverTable) TableDblClick();
}

void TTabModel::ProcessMouseWheel(int delta) {
  if (!Active || !SheetOn()) return;
  const int d = delta <= 0 ? -1 : 1;
  if (OverTable && TableMouseWheel(d)) return;
  if (OverGraph) {
    if ((ViewBits & 2) && TabView2D.Wheel(*this, d)) return;
    if ((ViewBits & 4) && TabView3D.Wheel(*this, d)) return;
    if ((ViewBits & 8) && TabViewChk.Wheel(*this, d)) return;
  }
  if (ViewBits & 1) {
    if (VScroll.Visible) {
      ScrollBy(0, -d);
    } else if (HScroll.Visible) {
      ScrollBy(-d, 0);
    }
  }
}

void TTabModel::FocusLost() {
  CommitEdit();
  RepaintFlags |= 1;
  TabStop = CurSheet && CurSheet->Sel.Count >= 1 && MainView == 1;
  TabStopChanged();
}
