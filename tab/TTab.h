#pragma once
// The curve control: a table-and-graph editor of up to eight sheets.
//
// It comes in two classes. TTabModel holds every field of the control and all of its logic:
// the routing of input to the views, hover, hints and cursors, the tick, the sheets, the
// editing, and the drawing into its own off-screen bitmap (QtGui only). It needs no window, so
// tests drive it directly. TTab is the QWidget on top: it turns Qt's events into the model's
// calls, copies the off-screen picture to the screen, and carries out what the model asks of
// the window (cursor, hint, focus, tab stop, the pop-up menu) through the model's platform
// hooks. The control's operations are the model's members and are reached through TTab alike.
//
// The model's members stand in sections, one per concern, each headed by its own comment; a
// concern's declarations go into its section. The calls that the core makes into the other
// concerns are virtual, so that tests can watch what the core asks of them.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ColorRef.h"
#include "platform/core/TRect.h"
#include "platform/qt/CurvePrintLook.h"
#include "platform/qt/TBitmap.h"
#include "tab/CSheet.h"
#include "tab/THitRects.h"
#include "tab/TTabButton.h"
#include "tab/TTabGraph.h"
#include "tab/TTabScroll.h"
#include "tab/TabLimits.h"
#include "tab/TextMeasure.h"

class QMenu;
class TCanvas;
struct TTabViewHandlers;

constexpr int kTabButtons = 30;
constexpr int kToolBitmaps = 18;

// Style bits, fixed at construction.
constexpr int kStyleHeaderButtons = 0x0001;  // header with tool buttons
constexpr int kStyleNoButtons = 0x0002;      // with 0x0001: no tool buttons after all
constexpr int kStyleTable = 0x0010;          // the views allowed
constexpr int kStyleGraph2D = 0x0020;
constexpr int kStyleGraph3D = 0x0040;
constexpr int kStyleSingleTitle = 0x0100;  // a single sheet shows its title with an on/off box
constexpr int kStylePositionButtons = 0x1000;
constexpr int kStyleCheckMap = 0x2000;  // the on/off map drawn over the grid

// Cursor kinds, the index into TTabModel::Cursors.
enum TabCursor { kCursorArrow = 0, kCursorIBeam = 1, kCursorCross = 2, kCursorSizeAll = 3 };

class TTabModel : public ICurvePrintLook {
 public:
  // ---- core and routing: construction, fields, input routing, hover, hints, cursors, tick

  // A width of 0 means 500 and a height of 0 means 200; pixelsPerInch scales the header sizes.
  TTabModel(int width, int height, int style, int pixelsPerInch);
  virtual ~TTabModel();
  TTabModel(const TTabModel&) = delete;
  TTabModel& operator=(const TTabModel&) = delete;

  // The control's client size in pixels, kept by the window.
  int Width = 0;
  int Height = 0;
  // The control's colour (the background of the whole picture).
  TColor Color = clBtnFace;
  // Window state the model keeps for itself: the control has the input focus; it takes part
  // in Tab navigation; the tool tip is on, with the hint text "short|long"; the cursor shown.
  int Focused = 0;
  int TabStop = 1;
  int ShowHint = 0;
  std::string Hint;
  Qt::CursorShape CurrentCursor = Qt::ArrowCursor;
  // The owner's change callback: after a committed change and after a click on a sheet tab.
  std::function<void()> OnChange;

