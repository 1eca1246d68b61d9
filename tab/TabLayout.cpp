// The control's layout: the header line with its tool buttons, the table's origin and cell
// size, and which views are shown and where the graph goes.
#include <algorithm>
#include <cstdio>

#include "foundation/LangText.h"
#include "tab/DrawPrimitives.h"
#include "tab/HeaderButtons.h"
#include "tab/TTab.h"

namespace {

// The view styles in the order of their buttons 5, 6 and 7.
constexpr int kViewStyles[3] = {kStyleTable, kStyleGraph2D, kStyleGraph3D};
// Room that each axis-choice button and each view button takes in the header, and what the
// clipboard and "+"/"-" buttons take.
constexpr int kChoiceStep = 75;
constexpr int kViewStep = 63;
constexpr int kClipboardRoom = 123;
// The gap from the table's last column to the add/remove-column pair.
constexpr int kColumnButtonsGap = 5;

// The views a style allows, counted as 0 when there is only one to choose.
int ChoosableViews(int style) {
  int views = 0;
  for (int viewStyle : kViewStyles) views += (style & viewStyle) ? 1 : 0;
  return views == 1 ? 0 : views;
}

// Whether the user may choose between the sheet's axes: one of them switchable, none off.
bool AxesChoosable(const CSheet& sheet) {
  return (sheet.X.Kind == 1 || sheet.Y.Kind == 1) && sheet.X.Kind != 2 && sheet.Y.Kind != 2;
}

// The axis-choice buttons a sheet needs in the header: one per switchable axis and one for
// both, none when an axis is off.
int AxisChoices(const CSheet& sheet) {
  // One switchable axis gives 2 buttons, two give 3.
  if (sheet.X.Kind == 2 || sheet.Y.Kind == 2) return 0;
  const int switchable = (sheet.X.Kind == 1) + (sheet.Y.Kind == 1);
  return switchable ? switchable + 1 : 0;
}

// Visible, Down, Caption and the pictures are left as they were, so the caller must set those it
// needs.
void Place(TTabButton& button, int x, int y, int width, int height, int kind, const char* hint) {
  button.Rect = TRect{x, y, x + width, y + height};
  button.Kind = kind;
  button.Hint = hint;
}

const char* AxisLabel(CAxe& axis) {
  return LangText(axis.Label, -1, sizeof axis.Label);
}

}  // namespace

