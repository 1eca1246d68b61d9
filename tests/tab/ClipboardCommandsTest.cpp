// The clipboard commands of the window's control (preset 0), with the bytes read back from the
// clipboard of the offscreen platform in this process: Copy, Copy the entire table, Paste into
// the table, the editor and from sheet texts, Copy graph, and a clipboard that cannot be opened.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cstring>
#include <string>

#include "TabFixtures.h"
#include "foundation/LangText.h"
#include "platform/qt/Clipboard.h"
#include "support/TestPrompts.h"

namespace {

const char* const kSheetType = "application/x-cf-varnholt-sheet";

const char* const kRpmLine =
    "1 000\t2 000\t3 000\t4 000\t5 000\t6 000\t7 000\t8 000\t9 000\t10 000\t11 000\t12 000\t13 "
    "000\t14 000\t15 000";

const char* const kSizeError =
    "Table dimensions are not eqal and there is unable to change it !\nInsertion canceled...";

class ClipboardCommands : public WindowTabTest {
 protected:
  void SetUp() override {
    WindowTabTest::SetUp();
    tab.ClipboardFormat = RegisterClipboardFormat("CF_VARNHOLT_SHEET");
    QGuiApplication::clipboard()->clear();
  }

  static QByteArray Data(const char* type) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data ? data->data(type) : QByteArray();
  }
  static std::string Plain() { return Data("text/plain").toStdString(); }
  static std::string Sheet() { return Data(kSheetType).toStdString(); }

  // A sheet text for the window's curves with these sizes and short names, and a body.
  static std::string SheetText(int sizeX, int sizeY, const char* x, const char* y, const char* data,
                               const std::string& body) {
    return std::string("Label:\tOutside\nLabelX:\t") + x + "\nLabelY:\t" + y + "\nLabelData:\t" +
           data + "\nSizeX:\t" + std::to_string(sizeX) + "\nSizeY:\t" + std::to_string(sizeY) +
           "\nOnlyXY:\tY\n" + body;
  }
  void PasteSheet(const std::string& text) {
    ClipboardSetSheet("1\t2\t3", tab.ClipboardFormat, text.c_str());
    tab.ClipboardPaste();
  }
  void PasteText(const char* text) {
    ClipboardSetText(text);
    tab.ClipboardPaste();
  }

  // Curve A as preset 0 has it again: 1 000 to 15 000 rpm at 10 degrees.
  void ResetCurveA() {
    for (int i = 0; i < kAdvanceCurvePoints; ++i) {
      a.X.Values[i] = 10 * (i + 1);
      a.Data.Values[i] = 10;
    }
    tab.AfterChange(&a, TTabModel::kChangeX | TTabModel::kChangeCells | TTabModel::kChangeReorder);
  }

  CSheet& a = tab.Sheets[0];
  CSheet& b = tab.Sheets[1];
};

TEST_F(ClipboardCommands, CopyTheEntireTableOnBothSheets) {
  tab.ClipboardCopyTable();
  const std::string tens = "10\t10\t10\t10\t10\t10\t10\t10\t10\t10\t10\t10\t10\t10\t10";
  EXPECT_EQ(Plain(), std::string(kRpmLine) + "\n" + tens);
  EXPECT_EQ(Sheet(), std::string("Label:\tAdvance A\nLabelX:\tRPM\nLabelY:\t\nLabelData:\tADV\n") +
                         "SizeX:\t15\nSizeY:\t1\nOnlyXY:\tY\n\t" + kRpmLine + "\n0\t" + tens);
  tab.SelectSheet(1);
  tab.ClipboardCopyTable();
  const std::string fours = "4\t4\t4\t4\t4\t4\t4\t4\t4\t4\t4\t4\t4\t4\t4";
  EXPECT_EQ(Plain(), std::string(kRpmLine) + "\n" + fours);
  EXPECT_EQ(Sheet().substr(0, 17), "Label:\tAdvance B\n");
  EXPECT_EQ(Sheet().substr(Sheet().rfind('\n')), "\n0\t" + fours);
}

TEST_F(ClipboardCommands, CopyPutsTheSelectionAsPlainText) {
  SelectItems(a.Sel, {{0, 0}, {2, 0}});
  tab.ClipboardCopy();
  EXPECT_EQ(Plain(), "10\t\t10");
  EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(kSheetType));
  SelectItems(a.Sel, {{1, -1}, {2, -1}, {3, -1}});
  tab.ClipboardCopy();
  EXPECT_EQ(Plain(), "2 000\t3 000\t4 000");
  // Nothing selected: the clipboard keeps what it holds.
  a.Sel.Clear();
  tab.ClipboardCopy();
  EXPECT_EQ(Plain(), "2 000\t3 000\t4 000");
}