  TBitmap OffscreenBitmap;
  int Redrawing = 0;
  // Bit 0x1 redraw wanted, bit 0x2 relayout and redraw wanted; consumed by the redraw.
  uint32_t RepaintFlags = 0;
  int Active = 1;
  int LayoutLanguage = 0;
  int PixelsPerInch = 96;
  TTabGraph Graph;
  // The main view: 0 none, 1 table, 2 2D graph, 4 3D graph; the views shown: the main view,
  // plus 2 for a companion 2D graph, plus 8 for the on/off map.
  int MainView = 1;
  int ViewBits = 1;
  int MouseX = 0;
  int MouseY = 0;
  int PopupPoint[2] = {0, 0};
  int OverTable = 0;
  int OverGraph = 0;
  int SkipMouseMove = 0;
  Qt::CursorShape Cursors[4] = {Qt::ArrowCursor, Qt::IBeamCursor, Qt::CrossCursor,
                                Qt::SizeAllCursor};
  const QImage* ToolBitmaps[kToolBitmaps] = {};
  int TickCount = 0;
  // The pending change of the change bracket.
  int ChangeDeadline = 0;
  int ChangeKinds = 0;
  int ChangeCode = 0;
  int ClipboardFormat = 0;
  int Style = 0;
  int VisibleCols = 15;
  int VisibleRows = 10;
  int ShownCols = 0;
  int ShownRows = 0;
  int Margin = 0;
  int ExtraMargins[4] = {0, 0, 17, 17};  // left, top, right, bottom
  int Margins[4] = {0, 0, 0, 0};
  int HeaderGap = 0;
  int TableX = 0;
  int TableY = 0;
  int RowHeaderWidth = 0;
  int ColHeaderHeight = 0;
  int CellsX = 0;
  int CellsY = 0;
  int GraphThreshold = 100;
  float CellWidth = 0;
  float CellHeight = 0;
  THitRects VisibleRects;
  THitRects AllRects;
  int SheetCount = 0;
  int CurSheetIndex = -1;
  int PrevSheetIndex = 0;
  CSheet Sheets[kMaxSheets];
  CSheet* CurSheet = nullptr;
  std::unique_ptr<int32_t[]> BlockSnapshot;
  // Live values, written by the owner every tick.
  int BaseAdvance = 0;
  int LimiterRpm = 0;
  int StartLimiterRpm = 0;
  int CheckBand = 0;
  int LiveRpm = 0;
  int PrevLiveRpm = 0;
  int LiveTp = 0;
  int LiveIap = 0;
  int LiveInj = 0;
  int LiveAdvState = 0;
  int LiveTa = 0;
  int PrevLiveTa = 0;
  int LiveTw = 0;
  int PrevLiveTw = 0;
  int LiveTst = 0;
  uint8_t LiveAbsent[2] = {0, 0};
  int PositionMode = 0;
  // A text drawn over the control when not empty.
  int OverlayX = 0;
  int OverlayY = 0;
  int OverlaySize = 0;
  char OverlayText[128] = {};
  int PrintLook = 0;
  TColor Colors[12] = {0xFFFFFF, 0xC0C0C0, 0xE4D6D4, 0xF4EEEC, 0xFF8844, 0xC0C0C0,
                       0x808080, 0x88F444, 0x00AAAA, 0x44F444, 0x44F4F4, 0xDDDDDD};
  // The spin button pair.
  int SpinCol = 0;
  int SpinRow = 0;
  int SpinShown = 0;
  TRect SpinUpRect;
  TRect SpinDownRect;
  int SpinUpPressed = 0;
  int SpinDownPressed = 0;
  int SpinHover = 0;  // 0 none, 1 up, 2 down
  int SpinPressTick = 0;
  int SpinRepeated = 0;
  int PlusMinusOnSelection = 0;
  TTabButton Buttons[kTabButtons];
  int ButtonCount = 0;
  char OnlyCaptions[3][64] = {};
  // Hover: edges of the selection frame (1 top, 2 left, 4 right, 8 bottom), its fill handle,
  // a corner mark, a sheet tab (index + 1).
  int HoverSizeAll = 0;
  int HoverCross = 0;
  int HoverInterpolate = 0;
  int PrevHoverInterpolate = 0;
  int HoverTab = 0;
  int Shift = 0;
  int Ctrl = 0;
  // The inline editor.
  int EditOpen = 0;
  int CaretX = 0;
  int CaretY = 0;
  int CaretHeight = 0;
  int CaretWidth = 0;
  int EditCaret = 0;
  int CaretPhase = 0;
  TColor CaretColor = clBlack;
  int EditCol = 0;
  int EditRow = 0;
  char EditText[128] = {};
  int EditCaretX[128] = {};
  int EditSelStart = 0;
  int EditSelEnd = 0;
  int EditTextLeft = 0;
  int EditTextTop = 0;
  int EditTextWidth = 0;
  int EditTextHeight = 0;
  int HoverText = 0;
  // The block drag: 0 none, 1 extend, 2 move.
  int DragMode = 0;
  int DragStartX = 0;
  int DragStartY = 0;
  int DragRect[4] = {0, 0, 0, 0};
  TTabScroll HScroll;
  TTabScroll VScroll;
  // A flag of the owner's: while it is non-zero the table follows the live cell.
  int* AutoscrollFlag = nullptr;
  int MonitorLambda = 0;