// Works from the outside in: margins first, then the table's origin and cell sizes, then the
// buttons placed relative to them. Anything that changes a value read here, such as the column
// count or MonitorLambda, needs another call before the header shows it; DoCommand makes one after
// each of those changes.
void TTabModel::LayoutHeader() {
  const int views = ChoosableViews(Style);
  int reserved = 0;
  if (Style & kStyleHeaderButtons) {
    int choices = 0;
    // The largest need of all the sheets is reserved, not just the current one's, so the buttons
    // keep their places when another sheet is selected. Two switchable axes and three views
    // reserve 3 * 75 + 3 * 63 + 123 = 537 pixels.
    for (int i = 0; i < SheetCount; ++i) choices = std::max(choices, AxisChoices(Sheets[i]));
    reserved = choices * kChoiceStep + views * kViewStep + kClipboardRoom;
  }

  Margin = 10;
  for (int i = 0; i < 4; ++i) Margins[i] = Margin + ExtraMargins[i];
  int hy = Margin / 2;
  // The left edge of the clipboard group; the tabs must end 10 pixels before it to share its line.
  const int x0 = Width - Margins[2] - reserved;
  if (SheetCount > 1) {
    int tabs = 2;
    for (int i = 0; i < SheetCount; ++i) tabs += Sheets[i].TabWidth;
    // The tabs take a line of their own when the buttons do not fit beside them.
    if (x0 - 10 < tabs) hy += 20;
    // Tabs set the top margin first; the header buttons or the single title then overwrite it from
    // the same hy, which already includes the extra tab line.
    Margins[1] = hy + 20;
  }
  if (Style & kStyleHeaderButtons) {
    Margins[1] = hy + 31;
  } else if (Style & kStyleSingleTitle) {
    Margins[1] = hy + 20;
  }

  TableX = Margins[0];
  TableY = Margins[1];
  // The column header counts as one more row, hence VisibleRows + 1. With Height 200, TableY 36,
  // HeaderGap 15, bottom margin 27 and 10 visible rows it is 122 / 11 = 11 pixels; CellsY is then
  // 62 and CellHeight 11.1.
  ColHeaderHeight = (Height - TableY - HeaderGap - Margins[3]) / (VisibleRows + 1);
  CellsX = TableX + RowHeaderWidth + HeaderGap;
  CellsY = TableY + ColHeaderHeight + HeaderGap;
  // The sizes stay fractional so that the visible cells fill the room exactly. Users such as
  // EditItemRect multiply by the cell's number and truncate only the result, so rounding does not
  // add up across the table.
  CellWidth = static_cast<float>(Width - CellsX - Margins[2]) / static_cast<float>(VisibleCols);
  CellHeight = static_cast<float>(Height - CellsY - Margins[3]) / static_cast<float>(VisibleRows);
  // The shift comes after the cell sizes are computed, so it moves the cells by half a cell
  // without shrinking them. SetView subtracts the same half cell to place the on/off map.
  if (Style & kStyleCheckMap) {
    CellsX += static_cast<int>(CellWidth * 0.5f);
    CellsY += static_cast<int>(CellHeight * 0.5f);
  }

  // The editor is centred on its cell, so it has to follow once the cell geometry has changed.
  if (EditOpen) LayoutEditor();
  MakeHatchBrush(clWhite, Color);
  HScroll.Color = Color;
  VScroll.Color = Color;
  // Kind is cleared for every button and set again only for those placed below, so nothing remains
  // from a layout made under another style.
  for (TTabButton& button : Buttons) {
    button.Color = Color;
    button.Kind = 0;
  }
  ButtonCount = 0;

  if ((Style & kStyleHeaderButtons) && !(Style & kStyleNoButtons)) {
    TTabButton& lambda = Buttons[kButtonLambda];
    Place(lambda, x0 - 40, hy, 24, 24, 2, "###Monitor Lambda##Folge Lambda ##Sleduj Lambdu");
    lambda.Picture = ToolBitmaps[MonitorLambda ? kPictureLambdaOn : kPictureLambda];
    lambda.GreyPicture = ToolBitmaps[kPictureLambdaGrey];
    lambda.Visible = 0;

    TTabButton& copy = Buttons[kButtonCopy];
    Place(copy, x0, hy, 24, 24, 2, "###Copy##Kopieren##Kopírovat");
    copy.Picture = ToolBitmaps[kPictureCopy];
    copy.GreyPicture = ToolBitmaps[kPictureCopyGrey];
    TTabButton& copyTable = Buttons[kButtonCopyTable];
    Place(copyTable, x0 + 30, hy, 24, 24, 2, "###Copy table##Tabelle kopieren##Kopírovat tabulku");
    copyTable.Picture = ToolBitmaps[kPictureCopySheet];
    copyTable.GreyPicture = ToolBitmaps[kPictureCopyGrey];
    TTabButton& paste = Buttons[kButtonPaste];
    Place(paste, x0 + 60, hy, 24, 24, 2, "###Paste##Einfügen##Vložit");
    paste.Picture = ToolBitmaps[kPicturePaste];
    paste.GreyPicture = ToolBitmaps[kPicturePasteGrey];
    TTabButton& plus = Buttons[kButtonPlus];
    Place(plus, x0 + 100, hy, 12, 12, 2,
          "###Increment selection or actual value##Auswahl oder aktuellen Wert erhöhen"
          "##Zvýšit výběr nebo aktuální hodnotu");
    plus.Caption = "+";
    // Plus and minus are stacked: 12 pixels, a gap of 1 and 11 pixels make up the 24 of the
    // buttons beside them.
    TTabButton& minus = Buttons[kButtonMinus];
    Place(minus, x0 + 100, hy + 13, 12, 11, 2,
          "###Decrement selection or actual value##Auswahl oder aktuellen Wert verringern"
          "##Snížit výběr nebo aktuální hodnotu");
    minus.Caption = "-";

    // The choices start 5 pixels after the clipboard room of 123.
    LayoutAxisChoices(x0 + 128, hy);

    // The view block ends at the right margin. Each 63-pixel step holds a gap of 5 and a button of
    // 58.
    int x = Width - Margins[2] - views * kViewStep + 5;
    static const char* const kViewHints[3] = {
        "###View as table##Als Tabelle anzeigen##Zbrazit jako tabulku",
        "###View as graph 2D##Als 2D-Graph anzeigen##Zobrazit jako 2D graf",
        "###View as graph 3D##Als 3D-Graph anzeigen##Zobrazit jako 3D graf"};
    for (int i = 0; i < 3; ++i) {
      TTabButton& view = Buttons[kButtonViewTable + i];
      view.Kind = 1;
      view.Visible = 0;
      // x advances only for a placed button, so a view that the style lacks leaves no gap. A lone
      // view gets no button, in step with the room reserved for it.
      if (views < 2 || !(Style & kViewStyles[i])) continue;
      Place(view, x, hy, 58, 24, 1, kViewHints[i]);
      view.Picture = ToolBitmaps[kPictureViewTable + i];
      view.Visible = kShownEverywhere;
      x += kViewStep;
    }
    ButtonCount = kTabButtons;
  }

  // These are starting positions; SetView moves the three presets together into the graph's corner
  // when the 3D view is shown.
  Place(Buttons[kButtonTop], 10, 25, 45, 16, 1, "###View graph form top##Aufsicht##Pohled seshora");
  Buttons[kButtonTop].Caption = "TOP";
  Place(Buttons[kButtonIso1], 60, 25, 35, 16, 1,
        "###View graph as ISO1##ISO1 Ansicht##Pohled ISO1");
  Buttons[kButtonIso1].Caption = "ISO1";
  Place(Buttons[kButtonIso2], 100, 25, 35, 16, 1,
        "###View graph as ISO2##ISO2 Ansicht##Pohled ISO2");
  Buttons[kButtonIso2].Caption = "ISO2";

  if (Style & kStylePositionButtons) {
    struct Position {
      const char* caption;
      const char* hint;
    };
    static const Position kPositions[3] = {
        {"###Beginning##Anfang##Začátek",
         "###Position of Beginning##Position Anfang##Poloha začátku"},
        {"###Centre##Mitte##Střed", "###Position of Centre##Position Mitte##Poloha středu"},
        {"###End##Ende##Konec", "###Position of End##Position Ende##Poloha konce"}};
    // Only the start follows the screen's resolution: 220 pixels at 96 per inch, 440 at 192. The
    // 85-pixel step and the button size are fixed.
    const int x = PixelsPerInch * 220 / 96;
    for (int i = 0; i < 3; ++i) {
      TTabButton& button = Buttons[kButtonBeginning + i];
      Place(button, x + 85 * i, hy + 2, 80, 20, 1, kPositions[i].hint);
      button.Caption = LangText(LangLiteral(kPositions[i].caption));
      button.Visible = kShownEverywhere;
    }
  }

  TTabButton& add = Buttons[kButtonAddColumn];
  TTabButton& remove = Buttons[kButtonRemoveColumn];
  add.Visible = 0;
  remove.Visible = 0;
  // Columns can be added or removed only while the X axis is shown in full; an axis reduced to one
  // index gets neither button.
  if ((Style & kStyleTable) && CurSheet && CurSheet->X.Insertable && !CurSheet->X.Single) {
    const CAxe& x = CurSheet->X;
    const int left = static_cast<int>(CellsX + VisibleCols * CellWidth + 2 + 3);
    Place(add, left, TableY + ColHeaderHeight + 8, 15, 15, 0,
          "###Add column##Spalte hinzufügen##Přidat sloupec");
    add.Caption = "+";
    // At the maximum the button stays visible but greyed, and the remove button does the same at
    // the minimum. The flags are worked out from the count at layout time.
    add.Visible = kShownInTable | (x.Count >= x.Max ? kShownGreyed : 0);
    Place(remove, left, add.Rect.Bottom + kColumnButtonsGap, 15, 15, 0,
          "###Remove column##Spalte entfernen##Odebrat sloupec");
    remove.Caption = "-";
    remove.Visible = kShownInTable | (x.Count <= x.Min ? kShownGreyed : 0);
  }

  // These calls come last because the rectangles, cell sizes and margins have their new values
  // only now.
  UpdateButtonStates(1);
  UpdateVisibleRange();
  ProcessMouseMove();
}

