// The context menu's items. What lies under the point (a cell, a header, a bar, a sheet tab,
// the graph), what is selected, what the clipboard holds, which views the control may show and
// which axes may be switched decide which items appear, how they read and which carry a check
// mark. The menu is decided afresh for every right click.
#include <algorithm>
#include <bit>
#include <initializer_list>
#include <string>

#include "foundation/LangText.h"
#include "platform/qt/Clipboard.h"
#include "tab/TTab.h"

namespace {

using TPopupItem = TTabModel::TPopupItem;
using Click = void (TTabModel::*)();

// What the menu offers, each decided in turn, a later step overriding an earlier one.
struct Offers {
  int copy = 0;   // 1 Copy, 2 Copy the entire table, 4 Copy graph
  int paste = 0;  // the clipboard's formats: kClipboardText, kClipboardPrivate (a sheet)
  int interpolate = 0;
  int overTable = 0;
  int insertRow = 0;
  int insertColumn = 0;
  int deleteRows = 0;  // how many rows, columns the delete item removes
  int deleteColumns = 0;
  int views = 0;  // how many views the control may show
  int axes = 0;   // how many axes the user may reduce to one index
  int overGraph = 0;
};

bool AnyEditable(const CSheet& sheet) {
  return sheet.X.Editable || sheet.Y.Editable || sheet.Data.Editable;
}

bool CellMarked(const TSel& sel, int col, int row) {
  return col >= 0 && col < kMaxCols && row >= 0 && row < kMaxRows &&
         sel.CellFlags[col + kMaxCols * row] != 0;
}

// Whether every cell of line k, a column (isColumn) or a row, is selected: as many of its cells
// as the axis across it has points, or with that axis reduced to one index the cell there.
bool LineFull(const CSheet& sheet, bool isColumn, int k) {
  const CAxe& across = isColumn ? sheet.Y : sheet.X;
  const auto marked = [&](int j) {
    return isColumn ? CellMarked(sheet.Sel, k, j) : CellMarked(sheet.Sel, j, k);
  };
  int n = 0;
  for (int j = 0; j < across.Count; ++j) n += marked(j);
  return (across.Count > 0 && n == across.Count) || (across.Single && marked(across.SingleIndex));
}

int FullLines(const CSheet& sheet, bool isColumn) {
  const CAxe& axis = isColumn ? sheet.X : sheet.Y;
  const int lines = std::min(axis.Count, isColumn ? kMaxCols : kMaxRows);
  int n = 0;
  for (int k = 0; k < lines; ++k) n += LineFull(sheet, isColumn, k);
  return n;
}

// The insert and delete items for a point on the table (hit: the item families there, col and
// row the column and row found), on the selection of the sheet.
void DecideLines(const CSheet& sheet, int hit, int col, int row, Offers& o) {
  const TSel& sel = sheet.Sel;
  if (hit == 1) {
    o.insertColumn = !sheet.X.Single && LineFull(sheet, true, col);
    o.insertRow = !sheet.Y.Single && LineFull(sheet, false, row);
  }
  if (hit == 8) o.insertColumn = 1;
  if (hit == 16) o.insertRow = 1;
  if (sel.Kind == 2) o.insertColumn = 1;
  if (sel.Kind == 4) o.insertRow = 1;
  if (sel.Kind == 1) {
    if (!sheet.X.Single) o.deleteColumns = FullLines(sheet, true);
    if (!sheet.Y.Single) o.deleteRows = FullLines(sheet, false);
  }
  if (hit == 8) o.deleteRows = 0;
  if (hit == 16) o.deleteColumns = 0;
  if (sel.Kind == 2) o.deleteColumns = sel.Count;
  if (sel.Kind == 4) o.deleteRows = sel.Count;
  // Never every point of an axis.
  if (o.deleteColumns == sheet.X.Count) o.deleteColumns = 0;
  if (o.deleteRows == sheet.Y.Count) o.deleteRows = 0;
}

Offers Decide(TTabModel& tab) {
  CSheet& sheet = *tab.CurSheet;
  const int x = tab.PopupPoint[0];
  const int y = tab.PopupPoint[1];
  Offers o;
  int selected = 0;
  int editable = 0;
  tab.GetSelectionKind(&selected, &editable);

  // The open editor copies its selected characters, else the selection is copied.
  o.copy = tab.EditOpen ? tab.EditSelStart != tab.EditSelEnd : selected != 0;

  o.paste = ClipboardFormats(tab.ClipboardFormat);
  if (o.paste == kClipboardText && editable == 0) o.paste = 0;
  if ((o.paste & kClipboardPrivate) && !AnyEditable(sheet)) o.paste = 0;

  o.interpolate = editable != 0 && sheet.Sel.IsRect;

  const int hit = tab.VisibleRects.HitKinds(x, y);
  const int col = tab.VisibleRects.HoverCol;
  const int row = tab.VisibleRects.HoverRow;

  // Over the shown cells or their scroll bars.
  o.overTable = (tab.ViewBits & 1) && x > tab.TableX && y > tab.TableY &&
                x < tab.CellsX + tab.ShownCols * tab.CellWidth + 16 &&
                y < tab.CellsY + tab.ShownRows * tab.CellHeight + 16;

  if (hit && (tab.MainView & 1)) DecideLines(sheet, hit, col, row, o);
  if (!sheet.X.Insertable) o.insertColumn = o.deleteColumns = 0;
  if (!sheet.Y.Insertable) o.insertRow = o.deleteRows = 0;

  // On a sheet tab the menu is about that sheet as a whole.
  if (tab.HoverTab) {
    const int index = tab.HoverTab - 1;
    const CSheet& onTab = index >= 0 && index < tab.SheetCount ? tab.Sheets[index] : sheet;
    o.copy = 2;
    if (!(o.paste & kClipboardPrivate) || !AnyEditable(onTab)) o.paste = 0;
    o.interpolate = o.insertRow = o.insertColumn = o.deleteRows = o.deleteColumns = 0;
  }
  // Copy always comes with Copy the entire table.
  if (o.copy == 1) o.copy = 3;

  o.views = std::popcount(
      static_cast<unsigned>(tab.Style & (kStyleTable | kStyleGraph2D | kStyleGraph3D)));
  if (sheet.X.Kind != 2 && sheet.Y.Kind != 2) o.axes = (sheet.X.Kind == 1) + (sheet.Y.Kind == 1);

  const TTabGraph& graph = tab.Graph;
  o.overGraph = x >= graph.MarginLeft && y >= graph.MarginTop &&
                x < tab.Width - graph.MarginRight && y < tab.Height - graph.MarginBottom;
  if ((tab.ViewBits & 0xE) && o.overGraph) o.copy |= 6;

  // A sheet that is off offers nothing to copy, paste or edit, and no view or axis choice.
  if (!tab.SheetOn()) {
    const int overTable = o.overTable;
    const int overGraph = o.overGraph;
    o = Offers{};
    o.overTable = overTable;
    o.overGraph = overGraph;
  }
  return o;
}

// The items in order, with separators only between items.
class ItemList {
 public:
  void Add(std::string caption, Click click) {
    items_.push_back({std::move(caption), 0, 0, click});
  }
  void AddChecked(std::string caption, bool checked, Click click) {
    items_.push_back({std::move(caption), 1, checked ? 1 : 0, click});
  }
  void Separator() {
    if (!items_.empty() && items_.back().Click) items_.push_back({});
  }
  std::vector<TPopupItem> Take() {
    if (!items_.empty() && !items_.back().Click) items_.pop_back();
    return std::move(items_);
  }