  // Shift and Ctrl are read through this: QGuiApplication::queryKeyboardModifiers unless a
  // test puts its own function here.
  static Qt::KeyboardModifiers (*QueryModifiers)();

  // The main view that a request (bits 1, 2, 4; 0 keeps the current one) comes to under the
  // style's allowed views.
  static int ResolveView(int mainView, int request, int style);
  // The code that KeyInput works with for (keyDown, character); 0 for none.
  static int KeyCode(int keyDown, int character);

  // keyDown is a virtual-key code, character a character code; non-zero when consumed.
  virtual int KeyInput(int keyDown, int character);
  int CommonKey(int code);
  // The sheet that Tab goes to with the sampled Shift and Ctrl; -1 to stay.
  int TabTargetSheet() const;
  void SetMousePos(int x, int y);
  void ProcessMouseMove();
  void ProcessLButtonDown();
  void ProcessLButtonUp();
  void ProcessRButtonDown();
  void ProcessDblClick();
  void ProcessMouseWheel(int delta);
  void FocusLost();
  void UpdateCursor();
  void UpdateHint();
  void Tick();
  void BeginPrintLook();
  void EndPrintLook();
  // The screen picture: the off-screen bitmap, and the caret while it shows.
  void PaintTo(TCanvas& screen);
  // The control got a new client size.
  void ControlResized(int width, int height);
  void SampleModifiers();
  // A current sheet that is Enabled and Shown.
  bool SheetOn() const;
  void NotifyOwner();

  // Platform hooks: what the model asks of the window. Without one they do nothing.
  // Paint: copy the picture to the screen again.
  virtual void Paint() {}
  virtual void TakeFocus() {}
  virtual void ApplyCursor(Qt::CursorShape) {}
  virtual void HintChanged() {}
  virtual void TabStopChanged() {}
  // Builds the context menu and shows it at the client position.
  virtual void ShowPopupMenu(int, int) {}

  // ---- sheets and axes interface, change bracket, live point

  // Change kinds, or-ed together: X values, Y values, cells; with X or Y, kChangeReorder puts
  // the whole axis in order again (its last moved point forgotten first).
  static constexpr int kChangeX = 0x1;
  static constexpr int kChangeY = 0x2;
  static constexpr int kChangeCells = 0x4;
  static constexpr int kChangeReorder = 0x100;
  // Change codes: 0 commits at once; CHANGE_BEGIN opens an edit that stays pending until its
  // CHANGE_END; any other code is a merge key: edits with the same key merge into one change,
  // committed 5 ticks after the last of them or when another code comes.
  static constexpr int CHANGE_BEGIN = 0x8000000;
  static constexpr int CHANGE_END = 0x9000000;
  static constexpr int kChangeMergeTicks = 5;

  // Measures the control's texts; the canvas's own metrics unless a test puts a fake here.
  ITextMeasure* TextMeasure = &CanvasTextMeasure();
  // The width of a text in the off-screen canvas's font at another size.
  int TextWidthAt(int fontSize, std::string_view text);