TEST_F(ClipboardCommands, TheCzechInterfaceCopiesADecimalComma) {
  a.Data.Scale = 0.1;
  a.Data.Values[0] = 15;
  SelectItems(a.Sel, {{0, 0}});
  LngIndex = 2;
  tab.ClipboardCopy();
  EXPECT_EQ(Plain(), "1,5");
  tab.ClipboardCopyTable();
  EXPECT_EQ(Plain().substr(Plain().find('\n') + 1, 6), "1,5\t1\t");
  EXPECT_EQ(Sheet().substr(0, 18), "Label:\tAdvance A\nL");
  // Read back in any language.
  LngIndex = 0;
  a.Data.Values[0] = 0;
  SelectItems(a.Sel, {{0, 0}});
  PasteText("1,5");
  EXPECT_EQ(a.Data.Values[0], 15);
}

TEST_F(ClipboardCommands, CopyInTheEditorTakesItsSelectedCharacters) {
  tab.EditOpen = 1;
  std::strcpy(tab.EditText, "2 650");
  tab.EditSelStart = 4;
  tab.EditSelEnd = 1;
  tab.ClipboardCopy();
  EXPECT_EQ(Plain(), " 65");
  ClipboardSetText("kept");
  tab.EditSelStart = tab.EditSelEnd = -1;
  tab.ClipboardCopy();
  EXPECT_EQ(Plain(), "kept");
}

TEST_F(ClipboardCommands, PasteARowOfCellsSelectsThemInOneChange) {
  SelectItems(a.Sel, {{0, 0}});
  PasteText("12\t13\t14\n");
  EXPECT_EQ(a.Data.Values[0], 12);
  EXPECT_EQ(a.Data.Values[1], 13);
  EXPECT_EQ(a.Data.Values[2], 14);
  EXPECT_EQ(a.Data.Values[3], 10);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(a.Sel.Kind, 1);
  EXPECT_EQ(a.Sel.Count, 3);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(a.Sel.Flags(c, 0) & kSelSelected, c < 3 ? 1 : 0) << c;
  EXPECT_EQ(tab.RepaintFlags & 2, 2u);
  EXPECT_EQ(tab.ChangeCode, 0);
}

struct PasteCase {
  const char* text;
  int col;  // the selected item: a cell of the row, or an rpm point (row -1)
  int row;
  int index;  // the cell or point that is read
  int32_t raw;
};

TEST_F(ClipboardCommands, PastedNumbers) {
  const PasteCase cases[] = {
      {"25000", 0, 0, 0, 25},  // thousandths
      {"300", 0, 0, 0, 60},    // up to five times the maximum is a value; the commit clamps it
      {"1,5", 0, 0, 0, 2},
      {"-3", 0, 0, 0, 0},
      {"{ {11, 12, 13} }", 0, 0, 2, 13},
      {"2 500", 1, -1, 1, 25},
      {"3 456,7", 2, -1, 2, 35},
      // Beyond the int32 range: clamped in double before it becomes an integer.
      {"99999999999999999999", 0, 0, 0, 60},
      {"99999999999999999999", 14, -1, 14, 250},
      {"-99999999999999999999", 0, -1, 0, 3},
  };
  for (const PasteCase& c : cases) {
    ResetCurveA();
    SelectItems(a.Sel, {{c.col, c.row}});
    PasteText(c.text);
    EXPECT_EQ(c.row == -1 ? a.X.Values[c.index] : a.Data.Values[c.index], c.raw) << c.text;
  }
}

TEST_F(ClipboardCommands, PasteIntoTheTableChangesNothingItMayNot) {
  // No selection.
  PasteText("20");
  EXPECT_EQ(a.Data.Values[0], 10);
  // A data axis that is not editable.
  a.Data.Editable = 0;
  SelectItems(a.Sel, {{0, 0}});
  PasteText("20");
  EXPECT_EQ(a.Data.Values[0], 10);
  EXPECT_EQ(a.Sel.Count, 1);
  a.Data.Editable = 1;
  // A text without numbers: the bracket closes without kinds, the selection is gone.
  PasteText("none");
  EXPECT_EQ(a.Data.Values[0], 10);
  EXPECT_EQ(a.Sel.Count, 0);
  EXPECT_EQ(tab.ChangeCode, 0);
  // Fields beyond the last point and below the single row are skipped.
  SelectItems(a.Sel, {{14, 0}});
  PasteText("21\t22\t23\n24");
  EXPECT_EQ(a.Data.Values[14], 21);
  EXPECT_EQ(a.Data.Values[15], 0);
  EXPECT_EQ(a.Data.Values[kMaxCols + 14], 0);
  EXPECT_EQ(a.X.Count, 15);
  // A scale of 0 makes every value infinite: nothing is stored.
  a.X.Scale = 0.0;
  SelectItems(a.Sel, {{1, -1}});
  PasteText("2500");
  EXPECT_EQ(a.X.Values[1], 20);
  EXPECT_EQ(changes, 1);
}