// x is this method's own copy and moves on by one step per placed button, so the choices close up
// when one of them is not offered.
void TTabModel::LayoutAxisChoices(int x, int hy) {
  // Hidden before the early return, so a sheet without a choice does not keep the previous sheet's
  // buttons.
  for (int i : {kButtonOnlyX, kButtonOnlyY, kButtonBoth}) Buttons[i].Visible = 0;
  if (!CurSheet || !AxesChoosable(*CurSheet)) return;
  CSheet& s = *CurSheet;
  const char* only = LANG_TEXT("###Only##Nur##Jen");
  const char* xLabel = AxisLabel(s.X);
  const char* yLabel = AxisLabel(s.Y);
  const char* kOnlyHint =
      "###Use only this parameter for table definition"
      "##Nur diesen Parameter für die Tabelle verwenden"
      "##Použij jen tento parametr pro definici tabulky";
  const auto place = [&](int index, char* caption, const char* hint) {
    TTabButton& button = Buttons[index];
    Place(button, x, hy + 6, 70, 18, 1, hint);
    button.Caption = caption;
    button.Visible = kShownEverywhere;
    x += kChoiceStep;
  };
  // The test is on the other axis: using X alone means reducing Y, so Y must be the switchable
  // one. The block for Y tests X in the same way. A caption too long for its buffer is cut by
  // snprintf.
  if (s.Y.Kind == 1) {
    std::snprintf(OnlyCaptions[0], sizeof OnlyCaptions[0], "%s %s", only, xLabel);
    place(kButtonOnlyX, OnlyCaptions[0], kOnlyHint);
  }
  if (s.X.Kind == 1) {
    std::snprintf(OnlyCaptions[1], sizeof OnlyCaptions[1], "%s %s", only, yLabel);
    place(kButtonOnlyY, OnlyCaptions[1], kOnlyHint);
  }
  std::snprintf(OnlyCaptions[2], sizeof OnlyCaptions[2], "%s %s %s", xLabel,
                LANG_TEXT("###and##und##a"), yLabel);
  place(kButtonBoth, OnlyCaptions[2],
        "###Use both dimensions for table definition##Beide Dimensionen für die Tabelle "
        "verwenden##Použij oba rozměry pro definici tabulky");
  // The states are derived from the Single flags, the ones UseAxes sets. Exactly one button is
  // down unless both axes are reduced, when none is.
  Buttons[kButtonBoth].Down = !s.X.Single && !s.Y.Single;
  Buttons[kButtonOnlyX].Down = s.Y.Single && !s.X.Single;
  Buttons[kButtonOnlyY].Down = s.X.Single && !s.Y.Single;
}

