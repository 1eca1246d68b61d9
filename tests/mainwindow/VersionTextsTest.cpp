#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QMenuBar>
#include <QRegularExpression>
#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/LangText.h"
#include "mainwindow/TMainForm.h"
#include "mainwindow/VersionTexts.h"
#include "platform/qt/TLabel.h"
#include "platform/qt/TSpeedButton.h"
#include "platform/qt/TStatusBar.h"
#include "support/TempDir.h"

namespace {

TEST(CompileDateText, ReadsTheCompilersBuildDate) {
  const struct {
    const char* buildDate;
    const char* expected;
  } cases[] = {
      {"Dec  6 2022", "2022_12_06"},  // one-digit day, blank-padded
      {"Jan 16 2023", "2023_01_16"},  // two-digit day: the year starts one place later
      {"Sep 30 1999", "1999_09_30"},
      {"May  1 2026", "2026_05_01"},
      {"Xyz 12 2020", "2020_00_12"},  // no month name: month 0
      {"", "0_00_00"},                // nothing to read
  };
  for (const auto& c : cases) EXPECT_EQ(CompileDateText(c.buildDate), c.expected) << c.buildDate;
}

TEST(FitToBuffer, CutsToTheBufferWithoutSplittingACharacter) {
  EXPECT_EQ(FitToBuffer(std::string(300, 'x'), 256).size(), 255u);
  EXPECT_EQ(FitToBuffer("abc", 4), "abc");
  EXPECT_EQ(FitToBuffer("abcd", 4), "abc");
  EXPECT_EQ(FitToBuffer("abc", 1), "");
  EXPECT_EQ(FitToBuffer("abc", 0), "");
  // "ač" is 3 bytes; a 3-byte buffer holds 2 bytes, which would end inside "č".
  EXPECT_EQ(FitToBuffer("a\xC4\x8D", 3), "a");
  EXPECT_EQ(FitToBuffer("a\xC4\x8D", 4), "a\xC4\x8D");
}

class VersionTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", config_.Str().c_str(), 1);
    LngIndex = 0;
    form_ = std::make_unique<TMainForm>();
    form_->Timer1->stop();
  }
  void TearDown() override { form_.reset(); }

  QString Panel(int panel) const { return form_->StatusBar1->PanelText(panel); }

  // A unit's identity texts as the decoder leaves them; the date code is optional.
  void SetUnit(bool withDateCode) {
    form_->VersionText = "1.007";
    form_->FwDateText = " 6.12.2022";
    form_->FwTimeText = "14:05";
    form_->DateCodeText = withDateCode ? "221206A+1.007" : "";
    form_->SerialText = withDateCode ? "101112-010203-0072f" : "";
    form_->LastUpdateText = withDateCode ? "(last update: 01.02.2023-10:20:30)" : "";
    form_->ExtraText = withDateCode ? "~AB" : "";
  }

  // What the sequencer does after a status reply.
  void AfterStatusReply(int kind) {
    form_->ConnectionKind = kind;
    form_->ConnectionLine = form_->FormatConnectionText();
    form_->Timer1Timer();
  }

  TempDir config_;
  std::unique_ptr<TMainForm> form_;
};

TEST_F(VersionTextsTest, StartUpShowsProgramLineAndNotConnected) {
  const QRegularExpression line("^Pelmox   RSKEY=109   COMPILE=\\d{4}_\\d{2}_\\d{2}$");
  EXPECT_TRUE(line.match(Panel(2)).hasMatch()) << Panel(2).toStdString();
  EXPECT_EQ(Panel(2).toStdString(), "Pelmox   RSKEY=109   COMPILE=" + CompileDateText(__DATE__));
  EXPECT_EQ(form_->ProgramLine, Panel(2).toStdString());
  EXPECT_EQ(form_->ConnectionKind, 0);
  form_->Timer1Timer();
  EXPECT_EQ(Panel(4), "not connected");
  EXPECT_EQ(form_->LabelVerze123->text(), "");
}

TEST_F(VersionTextsTest, ConnectionLineForms) {
  SetUnit(false);
  AfterStatusReply(2);
  EXPECT_EQ(Panel(4), "1.007    6.12.2022   14:05");

  SetUnit(true);
  AfterStatusReply(2);
  EXPECT_EQ(Panel(4),
            "221206A+1.007   RSKEY=109   (101112-010203-0072f)   "
            "(last update: 01.02.2023-10:20:30)   ~AB");

  // A reply of another unit type shows the unused version label's caption.
  AfterStatusReply(1);
  EXPECT_EQ(Panel(4), "LabelVersion - not used labels");

  // Whatever the kind, the short label carries the unit's version, date and time.
  EXPECT_EQ(form_->LabelVerze123->text(), "[1.007    6.12.2022   14:05]");
}

TEST_F(VersionTextsTest, ClosedConnectionKeepsTheLastUnitsVersionLabel) {
  SetUnit(true);
  AfterStatusReply(2);
  const std::string programLine = form_->ProgramLine;

  form_->ResetVersionTexts();  // the connection is closed
  EXPECT_EQ(form_->ConnectionLine, "");
  EXPECT_EQ(form_->ProgramLine, "");
  form_->ConnectionLine = form_->FormatConnectionText();
  form_->Timer1Timer();
  EXPECT_EQ(Panel(4), "not connected");
  EXPECT_EQ(form_->LabelVerze123->text(), "[1.007    6.12.2022   14:05]");
  // The build date survives the reset, so the program line is made the same again.
  EXPECT_EQ(form_->FormatProgramVersion(), programLine);
}

TEST_F(VersionTextsTest, NoFirmwareDateLeavesTheVersionLabelEmpty) {
  SetUnit(false);
  form_->FwDateText.clear();
  AfterStatusReply(2);
  EXPECT_EQ(form_->LabelVerze123->text(), "");
}

TEST_F(VersionTextsTest, LongTextsAreCutToTheirBuffer) {
  SetUnit(true);
  form_->LastUpdateText = std::string(300, 'u');
  form_->ConnectionKind = 2;
  EXPECT_EQ(form_->FormatConnectionText().size(), 255u);
  // The recorder's smaller field.
  const std::string small = form_->FormatConnectionText(40);
  EXPECT_EQ(small, std::string("221206A+1.007   RSKEY=109   (101112-010").substr(0, 39));
  EXPECT_EQ(form_->FormatProgramVersion(16), "Pelmox   RSKEY=");
}

TEST_F(VersionTextsTest, LongHintGoesToPanelZero) {
  TSpeedButton* open = form_->SpeedButtonOpen;
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QApplication::sendEvent(open, &enter);
  EXPECT_EQ(Panel(0), "Open file with parametrs");
  // The other panels stay as they were.
  EXPECT_EQ(Panel(1), "EXE");
  EXPECT_EQ(Panel(3), "HEX");

  // Leaving the button empties the panel; entering a control without a hint leaves it empty.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(open, &leave);
  EXPECT_EQ(Panel(0), "");
  ASSERT_TRUE(form_->LabelNapeti->statusTip().isEmpty());
  QApplication::sendEvent(form_->LabelNapeti, &enter);
  EXPECT_EQ(Panel(0), "");

  // A highlighted menu item sends its status tip through the menu bar.
  form_->MenuOpen->showStatusText(form_->MainMenu1);
  EXPECT_EQ(Panel(0), form_->MenuOpen->statusTip());
  EXPECT_FALSE(Panel(0).isEmpty());
}

}  // namespace