TEST_F(ClipboardCommands, APastedTextIsReadUpTo9000Bytes) {
  SelectItems(a.Sel, {{0, 0}});
  // 8,999 bytes are read: the 6 is the last of them.
  const std::string text = "5" + std::string(8996, 'x') + "\t6" + "\t7";
  PasteText(text.c_str());
  EXPECT_EQ(a.Data.Values[0], 5);
  EXPECT_EQ(a.Data.Values[1], 6);
  EXPECT_EQ(a.Data.Values[2], 10);
}

TEST_F(ClipboardCommands, PasteIntoTheEditorKeeps16Characters) {
  tab.EditOpen = 1;
  std::strcpy(tab.EditText, "12345678901234");
  tab.EditCaret = 14;
  tab.EditSelStart = tab.EditSelEnd = -1;
  PasteText("5678");
  EXPECT_STREQ(tab.EditText, "1234567890123456");
  EXPECT_EQ(tab.EditCaret, 16);
  // The selection goes first; the filtered text is inserted at its start.
  std::strcpy(tab.EditText, "1234");
  tab.EditSelStart = 3;
  tab.EditSelEnd = 1;
  PasteText("x9,5\t7");
  EXPECT_STREQ(tab.EditText, "19.54");
  EXPECT_EQ(tab.EditCaret, 4);
  EXPECT_EQ(tab.EditSelStart, -1);
  EXPECT_EQ(tab.EditSelEnd, -1);
  EXPECT_EQ(a.Data.Values[0], 10);
}

TEST_F(ClipboardCommands, TheSheetFormatGoesFromSheetToSheetInOneChange) {
  a.X.Values[3] = 35;
  a.Data.Values[5] = 17;
  tab.ClipboardCopyTable();
  tab.SelectSheet(1);
  tab.ClipboardPaste();
  for (int i = 0; i < kAdvanceCurvePoints; ++i) {
    EXPECT_EQ(b.X.Values[i], a.X.Values[i]) << i;
    EXPECT_EQ(b.Data.Values[i], a.Data.Values[i]) << i;
  }
  EXPECT_EQ(b.X.Count, 15);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(b.Sel.Count, 0);
  EXPECT_TRUE(TestPrompts().shown.empty());
}

TEST_F(ClipboardCommands, SheetTextsFromOutside) {
  const std::string body =
      "\t1 000\t2 000\t3 000\t4 000\t5 000\t6 000\t7 000\t8 000\t9 000\t"
      "10 000\n0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10";
  // Two rows cannot go into the one row of a curve.
  PasteSheet(SheetText(15, 2, "RPM", "", "ADV", body));
  ASSERT_EQ(TestPrompts().shown.size(), 1u);
  EXPECT_EQ(TestPrompts().shown[0].text, kSizeError);
  EXPECT_EQ(TestPrompts().shown[0].caption, "Error");
  EXPECT_EQ(a.Data.Values[1], 10);
  EXPECT_EQ(changes, 0);
  // Other short names: ignored without a word.
  PasteSheet(SheetText(10, 1, "TP", "RPM", "MAP", body));
  EXPECT_EQ(TestPrompts().shown.size(), 1u);
  EXPECT_EQ(a.X.Count, 15);
  EXPECT_EQ(a.Data.Values[1], 10);
  // Ten points make the curve ten points long.
  PasteSheet(SheetText(10, 1, "RPM", "", "ADV", body));
  EXPECT_EQ(a.X.Count, 10);
  EXPECT_EQ(a.X.Values[9], 100);
  EXPECT_EQ(a.Data.Values[9], 10);
  EXPECT_EQ(a.Data.Values[1], 2);
  EXPECT_EQ(changes, 1);
  // A size that needs a point axis that may not grow is refused with the box.
  a.X.Insertable = 0;
  PasteSheet(SheetText(15, 1, "RPM", "", "ADV", body));
  EXPECT_EQ(TestPrompts().shown.size(), 2u);
  EXPECT_EQ(a.X.Count, 10);
  // A size beyond the axis's maximum is held to it.
  a.X.Insertable = 1;
  PasteSheet(SheetText(40, 1, "RPM", "", "ADV", body));
  EXPECT_EQ(a.X.Count, 15);
}