// Takes view bits: 1 table, 2 2D graph, 4 3D graph, with the highest one winning. A request of 0
// keeps the main view but still checks it against Style and renews the graph's axes and margins.
// ResolveView moves on from a view the style lacks: asking for 3D without that style gives the
// table, or the 2D graph if there is no table either.
void TTabModel::SetView(int request) {
  MainView = ResolveView(MainView, request, Style);
  // Starting again from the main view alone drops a companion graph or map bit left by the last
  // call.
  ViewBits = MainView;
  for (int i = 0; i < 3; ++i) Buttons[kButtonViewTable + i].Down = MainView == (1 << i);

  if (CurSheet) {
    CSheet& s = *CurSheet;
    // A swapped sheet only exchanges the graph's two axis pointers; the values stay where they
    // are, and Data is the value axis either way.
    const bool swapped = (s.Flags & kSheetSwapped) != 0;
    Graph.AxisV = &s.Data;
    Graph.AxisX = swapped ? &s.Y : &s.X;
    Graph.AxisY = swapped ? &s.X : &s.Y;
    Graph.Sel = &s.Sel;
  }

  if (Style & kStyleCheckMap) {
    // The on/off map lies over the grid itself.
    Graph.MarginLeft = static_cast<int>(CellsX - CellWidth * 0.5f);
    Graph.MarginTop = static_cast<int>(CellsY - CellHeight * 0.5f);
    Graph.MarginRight = 0;
    Graph.MarginBottom = 0;
    // Bit 8 is added to the main view, not put in its place, so KeyInput still offers a key to the
    // main view first.
    ViewBits |= 8;
  } else {
    if (MainView == 1 && CurSheet) PlaceCompanionGraph();
    if (MainView == 2 || MainView == 4) {
      Graph.MarginLeft = Margins[0];
      Graph.MarginTop = Margins[1];
      Graph.MarginRight = Margins[2];
      Graph.MarginBottom = Margins[3];
    }
    // The 3D view's preset buttons stand in the graph's top-left corner.
    const TRect first = Buttons[kButtonTop].Rect;
    // The offset is taken from a copy of the first button's rectangle, because that button is
    // itself moved in the first round. With margins 10 and 36 the first call moves all three down
    // by 11 pixels; a repeated call finds the offset 0 and leaves them in place.
    for (int i : {kButtonTop, kButtonIso1, kButtonIso2}) {
      TTabButton& button = Buttons[i];
      button.Visible = MainView == 4 ? kShownEverywhere : 0;
      if (MainView != 4) continue;
      const int dx = Graph.MarginLeft - first.Left;
      const int dy = Graph.MarginTop - first.Top;
      button.Rect = TRect{button.Rect.Left + dx, button.Rect.Top + dy, button.Rect.Right + dx,
                          button.Rect.Bottom + dy};
    }
  }
  // A request of 0 sets no repaint flag, so that caller must see to the repaint itself.
  if (request != 0) RepaintFlags |= 2;
}