  // A new sheet of cols x rows (held to 1..50 and 1..30) with its labels (null: empty) and
  // flags; its index, or -1 when there are 8 sheets already.
  int AddSheet(const char* label, const char* xLabel, const char* yLabel, const char* dataLabel,
               int cols, int rows, unsigned flags);
  // The sheet's trilingual label (null: empty) and the width of its tab.
  void SetSheetLabel(int sheet, const char* label);
  // Sets up the axes that `which` chooses (0x1 X, 0x2 Y, 0x4 data) of a sheet. options: 0x1
  // interpolate by value, 0x2 fixed range. The gap, the counts, kind, single, insertable and
  // single mode are not used for the data axis.
  void SetAxes(int sheet, int which, const char* shortName, const char* unit, int minRaw,
               int maxRaw, double scale, int minGap, const TGridStep* gridSteps, int editable,
               int options, int minCount, int count, int kind, int single, int insertable,
               int singleMode, int kindMask, TColor color, const QImage* bitmap);
  virtual void SelectSheet(int sheet);
  // Keeps the live lines inside their axes and puts the changed axes and cells in order.
  void AfterChange(CSheet* sheet, int kinds);
  // The change bracket: every edit of points or cells reports itself here.
  void NoteChange(int kinds, int code);
  // Commits a pending change whose 5 ticks have passed; run by every tick.
  virtual void CommitDueChange();
  // The live index on an axis of the current sheet: -2 no live value, -1 before the first
  // point of a live "RPM" axis, else the nearest point.
  int LiveAxisIndex(CAxe* axis);
  // The live point of the current sheet: its column, row and state.
  virtual void UpdateLivePosition();

  // ---- tool buttons and scroll bars

  // ---- layout and painting
  // Lays the whole control out again: the header with its tabs or title and tool buttons, the
  // table's origin and cell size, the buttons' states, the shown range and the hover.
  virtual void LayoutHeader();
  // request: bits 1 table, 2 2D graph, 4 3D graph (the highest wins); 0 only recomputes the
  // views shown and where the graph goes.
  virtual void SetView(int request);
  // The shown columns and rows, the single indexes, the scroll position and bars, the hit maps
  // and the views.
  virtual void UpdateVisibleRange();
  void BuildCellMaps();
  // The buttons that follow the selection and the clipboard: force 1 updates them all, 0 (the
  // tick) only the parts whose tick has come.
  virtual void UpdateButtonStates(int force);
  // The spin pair beside the value of (col, row); -1 stands for the other axis' header.
  void PlaceSpin(int col, int row);
  void PaintSpin(TCanvas& canvas);
  void PaintButtons(TCanvas& canvas);
  // Draws the picture into the off-screen bitmap, clears RepaintFlags and shows it.
  virtual void Redraw();
  // What Redraw draws, on any canvas.
  void PaintPicture(TCanvas& canvas);
  // What the clipboard offers to "Paste": bit 0 plain text, bit 1 the sheet format.
  virtual int PasteFormats();
  // The selection's counts of selected and of editable items, as the selection query gives them.
  virtual void SelectionCounts(int* count, int* editable);
  // Width of a text and height of a line in the canvas's current font, through TextMeasure.
  int MeasureText(TCanvas& canvas, std::string_view text);
  int MeasureLine(TCanvas& canvas);
  // The extent of a scroll bar across its direction.
  static constexpr int kScrollBarThickness = 15;
  // The header's axis-choice buttons from x on, in the button line at hy.
  void LayoutAxisChoices(int x, int hy);
  // Adds the 2D graph beside or below the table view when there is room for it.
  void PlaceCompanionGraph();
  void PaintSheetTabs(TCanvas& canvas);
  // A single sheet's title, with its on/off box when the user may switch it.
  void PaintSheetTitle(TCanvas& canvas);

  // ---- table painting
  void PaintTable(TCanvas& canvas);