 private:
  std::vector<TPopupItem> items_;
};

std::string Join(const std::string& a, const std::string& b) {
  return a + " " + b;
}

std::string Counted(const char* text, int n) {
  return std::string(text) + " (" + std::to_string(n) + ")";
}

const char* Label(CAxe& axis) {
  return LangText(axis.Label, -1, sizeof axis.Label);
}

void AddEnableItem(TTabModel& tab, ItemList& list) {
  CSheet& sheet = *tab.CurSheet;
  if (!(sheet.Flags & kSheetSwitchable)) return;
  // The word keeps a blank of its own (the picker cuts the blanks that end a part), and the
  // join adds a second one before the label.
  const std::string word =
      std::string(tab.SheetOn() ? LANG_TEXT("###Disable##Deaktivieren##Zakázat")
                                : LANG_TEXT("###Enable##Aktivieren##Povolit")) +
      " ";
  list.Add(Join(word, LangText(sheet.Label, -1, sizeof sheet.Label)), &TTabModel::PopupEnableClick);
  list.Separator();
}

void AddClipboardItems(const Offers& o, ItemList& list) {
  if (o.copy & 1) list.Add(LANG_TEXT("###Copy##Kopieren##Kopírovat"), &TTabModel::PopupCopyClick);
  if (o.copy & 2)
    list.Add(LANG_TEXT("###Copy the entire table##Tabelle kopieren##Kopírovat celou tabulku"),
             &TTabModel::PopupCopyTableClick);
  if (o.copy & 4)
    list.Add(LANG_TEXT("###Copy graph##Chart kopieren##Kopírovat graf"),
             &TTabModel::PopupCopyGraphClick);
  if (o.paste & kClipboardPrivate) {
    list.Add(LANG_TEXT("###Paste table##Tabelle einfügen##Vložit tabulku"),
             &TTabModel::PopupPasteClick);
  } else if (o.paste == kClipboardText) {
    list.Add(LANG_TEXT("###Paste##Einfügen##Vložit"), &TTabModel::PopupPasteClick);
  }
  if (o.copy || o.paste) list.Separator();
}

void AddEditItems(const Offers& o, ItemList& list) {
  if (o.interpolate) {
    list.Add(LANG_TEXT("###Interpolate##Interpolieren##Interpolovat"),
             &TTabModel::PopupInterpolateClick);
    list.Separator();
  }
  if (o.insertRow)
    list.Add(LANG_TEXT("###Insert row here##Einfügen einer Zeile##Vložit řádek (zde)"),
             &TTabModel::PopupInsertRowClick);
  if (o.insertColumn)
    list.Add(LANG_TEXT("###Insert column here##Einfügen hier Spalte##Vložit sloupec (zde)"),
             &TTabModel::PopupInsertColumnClick);
  if (o.deleteRows == 1) {
    list.Add(LANG_TEXT("###Delete row##Klare Zeile##Vymazat řádek"),
             &TTabModel::PopupDeleteRowsClick);
  } else if (o.deleteRows > 1) {
    list.Add(Counted(LANG_TEXT("###Delete rows##Klare Linien##Vymazat řádky"), o.deleteRows),
             &TTabModel::PopupDeleteRowsClick);
  }
  if (o.deleteColumns == 1) {
    list.Add(LANG_TEXT("###Delete column##Spalte löschen##Vymazat sloupec"),
             &TTabModel::PopupDeleteColumnsClick);
  } else if (o.deleteColumns > 1) {
    list.Add(Counted(LANG_TEXT("###Delete columns##Löschen von Spalten##Vymazat sloupce"),
                     o.deleteColumns),
             &TTabModel::PopupDeleteColumnsClick);
  }
}

// While the table is wider or taller than it shows, over the table of a control with header
// buttons: the owner's autoscroll flag on or off.
void AddAutoscrollItems(const TTabModel& tab, const Offers& o, ItemList& list) {
  const CSheet& sheet = *tab.CurSheet;
  const bool scrolls = (!sheet.X.Single && sheet.X.Count > tab.ShownCols) ||
                       (!sheet.Y.Single && sheet.Y.Count > tab.ShownRows);
  if (!tab.AutoscrollFlag || !o.overTable || !(tab.Style & kStyleHeaderButtons) || !scrolls) return;
  const bool on = *tab.AutoscrollFlag != 0;
  list.Separator();
  list.AddChecked(LANG_TEXT("###Autoscroll actual position##Autoscroll aktuelle "
                            "Position##Automaticky posunovat na aktuální polohu"),
                  on, &TTabModel::PopupAutoscrollOnClick);
  list.AddChecked(LANG_TEXT("###Disable autoscroll##Deaktivieren Autoscroll##Zakázat "
                            "automatické posunování"),
                  !on, &TTabModel::PopupAutoscrollOffClick);
}

// An item of a run of choices.
struct Choice {
  const char* caption;
  Click click;
};

// A run of choices after a separator, each marked when `chosen` says so for its place.
template <class Chosen>
void AddChoices(ItemList& list, std::initializer_list<Choice> choices, Chosen chosen) {
  list.Separator();
  int i = 0;
  for (const Choice& choice : choices) list.AddChecked(choice.caption, chosen(i++), choice.click);
}

// Over the shown 3D view: its preset angles, its drawing quality and its value labels.
void Add3DItems(const TTabModel& tab, const Offers& o, ItemList& list) {
  if (!(tab.ViewBits & 4) || !o.overGraph) return;
  AddChoices(
      list,
      {{LANG_TEXT("###Top view##Aufsicht##Pohled seshora"), &TTabModel::PopupTopViewClick},
       {LANG_TEXT("###ISO1 view##ISO1 Ansicht##Pohled ISO1"), &TTabModel::PopupIso1ViewClick},
       {LANG_TEXT("###ISO2 view##ISO2 Ansicht##Pohled ISO2"), &TTabModel::PopupIso2ViewClick}},
      [&](int i) { return tab.Buttons[16 + i].Down != 0; });
  AddChoices(
      list,
      {{LANG_TEXT("###Wire model##Draht-Modell##Drátěný model"), &TTabModel::PopupWireModelClick},
       {LANG_TEXT("###One color graph##Ein Farb-Kurve##Jednobarevný graf"),
        &TTabModel::PopupOneColorClick},
       {LANG_TEXT("###Height colors (grain 0)##Höhe Farben (Korn 0)##Výškové barvy (zrno 0)"),
        &TTabModel::PopupHeightColors0Click},
       {LANG_TEXT("###Height colors (grain 1)##Höhe Farben (Korn 1)##Výškové barvy (zrno 1)"),
        &TTabModel::PopupHeightColors1Click},
       {LANG_TEXT("###Height colors (grain 2)##Höhe Farben (Korn 2)##Výškové barvy (zrno 2)"),
        &TTabModel::PopupHeightColors2Click},
       {LANG_TEXT("###Height colors (grain 3)##Höhe Farben (Korn 3)##Výškové barvy (zrno 3)"),
        &TTabModel::PopupHeightColors3Click}},
      [&](int i) { return tab.Graph.Quality == i; });
  AddChoices(
      list,
      {{LANG_TEXT("###No values##Keinen Wert##Žádné hodnoty"), &TTabModel::PopupNoValuesClick},
       {LANG_TEXT("###Only active value##Nur aktiven Wert##Jen aktivní honota"),
        &TTabModel::PopupActiveValueClick},
       {LANG_TEXT("###Only interresting values##Nur interresanten Werte##Jen zajímavé honoty"),
        &TTabModel::PopupInterestingValuesClick},
       {LANG_TEXT("###All values##Alle Werte##Všechny honoty"), &TTabModel::PopupAllValuesClick}},
      [&](int i) { return tab.Graph.LabelMode == i; });
}

void AddViewItems(const TTabModel& tab, const Offers& o, ItemList& list) {
  if (o.views <= 1) return;
  list.Separator();
  if (tab.Style & kStyleTable)
    list.AddChecked(LANG_TEXT("###View as table##Als Tabelle anzeigen##Zbrazit jako tabulku"),
                    tab.MainView & 1, &TTabModel::PopupViewTableClick);
  if (tab.Style & kStyleGraph2D)
    list.AddChecked(LANG_TEXT("###View as graph 2D##Als 2D-Graph anzeigen##Zobrazit jako 2D graf"),
                    tab.MainView & 2, &TTabModel::PopupView2DClick);
  if (tab.Style & kStyleGraph3D)
    list.AddChecked(LANG_TEXT("###View as graph 3D##Als 3D-Graph anzeigen##Zobrazit jako 3D graf"),
                    tab.MainView & 4, &TTabModel::PopupView3DClick);
}

// The choice of the axes that span the table: only X, only Y, or both.
void AddAxisItems(TTabModel& tab, const Offers& o, ItemList& list) {
  if (o.axes <= 0) return;
  CSheet& sheet = *tab.CurSheet;
  CAxe& x = sheet.X;
  CAxe& y = sheet.Y;
  list.Separator();
  const char* only = LANG_TEXT("###Use only##Nur##Použij jen");
  if (y.Kind == 1)
    list.AddChecked(Join(only, Label(x)), !x.Single && y.Single, &TTabModel::PopupUseOnlyXClick);
  if (x.Kind == 1)
    list.AddChecked(Join(only, Label(y)), !y.Single && x.Single, &TTabModel::PopupUseOnlyYClick);
  list.AddChecked(Join(Join(Join(LANG_TEXT("###Use##Verwenden##Použij"), Label(x)),
                            LANG_TEXT("###and##und##a")),
                       Label(y)),
                  !x.Single && !y.Single, &TTabModel::PopupUseBothClick);
}

}  // namespace

std::vector<TTabModel::TPopupItem> TTabModel::BuildPopupMenu() {
  PopupPoint[0] = MouseX;
  PopupPoint[1] = MouseY;
  if (!CurSheet) return {};
  const Offers o = Decide(*this);
  ItemList list;
  AddEnableItem(*this, list);
  AddClipboardItems(o, list);
  AddEditItems(o, list);
  AddAutoscrollItems(*this, o, list);
  Add3DItems(*this, o, list);
  AddViewItems(*this, o, list);
  AddAxisItems(*this, o, list);
  return list.Take();
}
