/*
 * Builds curve controls whose contents tests can predict by arithmetic. MakeWindowTab fills two
 * sheets from the default parameter image, while MakeGeneralTab adds two sheets of its own and
 * computes their values. Both hand the model its text measure first and report each filled sheet
 * through AfterChange. The fixtures set up language and prompts, then build the control, and
 * attach the change counter last, so nothing is counted while the control is being built.
 */
#include "TabFixtures.h"

#include <QImage>
#include <QPixmap>
#include <iterator>

#include "foundation/LangText.h"
#include "params/Defaults.h"
#include "params/ParamImage.h"
#include "platform/qt/BitmapCache.h"
#include "support/TestPrompts.h"

int FixedWidthMeasure::Characters(std::string_view text) {
  int n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so each code point counts
  // once, by its first byte: "°" is two bytes but one character.
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

int FixedWidthMeasure::TextWidth(const TFont& font, int, std::string_view text) {
  LastFont = font;
  return Characters(text) * CharWidth;
}

int FixedWidthMeasure::TextHeight(const TFont& font, int) {
  LastFont = font;
  return LineHeight;
}

namespace {

// One advance curve of the image into a sheet, with the other curve as its reference.
void FillCurve(CSheet& sheet, const ParamImage& p, int points, int rpm, int advance, int otherRpm,
               int otherAdvance, int otherPoints) {
  sheet.X.Count = p[points];
  // Every slot of the curve is copied, including those past X.Count, so the values do not depend
  // on how many points are in use.
  for (int i = 0; i < pb::CurvePoints; ++i) {
    sheet.X.Values[i] = p[rpm + i];
    sheet.Data.Values[i] = p[advance + i];
    sheet.X.RefValues[i] = p[otherRpm + i];
    sheet.Data.RefValues[i] = p[otherAdvance + i];
  }
  sheet.X.RefCount = p[otherPoints];
}

}  // namespace

// The model keeps a pointer to the measure, so the measure must outlive it.
void MakeWindowTab(TTabModel& tab, ITextMeasure& measure) {
  tab.TextMeasure = &measure;
  SetUpAdvanceCurves(tab);
  ParamImage p{};
  SetDefaultParams(p);
  FillCurve(tab.Sheets[0], p, pb::PointsA, pb::RpmA, pb::AdvanceA, pb::RpmB, pb::AdvanceB,
            pb::PointsB);
  FillCurve(tab.Sheets[1], p, pb::PointsB, pb::RpmB, pb::AdvanceB, pb::RpmA, pb::AdvanceA,
            pb::PointsA);
  // Curve A is the one shown.
  tab.BaseAdvance = p[pb::BaseAdvance];
  // The image holds the limiters in hundreds of rpm: 150 becomes 15,000.
  tab.LimiterRpm = p[pb::LimiterA] * 100;
  tab.StartLimiterRpm = p[pb::StartLimiterA] * 100;
  for (int i = 0; i < 2; ++i)
    tab.AfterChange(&tab.Sheets[i], TTabModel::kChangeX | TTabModel::kChangeY |
                                        TTabModel::kChangeCells | TTabModel::kChangeReorder);
}

void LoadToolPictures(TTabModel& tab) {
  // The position in this list is the ToolBitmaps slot, so the order matters: BTCHK0 and BTCHK1
  // must stay at 9 and 10, the slots of the off and on boxes.
  static const char* const kNames[] = {
      "CLBRD_COPY",      "CLBRD_PAST", "CLBRD_COPY0", "CLBRD_PAST0", "CLBRD_COPYSHEET",
      "CLBRD_PASTSHEET", "BTTAB",      "BT2D",        "BT3D",        "BTCHK0",
      "BTCHK1",          "BT_G",       "BT_T",        "BT_P",        "BT_nP"};
  // Static, because the models keep pointers into this array. Each picture is converted once and
  // then shared; one that was not found is tried again on the next call, and its slot stays null.
  static QImage pictures[std::size(kNames)];
  for (size_t i = 0; i < std::size(kNames); ++i) {
    if (pictures[i].isNull()) {
      const QPixmap* bitmap = GetResourceBitmap(kNames[i]);
      if (bitmap) pictures[i] = bitmap->toImage();
    }
    tab.ToolBitmaps[i] = pictures[i].isNull() ? nullptr : &pictures[i];
  }
}

int GeneralTabCell(int sheet, int col, int row) {
  // The sheets run in opposite directions along X, so a mix-up of sheets or columns shows: cell
  // (3, 2) is 15 on sheet 0 and 29 on sheet 1. All values lie between 10 and 41.
  return sheet == 0 ? 10 + col + row : 30 - col + row;
}

void SelectItems(TSel& sel, std::initializer_list<std::pair<int, int>> items) {
  sel.Clear();
  for (const auto& [c, r] : items) {
    // (3, -1) flags column 3, (-1, 2) flags row 2 and (3, 2) one cell. BandKind keeps the kind of
    // the last item, which is why one call must not mix kinds.
    if (r == -1) {
      sel.ColFlags[c] |= kSelInBand;
      sel.BandKind = 2;
    } else if (c == -1) {
      sel.RowFlags[r] |= kSelInBand;
      sel.BandKind = 4;
    } else {
      // Rows are kMaxCols apart in the flags, however many columns the sheet uses.
      sel.CellFlags[c + kMaxCols * r] |= kSelInBand;
      sel.BandKind = 1;
    }
  }
  sel.UpdateBounds();
  sel.Commit(nullptr);
}

void MakeGeneralTab(TTabModel& tab, ITextMeasure& measure) {
  tab.TextMeasure = &measure;
  tab.VisibleCols = 8;
  tab.VisibleRows = 5;
  const char* labels[2] = {"###Map 1##Kennfeld 1##Mapa 1", "###Map 2##Kennfeld 2##Mapa 2"};
  for (int s = 0; s < 2; ++s) {
    const int i = tab.AddSheet(labels[s], "RPM", "TP", "###Advance##Vorzündung##Předstih",
                               kGeneralTabCols, kGeneralTabRows, kSheetLive);
    tab.SetAxes(i, 0x1, "RPM", "rpm", 5, 200, 100.0, 1, RpmGridSteps, 1, 1, 2, kGeneralTabCols, 1,
                0, 1, -1, 0x1, 0xFFFFFF, nullptr);
    tab.SetAxes(i, 0x2, "TP", "%", 0, 100, 1.0, 1, nullptr, 1, 1, 2, kGeneralTabRows, 1, 0, 1, -1,
                0x2, 0xFFFFFF, nullptr);
    tab.SetAxes(i, 0x4, "ADV", "°", 0, 60, 1.0, 0, AdvanceGridSteps, 1, 0, 0, 0, 0, 0, 0, 0, 0x4,
                0xFFFFFF, nullptr);
    CSheet& sheet = tab.Sheets[i];
    for (int c = 0; c < kGeneralTabCols; ++c) sheet.X.Values[c] = 10 + 10 * c;
    for (int r = 0; r < kGeneralTabRows; ++r) sheet.Y.Values[r] = 9 * r;
    for (int r = 0; r < kGeneralTabRows; ++r)
      for (int c = 0; c < kGeneralTabCols; ++c)
        sheet.Data.Values[c + kMaxCols * r] = GeneralTabCell(s, c, r);
    tab.AfterChange(&sheet, TTabModel::kChangeX | TTabModel::kChangeY | TTabModel::kChangeCells |
                                TTabModel::kChangeReorder);
  }
  tab.SelectSheet(0);
}

void TabFixture::SetUp() {
  // LngIndex is global, so it is saved here and put back in TearDown to keep one test's language
  // out of the next.
  savedLanguage_ = LngIndex;
  LngIndex = 0;
  TestPrompts().Clear();
}

void TabFixture::TearDown() {
  LngIndex = savedLanguage_;
}

void TabFixture::CountChanges(TTabModel& tab) {
  // The callback holds this fixture's address, so the tab must not report changes after the
  // fixture is gone.
  tab.OnChange = [this] { ++changes; };
}

void WindowTabTest::SetUp() {
  TabFixture::SetUp();
  MakeWindowTab(tab, measure);
  CountChanges(tab);
}

void GeneralTabTest::SetUp() {
  TabFixture::SetUp();
  MakeGeneralTab(tab, measure);
  CountChanges(tab);
}