  // ---- inline editor and navigation
  // Opens the editor on (col, -1) an X point, (-1, row) a Y point, or a cell; with its
  // formatted value, or empty.
  virtual void BeginEdit(int col, int row, int empty);
  // Closes the editor and stores the number its text holds through the change bracket; 1 when
  // a value was stored, 0 when the editor was closed already, the text holds no number, or
  // the item cannot take it.
  virtual int CommitEdit();
  // Where the editor's text, caret and character boundaries stand over the edited item.
  virtual void LayoutEditor();
  // Removes the text selection; redraw: ask for a redraw when there was one.
  virtual void ClearEditSelection(int redraw);
  // Scrolls the table by columns and rows, held inside the axes.
  virtual void ScrollBy(int dCols, int dRows);
  // Scrolls the table just enough that (col, row) is shown; -1 and below leave that axis.
  virtual void ScrollIntoView(int col, int row);
  virtual void ScrollToSelection();
  // The top-left of the selection's bounding box and 1, or (-2, -2) and 0 without one.
  int GetSelectionAnchor(int* col, int* row);
  // Moves (or with extend, extends) the selection; 10000 + n goes to index n. 1 when it moved.
  virtual int MoveSelection(int dCols, int dRows, int extend);
  // Ends a block drag: extends the selected block into DragRect (DragMode 1) or copies it
  // there (DragMode 2), and selects the target.
  virtual void DragFill();

  // ---- editing commands
  // Inserts a column (isColumn non-zero) or a row before index, held to 0..Count (Count
  // appends), and selects it; at the axis maximum an error box says so and nothing changes.
  virtual void InsertLine(int isColumn, int index);
  // Removes one column or row. The change it opens stays open: its caller closes it, or it
  // commits when its merge time is up.
  virtual void DeleteLine(int isColumn, int index);
  // Removes every fully selected column or row and closes the change.
  virtual void DeleteSelectedLines(int isColumn);
  // Runs a command: a tool button's index, or the code that a key, the menu, a scroll bar or a
  // graph view gives.
  virtual void DoCommand(int code);
  // Steps the item of the spin pair, or the selection it belongs to, by n.
  virtual void SpinStep(int n);
  // The selection's kind (0 none, 1 cells, 2 columns, 4 rows), how many items it counts and
  // how many of them are editable.
  int GetSelectionKind(int* count, int* editable);
  // "+" (n = 1) and "-" (n = -1): the selection, else the live cell or the base advance.
  virtual void IncrementSelection(int n);
  // The raw amount by which a cell moves for n steps.
  int CellStep(int col, int row, int n);

  // ---- table mouse and keys
  // The mouse moved: a running block drag or scroll-bar drag follows it, the editor's text
  // selection follows a press held on the edited item; else the hovers of the selection frame,
  // its fill handle, the corner marks, the spin pair and the scroll bars, and a rubber band.
  virtual void TableMouseMove();
  // The left button went down over the table: a spin button, a corner mark, the editor's text,
  // a block drag, select all, an axis title, a scroll bar or a rubber band. 0 when the press
  // lay outside the table.
  virtual int TableMouseDown();
  // The left button came up: a spin click steps once, a block drag is applied, a scroll bar
  // lets go; else a rubber band is committed and 0 returned.
  virtual int TableMouseUp();
  // Selects what the context menu acts on; always 0, as the menu follows.
  virtual int TableRightButtonDown();
  // Opens the editor on an editable item with all of its text selected, or presses a spin
  // button again.
  virtual int TableDblClick();
  // step +1 or -1: the item beside the spin pair steps; 0 when the pair is not shown.
  virtual int TableMouseWheel(int step);
  // The table's keys: typing, the editor's keys, Enter, Esc, Backspace, Delete, Insert and the
  // navigation keys. Non-zero when consumed.
  virtual int TableKey(int code);
  // The left button is held, as the last mouse event said; the window keeps it through
  // SetLeftButton, which also ends a press on the edited text when the button is up.
  int LeftButtonHeld = 0;
  void SetLeftButton(int held);
  // A press that began on the edited item is held: the text selection follows the mouse.
  int EditTextPressed = 0;