TEST_F(ClipboardCommands, TheSheetFormatWinsOverThePlainText) {
  SelectItems(a.Sel, {{0, 0}});
  PasteSheet(SheetText(15, 1, "RPM", "", "ADV", "\t1 000\n0\t33"));
  EXPECT_EQ(a.Data.Values[0], 33);
  EXPECT_EQ(a.Data.Values[1], 10);
}

TEST_F(ClipboardCommands, CopyGraphPutsTheGraphAreaOnWhite) {
  // The graph area below the table, where the layout puts it.
  ASSERT_EQ(tab.ViewBits, 3);
  ASSERT_EQ(tab.Graph.MarginLeft, 10);
  ASSERT_EQ(tab.Graph.MarginTop, 128);
  ASSERT_EQ(tab.Graph.MarginRight, 27);
  ASSERT_EQ(tab.Graph.MarginBottom, 27);
  tab.ClipboardCopyGraph();
  QImage image = QGuiApplication::clipboard()->image();
  EXPECT_EQ(image.size(), QSize(1064, 248));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(1063, 247), QColor(Qt::white));
  EXPECT_EQ(tab.Color, clBtnFace);
  // The 3D view leaves its left panel out.
  tab.ViewBits = 4;
  tab.ClipboardCopyGraph();
  image = QGuiApplication::clipboard()->image();
  EXPECT_EQ(image.width(), kAdvanceCurvesWidth - 27 - tab.Graph.PanelWidth);
}

// The on/off map reads one more column and row of a sheet text, but never beyond the arrays.
class ClipboardOnOffMap : public TabFixture {
 protected:
  void SetUp() override {
    TabFixture::SetUp();
    MakeGeneralTab(tab, measure);
    tab.ClipboardFormat = RegisterClipboardFormat("CF_VARNHOLT_SHEET");
  }
  // A sheet text of cols x rows points whose every cell, and the one beyond, holds 7.
  void PasteFull(int cols, int rows) {
    std::string text = "LabelX:\tRPM\nLabelY:\tTP\nLabelData:\tADV\nSizeX:\t" +
                       std::to_string(cols) + "\nSizeY:\t" + std::to_string(rows) + "\n";
    for (int c = 0; c <= cols; ++c) text += "\t" + std::to_string(1000 + 1000 * c);
    for (int r = 0; r <= rows; ++r) {
      text += "\n" + std::to_string(r);
      for (int c = 0; c <= cols; ++c) text += "\t7";
    }
    ClipboardSetSheet("", tab.ClipboardFormat, text.c_str());
    tab.ClipboardPaste();
  }

  TTabModel tab{kGeneralTabWidth, kGeneralTabHeight, kGeneralTabStyle | kStyleCheckMap, 96};
  CSheet& s = tab.Sheets[0];
};

TEST_F(ClipboardOnOffMap, TheExtraColumnAndRowStayInsideTheArrays) {
  PasteFull(kGeneralTabCols, kGeneralTabRows);
  EXPECT_EQ(s.Data.Values[kGeneralTabCols + kMaxCols * kGeneralTabRows], 7);
  EXPECT_EQ(s.Data.Values[kGeneralTabCols + 1], 0);
  // At the arrays' sizes there is no room for more.
  s.X.Max = kMaxCols;
  s.Y.Max = kMaxRows;
  PasteFull(kMaxCols, kMaxRows);
  EXPECT_EQ(s.X.Count, kMaxCols);
  EXPECT_EQ(s.Y.Count, kMaxRows);
  EXPECT_EQ(s.Data.Values[kMaxCells - 1], 7);
}

// A clipboard that cannot be opened: every copy does nothing and every paste reads nothing.
class ClosedClipboard final : public IClipboard {
 public:
  bool SetMimeData(std::unique_ptr<QMimeData>) override { return false; }
  bool SetImage(const QImage&) override { return false; }
  const QMimeData* MimeData() override { return nullptr; }
  std::optional<QStringList> Formats() override { return std::nullopt; }
};

TEST_F(ClipboardCommands, AClipboardThatCannotBeOpened) {
  ClipboardSetText("20");
  ClosedClipboard closed;
  SetClipboard(&closed);
  SelectItems(a.Sel, {{0, 0}});
  tab.ClipboardPaste();
  tab.ClipboardCopyTable();
  tab.ClipboardCopy();
  SetClipboard(nullptr);
  EXPECT_EQ(a.Data.Values[0], 10);
  EXPECT_EQ(Plain(), "20");
}

}  // namespace
