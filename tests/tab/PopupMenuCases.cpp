/*
 * Supplies the controls, clipboard contents and expected texts for the context menu situations.
 * ShapeOf gives the size and style to construct a control with, MakeMenuControl fills it and
 * registers its sheet format, and FillClipboard then needs that format. A case's setup runs after
 * these: it selects cells or switches the view and returns the point to click, computed from the
 * control's current layout. MenuLines turns a built menu into the same notation the table uses, so
 * the two compare as plain lists of strings. The autoscroll flags are shared by the cases that
 * point a control at them.
 */
#include "PopupMenuCases.h"

#include <QMimeData>
#include <initializer_list>
#include <memory>

#include "TabFixtures.h"
#include "tab/AdvanceCurves.h"

namespace {

using Lines = std::vector<std::string>;

// Integer division drops a half: edges at 10 and 15 give 12.
TPoint Middle(const TRect& r) {
  return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// The owner's autoscroll flag, on and off.
int autoscrollOn = 1;
// Both flags have static lifetime because the control keeps only the address. The cases open menus
// without choosing an item, so the values stay as they are for the cases that follow.
int autoscrollOff = 0;

// Builds a control with one switchable sheet of fifteen columns and one row. The label carries its
// three languages separated by "##": language 0 reads "Advance" and language 1 "Vorzündung", which
// the expected Disable and Enable items rely on.
void MakeSingleTitleTab(TTabModel& tab, ITextMeasure& measure) {
  tab.TextMeasure = &measure;
  const int i = tab.AddSheet("###Advance##Vorzündung##Předstih", "RPM", "", "ADV",
                             kAdvanceCurvePoints, 1, kSheetSwitchable);
  // The three calls describe the RPM points, the unnamed second axis and the ADV values of the
  // same sheet; the index returned by AddSheet ties them together.
  tab.SetAxes(i, 0x1, "RPM", nullptr, 3, 250, 100.0, 1, RpmGridSteps, 1, 1, 1, kAdvanceCurvePoints,
              0, 0, 1, -1, 0x1, 0xFFFFFF, nullptr);
  tab.SetAxes(i, 0x2, "", "", 0, 100, 1.0, 1, nullptr, 0, 1, 1, 1, 2, 1, 0, -2, 0x2, 0xFFFFFF,
              nullptr);
  tab.SetAxes(i, 0x4, "ADV", "°", 0, 60, 1.0, 0, AdvanceGridSteps, 1, 2, 0, 0, 0, 0, 0, 0, 0x4,
              0xFFFFFF, nullptr);
  CSheet& sheet = tab.Sheets[i];
  // The points run from 10 to 150 in raw units, and the single row holds 10 throughout.
  for (int c = 0; c < kAdvanceCurvePoints; ++c) {
    sheet.X.Values[c] = 10 * (c + 1);
    sheet.Data.Values[c] = 10;
  }
  // The values were written straight into the arrays, so the control is told afterwards that both
  // the X points and the cells changed.
  tab.AfterChange(&sheet, TTabModel::kChangeX | TTabModel::kChangeCells);
  tab.SelectSheet(0);
}

// The X points first..last.
void SelectColumns(TSel& sel, int first, int last) {
  // Marks the columns as an open band and then commits it, so the selection is made by TSel itself
  // and not by setting its final flags here. The old selection is cleared first, and the bounds
  // are updated before Commit.
  sel.Clear();
  for (int c = first; c <= last; ++c) sel.ColFlags[c] |= kSelInBand;
  // The kind has to match the flags that were set: 2 goes with the column flags, 1 with the cell
  // flags used below.
  sel.BandKind = 2;
  sel.UpdateBounds();
  sel.Commit(nullptr);
}

// Every cell of the rows first..last of the general control, and the cells of `column`.
void SelectRowsAndColumn(TSel& sel, int first, int last, int column) {
  // Marks single cells across the full width of the table, which is what lets the menu treat them
  // as whole rows. Flags are or-ed in, so a cell where a row and the column cross is simply marked
  // once.
  sel.Clear();
  for (int r = first; r <= last; ++r)
    for (int c = 0; c < kGeneralTabCols; ++c) sel.CellFlags[c + kMaxCols * r] |= kSelInBand;
  // A column of -1 means rows only.
  if (column >= 0)
    for (int r = 0; r < kGeneralTabRows; ++r) sel.CellFlags[column + kMaxCols * r] |= kSelInBand;
  sel.BandKind = 1;
  sel.UpdateBounds();
  sel.Commit(nullptr);
}

// Joins the pieces in the order given, so menus that share a beginning or an end can state it
// once.
Lines Concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The general control's tail: its three views (the table shown) and its axis choice (both
// axes used).
const Lines kGeneralViews = {"|", "View as table [x]", "View as graph 2D [ ]",
                             "View as graph 3D [ ]"};
const Lines kGeneralAxes = {"|", "Use only RPM [ ]", "Use only TP [ ]", "Use RPM and TP [x]"};
// Must stand below the two lists it joins: objects at namespace scope are initialised in the order
// of their definition within a file.
const Lines kGeneralTail = Concat({kGeneralViews, kGeneralAxes});
// Has no separator in front because it opens the menus it is used in, whereas the other pieces
// begin with one.
const Lines kCopyPair = {"Copy", "Copy the entire table"};

}  // namespace

// The SingleTitle case leaves the switch, so its shape is returned at the end and the function
// returns a value on that path as well.
ControlShape ShapeOf(MenuControl control) {
  switch (control) {
    case MenuControl::Window:
      return {kAdvanceCurvesWidth, kAdvanceCurvesHeight, kAdvanceCurvesStyle};
    case MenuControl::General:
      return {kGeneralTabWidth, kGeneralTabHeight, kGeneralTabStyle};
    case MenuControl::SingleTitle:
      break;
  }
  return {500, 200, kStyleSingleTitle | kStyleTable};
}

// Expects a control built with the shape of the same `control`. The measure is kept by address in
// the SingleTitle control, so it has to outlive that control.
void MakeMenuControl(MenuControl control, TTabModel& tab, ITextMeasure& measure) {
  switch (control) {
    case MenuControl::Window:
      MakeWindowTab(tab, measure);
      break;
    case MenuControl::General:
      MakeGeneralTab(tab, measure);
      break;
    case MenuControl::SingleTitle:
      MakeSingleTitleTab(tab, measure);
      break;
  }
  // FillClipboard is later given this number, so that the clipboard's sheet is in the format the
  // control looks for.
  tab.ClipboardFormat = RegisterClipboardFormat("CF_VARNHOLT_SHEET");
}

void FillClipboard(MenuClipboard content, int format) {
  // Empty mime data replaces whatever was there, so MenuClipboard::Empty needs no branch of its
  // own.
  Clipboard().SetMimeData(std::make_unique<QMimeData>());
  if (content == MenuClipboard::Text) ClipboardSetText("12");
  // The sheet brings its plain text "12" along. Both could be pasted, and the expected menus show
  // that the sheet wins: "Paste table" appears and "Paste" does not.
  if (content == MenuClipboard::Sheet) ClipboardSetSheet("12", format, "Label:\tAdvance A");
}

// Cells are indexed with a stride of kMaxCols, so column 2 of row 1 is at 2 + kMaxCols. The
// rectangle is the one last laid out, so changes to the layout have to come before this call.
TPoint CellPoint(const TTabModel& tab, int col, int row) {
  return Middle(tab.VisibleRects.CellRects[col + kMaxCols * row]);
}

TPoint XHeaderPoint(const TTabModel& tab, int col) {
  return Middle(tab.VisibleRects.ColRects[col]);
}

TPoint YHeaderPoint(const TTabModel& tab, int row) {
  return Middle(tab.VisibleRects.RowRects[row]);
}

// The bar has rectangles apart from those of the header, and a right click on it is judged
// differently: see the case GeneralColumnBar.
TPoint ColumnBarPoint(const TTabModel& tab, int col) {
  return Middle(tab.VisibleRects.ColBarRects[col]);
}

// The area is what the margins leave of the control. They are read at the time of the call, so a
// case that switches the view does so before asking for the point.
TPoint GraphPoint(const TTabModel& tab) {
  const TTabGraph& g = tab.Graph;
  return Middle(
      TRect{g.MarginLeft, g.MarginTop, tab.Width - g.MarginRight, tab.Height - g.MarginBottom});
}

// Five pixels in from the lower right corner; this relies on the layouts keeping that corner free.
TPoint OffEverything(const TTabModel& tab) {
  return {tab.Width - 5, tab.Height - 5};
}

TPoint TabPoint(const TTabModel& tab, int sheet) {
  // Tabs stand side by side from x = 2. With widths of 80 and 60, sheet 1 is hit at 2 + 80 + 30 =
  // 112, and y = 10 lies inside the tab row.
  int x = 2;
  for (int i = 0; i < sheet; ++i) x += tab.Sheets[i].TabWidth;
  return {x + tab.Sheets[sheet].TabWidth / 2, 10};
}

std::vector<std::string> MenuLines(const std::vector<TTabModel::TPopupItem>& items) {
  Lines lines;
  for (const TTabModel::TPopupItem& item : items) {
    // An item without a click handler is a separator; its other fields are not looked at.
    if (!item.Click) {
      lines.push_back("|");
    } else {
      // Only a checkable item gets a mark, so " [ ]" says that it is checkable and off, while no
      // mark says that it cannot be checked.
      lines.push_back(item.Caption + (item.Checkable ? item.Checked ? " [x]" : " [ ]" : ""));
    }
  }
  return lines;
}

// The table is built on the first call and then shared by reference. It copies the lists defined
// above, so the first call must come after this file's globals have been initialised.
const std::vector<MenuCase>& MenuCases() {
  using C = MenuControl;
  using B = MenuClipboard;
  // The table selects the cell that a right click finds before the menu is built; the cases
  // select it first.
  static constexpr auto cellTwo = +[](TTabModel& tab) {
    // The menu then offers column items, since a single cell of a one-row curve stands for its
    // column.
    SelectItems(tab.CurSheet->Sel, {{2, 0}});
    return CellPoint(tab, 2, 0);
  };
  // Static like cellTwo, so the lambdas in the table can use both without a capture. A lambda with
  // a capture would not convert to the plain function pointer that `setup` is.
  static constexpr auto generalCell = +[](TTabModel& tab) {
    SelectItems(tab.CurSheet->Sel, {{2, 1}});
    return CellPoint(tab, 2, 1);
  };
  static const std::vector<MenuCase> cases = {
      {"AdvanceCell",
       C::Window,
       B::Empty,
       0,
       cellTwo,
       {"Copy", "Copy the entire table", "|", "Insert column here", "Delete column"}},
      {"AdvanceCellWithText",
       C::Window,
       B::Text,
       0,
       cellTwo,
       {"Copy", "Copy the entire table", "Paste", "|", "Insert column here", "Delete column"}},
      {"AdvanceCellWithASheet",
       C::Window,
       B::Sheet,
       0,
       cellTwo,
       {"Copy", "Copy the entire table", "Paste table", "|", "Insert column here",
        "Delete column"}},
      {"AdvanceCellInGerman",
       C::Window,
       B::Empty,
       1,
       cellTwo,
       {"Kopieren", "Tabelle kopieren", "|", "Einfügen hier Spalte", "Spalte löschen"}},
      {"AdvanceCellInCzech",
       C::Window,
       B::Empty,
       2,
       cellTwo,
       {"Kopírovat", "Kopírovat celou tabulku", "|", "Vložit sloupec (zde)", "Vymazat sloupec"}},
      {"TextWithNothingEditable",
       C::Window,
       B::Text,
       0,
       +[](TTabModel& tab) {
         // Only the cells are locked, and that is enough to drop "Paste" for a plain text. Compare
         // AdvanceCellWithText, which differs in nothing else.
         tab.CurSheet->Data.Editable = 0;
         return cellTwo(tab);
       },
       {"Copy", "Copy the entire table", "|", "Insert column here", "Delete column"}},
      {"SheetWithNothingEditable",
       C::Window,
       B::Sheet,
       0,
       +[](TTabModel& tab) {
         // Here both axes are locked along with the cells, so no part of the sheet is left that a
         // pasted table could go into.
         tab.CurSheet->X.Editable = tab.CurSheet->Y.Editable = tab.CurSheet->Data.Editable = 0;
         return cellTwo(tab);
       },
       {"Copy", "Copy the entire table", "|", "Insert column here", "Delete column"}},
      {"EditorWithoutSelectedText",
       C::Window,
       B::Empty,
       0,
       +[](TTabModel& tab) {
         // An open editor without selected text has nothing to copy. The copy items go, and so
         // does the separator that would have followed them.
         tab.EditOpen = 1;
         tab.EditSelStart = tab.EditSelEnd = -1;
         return cellTwo(tab);
       },
       {"Insert column here", "Delete column"}},
      {"EditorWithSelectedText",
       C::Window,
       B::Empty,
       0,
       +[](TTabModel& tab) {
         // With the characters from 0 to 2 selected in the editor, the copy items are back.
         tab.EditOpen = 1;
         tab.EditSelStart = 0;
         tab.EditSelEnd = 2;
         return cellTwo(tab);
       },
       {"Copy", "Copy the entire table", "|", "Insert column here", "Delete column"}},
      {"ThreeRpmPoints",
       C::Window,
       B::Empty,
       0,
       +[](TTabModel& tab) {
         // Three whole columns put their number into the delete item and also bring "Interpolate".
         SelectColumns(tab.CurSheet->Sel, 1, 3);
         return XHeaderPoint(tab, 2);
       },
       {"Copy", "Copy the entire table", "|", "Interpolate", "|", "Insert column here",
        "Delete columns (3)"}},
      {"AllFifteenRpmPoints",
       C::Window,
       B::Empty,
       0,
       +[](TTabModel& tab) {
         // With the whole axis selected there is no delete item, as no point would remain.
         // Inserting is still offered, although the axis is full.
         SelectColumns(tab.CurSheet->Sel, 0, kAdvanceCurvePoints - 1);
         return XHeaderPoint(tab, 5);
       },
       {"Copy", "Copy the entire table", "|", "Interpolate", "|", "Insert column here"}},
      {"SheetTab",
       C::Window,
       B::Empty,
       0,
       +[](TTabModel& tab) {
         // The cell is selected on sheet 1 while sheet 0 is still current; the right click on the
         // tab switches sheets. Even with that selection, a tab offers only what concerns the
         // whole table.
         SelectItems(tab.Sheets[1].Sel, {{0, 0}});
         return TabPoint(tab, 1);
       },
       {"Copy the entire table"}},
      {"SheetTabWithText",
       C::Window,
       B::Text,
       0,
       +[](TTabModel& tab) { return TabPoint(tab, 1); },
       {"Copy the entire table"}},
      {"SheetTabWithASheet",
       C::Window,
       B::Sheet,
       0,
       +[](TTabModel& tab) { return TabPoint(tab, 1); },
       {"Copy the entire table", "Paste table"}},
      {"EmptyGraphSpace",
       C::Window,
       B::Empty,
       0,
       // The 2D graph below the table.
       +[](TTabModel& tab) { return GraphPoint(tab); },
       {"Copy the entire table", "Copy graph"}},
      {"NothingAtAll",
       C::Window,
       B::Empty,
       0,
       +[](TTabModel& tab) { return OffEverything(tab); },
       {}},
      {"GeneralCell", C::General, B::Empty, 0, generalCell, Concat({kCopyPair, kGeneralTail})},
      {"GeneralCellInCzech",
       C::General,
       B::Empty,
       2,
       generalCell,
       {"Kopírovat", "Kopírovat celou tabulku", "|", "Zbrazit jako tabulku [x]",
        "Zobrazit jako 2D graf [ ]", "Zobrazit jako 3D graf [ ]", "|", "Použij jen RPM [ ]",
        "Použij jen TP [ ]", "Použij RPM a TP [x]"}},
      {"GeneralOnlyXUsed",
       C::General,
       B::Empty,
       0,
       +[](TTabModel& tab) {
         // Leaves only the X axis in use, which moves the check mark to "Use only RPM". The menu
         // is written out in full because off the items it begins with the views, without the
         // separator that kGeneralViews starts with.
         tab.DoCommand(13);
         return OffEverything(tab);
       },
       {"View as table [x]", "View as graph 2D [ ]", "View as graph 3D [ ]", "|",
        "Use only RPM [x]", "Use only TP [ ]", "Use RPM and TP [ ]"}},
      {"GeneralAutoscrollOn", C::General, B::Empty, 0,
       +[](TTabModel& tab) {
         // Merely having a flag adds the two autoscroll items; its value decides which of them is
         // checked.
         tab.AutoscrollFlag = &autoscrollOn;
         return generalCell(tab);
       },
       Concat({kCopyPair,
               {"|", "Autoscroll actual position [x]", "Disable autoscroll [ ]"},
               kGeneralTail})},
      {"GeneralAutoscrollOff", C::General, B::Empty, 0,
       +[](TTabModel& tab) {
         tab.AutoscrollFlag = &autoscrollOff;
         return generalCell(tab);
       },
       Concat({kCopyPair,
               {"|", "Autoscroll actual position [ ]", "Disable autoscroll [x]"},
               kGeneralTail})},
      {"GeneralThreeRows", C::General, B::Empty, 0,
       +[](TTabModel& tab) {
         // Whole rows selected by their headers, in contrast to the next case, which reaches the
         // same kind of menu through cells.
         SelectItems(tab.CurSheet->Sel, {{-1, 1}, {-1, 2}, {-1, 3}});
         return YHeaderPoint(tab, 2);
       },
       Concat({kCopyPair,
               {"|", "Interpolate", "|", "Insert row here", "Delete rows (3)"},
               kGeneralTail})},
      {"GeneralTwoFullRowsOfCells", C::General, B::Empty, 0,
       +[](TTabModel& tab) {
         // Two rows with every cell selected count as selected rows, even though the click is on a
         // cell and not on a header.
         SelectRowsAndColumn(tab.CurSheet->Sel, 1, 2, -1);
         return CellPoint(tab, 3, 1);
       },
       Concat({kCopyPair,
               {"|", "Interpolate", "|", "Insert row here", "Delete rows (2)"},
               kGeneralTail})},
      {"GeneralOneFullRow", C::General, B::Empty, 0,
       +[](TTabModel& tab) {
         // A single line is deleted without a number in the caption. Interpolating still makes
         // sense, because the row spans several columns.
         SelectRowsAndColumn(tab.CurSheet->Sel, 4, 4, -1);
         return CellPoint(tab, 0, 4);
       },
       Concat(
           {kCopyPair, {"|", "Interpolate", "|", "Insert row here", "Delete row"}, kGeneralTail})},
      {"GeneralColumnBar", C::General, B::Empty, 0,
       +[](TTabModel& tab) {
         // A full column and two full rows: on the column bar only the column counts.
         SelectRowsAndColumn(tab.CurSheet->Sel, 1, 2, 3);
         return ColumnBarPoint(tab, 3);
       },
       Concat({kCopyPair, {"|", "Insert column here", "Delete column"}, kGeneralTail})},
      {"General3DView", C::General, B::Empty, 0,
       +[](TTabModel& tab) {
         // The view is switched first, as the graph's point depends on it. The values are chosen
         // so that the marks are not on the first item of their group: ISO1 is second of three,
         // quality 1 second of six and label mode 2 third of four.
         tab.SetView(4);
         tab.DoCommand(17);
         tab.Graph.Quality = 1;
         tab.Graph.LabelMode = 2;
         return GraphPoint(tab);
       },
       Concat({{"Copy the entire table",
                "Copy graph",
                "|",
                "Top view [ ]",
                "ISO1 view [x]",
                "ISO2 view [ ]",
                "|",
                "Wire model [ ]",
                "One color graph [x]",
                "Height colors (grain 0) [ ]",
                "Height colors (grain 1) [ ]",
                "Height colors (grain 2) [ ]",
                "Height colors (grain 3) [ ]",
                "|",
                "No values [ ]",
                "Only active value [ ]",
                "Only interresting values [x]",
                "All values [ ]",
                "|",
                "View as table [ ]",
                "View as graph 2D [ ]",
                "View as graph 3D [x]"},
               kGeneralAxes})},
      {"SwitchableSheetOn",
       C::SingleTitle,
       B::Empty,
       0,
       cellTwo,
       {"Disable  Advance", "|", "Copy", "Copy the entire table", "|", "Insert column here",
        "Delete column"}},
      {"SwitchableSheetOff",
       C::SingleTitle,
       B::Text,
       0,
       +[](TTabModel& tab) {
         // A sheet that is off offers only to be switched on, so even the text on the clipboard
         // brings no paste item.
         tab.CurSheet->Enabled = 0;
         return cellTwo(tab);
       },
       {"Enable  Advance"}},
      {"SwitchableSheetOffInGerman",
       C::SingleTitle,
       B::Empty,
       1,
       +[](TTabModel& tab) {
         // The same state in language 1, which checks that the verb and the sheet's label are both
         // translated.
         tab.CurSheet->Enabled = 0;
         return cellTwo(tab);
       },
       {"Aktivieren  Vorzündung"}},
  };
  return cases;
}