  // ---- context menu
  // One line of the context menu: an item with its caption in the current language (UTF-8),
  // whether it carries a check mark and whether the mark is set, and the handler that its click
  // runs; a separator has an empty caption and no handler.
  struct TPopupItem {
    std::string Caption;
    int Checkable = 0;
    int Checked = 0;
    void (TTabModel::*Click)() = nullptr;
  };
  // The context menu for the mouse position, decided from what lies under the point, what is
  // selected, what the clipboard holds, the views the control may show and the axes that may
  // be switched; keeps the point in PopupPoint for the insert handlers. Never a separator first,
  // last or twice in a row.
  std::vector<TPopupItem> BuildPopupMenu();
  // The items' handlers, each doing the one thing its item says.
  void PopupEnableClick();
  void PopupCopyClick();
  void PopupCopyTableClick();
  void PopupCopyGraphClick();
  void PopupPasteClick();
  void PopupInterpolateClick();
  // Insert a row or column before the one under the menu's point, or after it from the point's
  // lower or right half.
  void PopupInsertRowClick();
  void PopupInsertColumnClick();
  void PopupDeleteRowsClick();
  void PopupDeleteColumnsClick();
  void PopupAutoscrollOnClick();
  void PopupAutoscrollOffClick();
  void PopupTopViewClick();
  void PopupIso1ViewClick();
  void PopupIso2ViewClick();
  void PopupWireModelClick();
  void PopupOneColorClick();
  void PopupHeightColors0Click();
  void PopupHeightColors1Click();
  void PopupHeightColors2Click();
  void PopupHeightColors3Click();
  void PopupNoValuesClick();
  void PopupActiveValueClick();
  void PopupInterestingValuesClick();
  void PopupAllValuesClick();
  void PopupViewTableClick();
  void PopupView2DClick();
  void PopupView3DClick();
  void PopupUseOnlyXClick();
  void PopupUseOnlyYClick();
  void PopupUseBothClick();

  // ---- clipboard
  // Commands 0, 1, 2 and 40: Copy, Copy the entire table, Paste, Copy graph.
  virtual void ClipboardCopy();
  virtual void ClipboardCopyTable();
  virtual void ClipboardPaste();
  virtual void ClipboardCopyGraph();

  // ---- graph views
  // Defined by graphviews/, which installs them in the view handler tables; tab/ never calls
  // them directly.

  // Platform hook: put the mouse pointer at a client position (a dragged graph item makes the
  // pointer follow it when the scales change). Without a window it does nothing.
  virtual void WarpPointer(int, int) {}
  void AxisSpan(int role, int* min, int* max);
  void ValueSpan(int* min, int* max, int* stackOffset, int* firstCurveTop);
  void AutoRange();
  // 2D curves view.
  void Layout2D();
  void PointPos2D();
  void Paint2D(TCanvas& canvas);
  void MouseMove2D();
  int MouseDown2D();
  int MouseUp2D();
  int RightClick2D();
  int Wheel2D(int step);
  int Key2D(int code);
  void DragText2D();
  void FollowCursor2D(int h, int v, int curve, int followH, int followV);
  // 3D surface view.
  void Setup3D();
  void Project3D(double x, double value, double y, double* sx, double* sy, double* depth);
  void Paint3D(TCanvas& canvas);
  void MouseMove3D();
  int MouseDown3D();
  int MouseUp3D();
  int RightClick3D();
  int Wheel3D(int step);
  int Key3D(int code);
  void UpdateViewButtons3D();
  // On/off map view.
  void LayoutChk();
  void LinePosChk();
  void PaintChk(TCanvas& canvas);
  void MouseMoveChk();
  int MouseDownChk();
  int MouseUpChk();
  int RightClickChk();
  int WheelChk(int step);
  int KeyChk(int code);
  void DragTextChk();
  void FollowCursorChk(int x, int y, int followH, int followV);

