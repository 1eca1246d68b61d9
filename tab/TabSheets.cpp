// The sheet interface: adding sheets and setting up their labels and axes, switching the
// current sheet, and the re-validation after a change.
#include <algorithm>
#include <cstring>

#include "foundation/LangText.h"
#include "tab/Saturate.h"
#include "tab/TTab.h"

namespace {

// Room around a sheet's label on its tab.
constexpr int kTabPadding = 15;

// Copies at most N - 1 characters of text (null: none) and ends them; text may be the
// destination itself.
template <size_t N>
void CopyText(char (&destination)[N], const char* text) {
  const size_t length = text ? strnlen(text, N - 1) : 0;
  if (length) std::memmove(destination, text, length);
  destination[length] = '\0';
}

// A live line's value held within [lo x scale, hi x scale]; a bound that replaces it is
// truncated to an integer.
void HoldWithin(int& value, int lo, int hi, double scale) {
  const double low = lo * scale;
  const double high = hi * scale;
  if (value < low) {
    value = SaturateTrunc(low);
  } else if (value > high) {
    value = SaturateTrunc(high);
  }
}

}  // namespace

int TTabModel::TextWidthAt(int fontSize, std::string_view text) {
  TCanvas& canvas = OffscreenBitmap.Canvas();
  TFont font = canvas.Font;
  font.Size = fontSize;
  return TextMeasure ? TextMeasure->TextWidth(font, canvas.PixelsPerInch, text) : 0;
}

int TTabModel::AddSheet(const char* label, const char* xLabel, const char* yLabel,
                        const char* dataLabel, int cols, int rows, unsigned flags) {
  if (SheetCount >= kMaxSheets) return -1;
  const int index = SheetCount++;
  CSheet& sheet = Sheets[index];
  sheet.Flags = flags;
  sheet.Alloc();
  SetSheetLabel(index, label);
  CopyText(sheet.X.Label, xLabel);
  CopyText(sheet.Y.Label, yLabel);
  CopyText(sheet.Data.Label, dataLabel);
  sheet.X.ShowUnit = 1;
  sheet.Y.ShowUnit = 1;
  sheet.Data.ShowUnit = 0;
  // At least one point each, so that the counts always fit into [1, Max].
  sheet.X.Max = sheet.X.Count = std::clamp(cols, 1, kMaxCols);
  sheet.Y.Max = sheet.Y.Count = std::clamp(rows, 1, kMaxRows);
  AfterChange(&sheet, kChangeX | kChangeY | kChangeCells);
  if (Style & kStyleCheckMap) {
    sheet.LabelFontSize = -10;
    sheet.X.FontSize = sheet.Y.FontSize = sheet.Data.FontSize = -9;
  }
  return index;
}

void TTabModel::SetSheetLabel(int sheet, const char* label) {
  if (sheet < 0 || sheet >= SheetCount) return;
  CSheet& s = Sheets[sheet];
  CopyText(s.Label, label);
  // The tab fits the label in every language. LangText splits the label in place, as it does
  // every trilingual text it reads, so later readers find it split and name its buffer's size.
  int widest = 0;
  for (int language = 0; language < 3; ++language) {
    const char* part = LangText(s.Label, language, sizeof s.Label);
    widest = std::max(widest, TextWidthAt(s.TitleFontSize, part ? part : ""));
  }
  s.TabWidth = widest + kTabPadding;
}

void TTabModel::SetAxes(int sheet, int which, const char* shortName, const char* unit, int minRaw,
                        int maxRaw, double scale, int minGap, const TGridStep* gridSteps,
                        int editable, int options, int minCount, int count, int kind, int single,
                        int insertable, int singleMode, int kindMask, TColor color,
                        const QImage* bitmap) {
  if (sheet < 0 || sheet >= SheetCount) return;
  CSheet& s = Sheets[sheet];
  const auto common = [&](CAxe& axis) {
    CopyText(axis.ShortName, shortName);
    CopyText(axis.Unit, unit);
    axis.MinRaw = minRaw;
    axis.MaxRaw = maxRaw;
    axis.Scale = scale;
    axis.Editable = editable;
    axis.FixedRange = (options & 0x2) ? 1 : 0;
    axis.KindMask = kindMask;
    axis.Color = color;
    axis.Bitmap = bitmap;
  };
  for (CAxe* axis : {&s.X, &s.Y}) {
    if (!(which & (axis == &s.X ? 0x1 : 0x2))) continue;
    common(*axis);
    axis->MinGap = minGap;
    axis->InterpByValue = (options & 0x1) ? 1 : 0;
    axis->Min = std::clamp(minCount, 1, axis->Max);
    axis->Count = std::clamp(count, axis->Min, axis->Max);
    axis->Kind = kind;
    axis->Single = single;
    axis->Insertable = insertable;
    axis->SingleMode = singleMode;
    axis->SetGridSteps(gridSteps);
  }
  if (which & 0x4) {
    common(s.Data);
    s.Data.InterpByValue = 1;
    s.Data.SetGridSteps(gridSteps);
  }
}

void TTabModel::SelectSheet(int sheet) {
  if (sheet < 0 || sheet >= SheetCount) return;
  CommitEdit();
  FocusLost();
  PrevSheetIndex = CurSheetIndex;
  CurSheetIndex = sheet;
  CurSheet = &Sheets[sheet];
  LayoutHeader();
  RepaintFlags |= 2;
  SetView(0);
  UpdateLivePosition();
}

void TTabModel::AfterChange(CSheet* sheet, int kinds) {
  if (!sheet) return;
  if (std::strcmp(sheet->X.Label, "RPM") == 0) {
    const CAxe& x = sheet->X;
    const CAxe& data = sheet->Data;
    if (sheet->Flags & kSheetBaseAdvance)
      HoldWithin(BaseAdvance, data.MinRaw, data.MaxRaw, data.Scale);
    if (sheet->Flags & kSheetLimiter) HoldWithin(LimiterRpm, x.MinRaw, x.MaxRaw, x.Scale);
    if (sheet->Flags & kSheetStartLimiter) HoldWithin(StartLimiterRpm, x.MinRaw, x.MaxRaw, x.Scale);
  }
  if (kinds & kChangeX) {
    if (kinds & kChangeReorder) sheet->X.LastMoved = -3;
    sheet->X.Normalize();
  }
  if (kinds & kChangeY) {
    if (kinds & kChangeReorder) sheet->Y.LastMoved = -3;
    sheet->Y.Normalize();
  }
  if (kinds & kChangeCells) sheet->Data.ClampTable(sheet->X.Count, sheet->Y.Count);
}