// A table view shows the 2D graph below the table when the room under it gives each row more
// than GraphThreshold pixels, else beside it when the room to its right gives each column more.
void TTabModel::PlaceCompanionGraph() {
  const CAxe& x = CurSheet->X;
  const CAxe& y = CurSheet->Y;
  const int cols = x.Single ? 1 : x.Count;
  const int rows = y.Single ? 1 : y.Count;
  // The table's right and bottom edges, with 5 pixels of air. Too many rows put a vertical bar at
  // the right and so cost width; too many columns put a horizontal bar below and cost height.
  int tableRight = static_cast<int>(cols * CellWidth + CellsX + 5);
  if (!y.Single && y.Count > VisibleRows) tableRight += kScrollBarThickness;
  int tableBottom = static_cast<int>(rows * CellHeight + CellsY + 5);
  if (!x.Single && x.Count > VisibleCols) tableBottom += kScrollBarThickness;
  const int freeW = Width - tableRight - Margins[2];
  const int freeH = Height - tableBottom - Margins[3];
  const int perCol = x.Single ? freeW : freeW / x.Count;
  // Each row of the graph's curves wants two thirds of a line; a single row counts once and a
  // half. In floating point, so that one point does not divide by nothing.
  const int perRow =
      y.Single ? static_cast<int>(freeH * 1.5) : static_cast<int>(freeH / (y.Count * 2.0 / 3.0));
  // Below is tried first, and the comparison is strict. With a threshold of 100, three rows and
  // 210 free pixels give 210 / 2 = 105, so the graph goes below; 200 pixels give exactly 100, and
  // the room at the right is tried instead.
  if (perRow > GraphThreshold) {
    Graph.MarginLeft = Margins[0];
    Graph.MarginTop = tableBottom;
  } else if (perCol > GraphThreshold) {
    Graph.MarginLeft = tableRight;
    Graph.MarginTop = Margins[1];
  } else {
    // Neither place is large enough: ViewBits keeps the table alone and the graph's margins stay
    // untouched.
    return;
  }
  // Both placements run to the control's right and bottom margins; they differ only in where they
  // start.
  Graph.MarginRight = Margins[2];
  Graph.MarginBottom = Margins[3];
  ViewBits |= 2;
}