 private:
  enum class MouseInput { Move, Down, Up };
  int TableHandler(MouseInput input);
  int ViewHandler(const TTabViewHandlers& view, MouseInput input);
  bool RouteCaptured(MouseInput input);
  bool OfferPress(MouseInput input);
  bool OverViewToggle() const;
  bool OverProportionalToggle() const;
  bool OverTitleBox() const;
  int HoveredButton() const;
  void PressButton(int index);
  void TickSpinRepeat();
  void TickEditor();
  void TickMonitorLambda();
  void TickBandAutoscroll();
  void TickDragAutoscroll();
  void TickScrollBars();
  // How far the mouse stands outside the shown cells, negative left of or above them.
  int DistanceOutsideX() const;
  int DistanceOutsideY() const;

  // ---- table mouse and keys (private)
  // Whether an item (col, -1 an X point; -1, row a Y point; else a cell) has an editable axis.
  bool ItemEditable(int col, int row) const;
  // A result of a scroll bar's call: a moved bar runs its command, a redraw is asked for.
  int ScrollBarResult(const TTabScroll& bar, int result);
  // Both bars take the mouse position.
  void AimScrollBars();
  void FollowDragTarget();
  bool FollowScrollThumb();
  void FollowEditSelection();
  void HoverFrameAndCorners();
  // Hides the spin pair, with a redraw when it was shown.
  void HideSpin();
  // The spin pair's hover, its press cancelled when the mouse has left it, and its place beside
  // the item (col, row) of family `kind` under the mouse; false when nothing else may follow.
  bool HoverSpinPair(int col, int row, int kind);
  // Makes the items of one kind (1 cells, 2 X points, 4 Y points) of columns c0..c1 and rows
  // r0..r1 the selection, as a band of them.
  void SelectBlock(int kind, int c0, int c1, int r0, int r1);
  // Every item of a kind.
  void SelectAllOf(int kind);
  int PressSelectAllOrTitle();
  // Both bars' presses; the or of their results.
  int PressScrollBars();
  // A right click on an item of the hit families m selects it unless it is selected already.
  void RightClickItem(int m, int col, int row);
  int EditorKey(int code);
  int ClosedEditorKey(int code);
  // Removes characters from..to - 1 of the editor's text.
  void DeleteEditText(int from, int to);
  // The caret to a new place: with Shift it extends the text selection, else it drops it.
  void MoveEditCaret(int caret);

  // ---- inline editor and navigation (private)
  // The client rectangle of the edited item, edges included.
  TRect EditItemRect() const;
  // Makes (firstCol, firstRow) the first shown column and row, with all that follows a scroll.
  void ScrollTo(int firstCol, int firstRow);
};

class TTab : public QWidget, public TTabModel {
  Q_OBJECT

 public:
  // ---- core and routing (Qt side)

  // The owner's logical dpi becomes PixelsPerInch unless pixelsPerInch is given.
  TTab(int width, int height, int style, QWidget* owner, int pixelsPerInch = 0);
  ~TTab() override;

  // The control's pop-up menu, shown by a right-button press.
  QMenu* PopupMenu = nullptr;

  void Paint() override;
  void TakeFocus() override;
  void ApplyCursor(Qt::CursorShape shape) override;
  void HintChanged() override;
  void TabStopChanged() override;
  void ShowPopupMenu(int x, int y) override;

  // ---- context menu (Qt side)
  // Fills PopupMenu anew with the model's menu for the mouse position, every item a checkable
  // action where it carries a check mark.
  void BuildPopupMenu();

  // ---- graph views (Qt side)
  void WarpPointer(int x, int y) override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Route one input event to the model; RouteKey is true when the control took the key.
  void RouteInput(QEvent* event);
  bool RouteKey(QKeyEvent* event);
  void RouteWheel(QWheelEvent* event);

  // Wheel turns not yet making a whole notch of 120.
  int wheelRest_ = 0;
};
