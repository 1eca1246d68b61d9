// The printed page: the window in its print look fitted onto one page of any paint device, and
// the Print command with its dialog scripted (cancel, a PDF file, a file that cannot be written).
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPdfWriter>
#include <QPushButton>
#include <filesystem>
#include <functional>

#include "platform/qt/Colors.h"
#include "platform/qt/TCGauge.h"
#include "platform/qt/TEdit.h"
#include "platform/qt/TSpeedButton.h"
#include "platform/qt/TUpDown.h"
#include "tests/mainwindow/PrintFixture.h"

namespace {

const QRgb kWhite = qRgb(255, 255, 255);

// How many pixels of the rectangle have the colour, or have another colour; pixels inside
// `except` do not count.
int Count(const QImage& page, const QRect& rect, QRgb color, const QRect& except = QRect()) {
  int n = 0;
  const QRect r = rect.intersected(page.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      n += page.pixel(x, y) == color && !except.contains(x, y);
  return n;
}
int CountOther(const QImage& page, const QRect& rect, QRgb color, const QRect& except = QRect()) {
  int n = 0;
  const QRect r = rect.intersected(page.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      n += page.pixel(x, y) != color && !except.contains(x, y);
  return n;
}

}  // namespace

using PrintPage = PrintWindow;

TEST_F(PrintPage, TheWindowStandsOnWhiteWithoutItsCommands) {
  form->LabelEeDataErr->setVisible(true);
  const QRgb face = ToQColor(clBtnFace).rgb();
  std::vector<TLabel*> faceLabels;
  for (TLabel* label : form->ClientPage->findChildren<TLabel*>()) {
    // Labels that the curve area covers in part are left out.
    if (label->isVisible() && label->Color() == clBtnFace && !label->text().isEmpty() &&
        !OnPage(label).intersects(OnPage(curve)))
      faceLabels.push_back(label);
  }
  ASSERT_FALSE(faceLabels.empty());

  // On the screen the window has its face colour.
  const QImage screen = UnprintedPage();
  EXPECT_EQ(screen.pixel(450, 20), face);
  EXPECT_EQ(screen.pixel(OnPage(curve).topLeft() + StandInCurve::ToolStrip().center()),
            StandInCurve::kTools);

  const QImage page = PrintedPage();
  EXPECT_EQ(Count(page, page.rect(), kUntouched), 0);  // the client area fills the page
  EXPECT_EQ(page.pixel(450, 20), kWhite);
  EXPECT_EQ(page.pixel(1090, 700), kWhite);
  EXPECT_EQ(page.pixel(200, form->ClientPage->height() + 9), kWhite);  // the status bar
  for (QWidget* w : std::initializer_list<QWidget*>{
           form->GroupBoxToolBar, form->LabelPocetProgramovani, form->CheckBoxProgHned,
           form->LabelConnection, form->LabelCongruence, form->CGaugeRpm, form->ButtonTestIgn1,
           form->ButtonTestPilotLight, form->ButtonTestRpm, form->UpDownBaseAdv,
           form->UpDownHardLimiter, form->UpDownTestRpm})
    EXPECT_EQ(CountOther(page, OnPage(w), kWhite, OnPage(curve)), 0)
        << w->objectName().toStdString();
  // An opaque label fills the face colour behind its text, from its top row on, above the
  // letters; the labels of that colour are transparent on paper.
  for (TLabel* label : faceLabels) {
    const QRect top(OnPage(label).topLeft(),
                    QSize(std::min(label->width(), label->TextWidth()), 1));
    EXPECT_EQ(CountOther(page, top, kWhite), 0) << label->objectName().toStdString();
  }
  EXPECT_GT(Count(page, OnPage(form->LabelEeDataErr), qRgb(255, 0, 0)), 100);
  // The curve control is printed without its tool buttons.
  const QRect curveArea = OnPage(curve);
  EXPECT_EQ(Count(page, curveArea, StandInCurve::kTools), 0);
  EXPECT_EQ(page.pixel(curveArea.topLeft() + StandInCurve::ToolStrip().center()),
            StandInCurve::kBackground);
  // The edits still show their values.
  EXPECT_GT(CountOther(page, OnPage(form->EditBaseAdv), kWhite), 0);
}

// The client area is drawn at min(page width / width, page height / height) from the page
// rectangle's corner; the rest of the device stays as it was.
TEST_F(PrintPage, TheClientAreaIsFittedToThePage) {
  const QSize area = ClientAreaSize(*form);
  const struct {
    QSize device;
    QRect pageRect;
  } cases[] = {
      {QSize(area.width() / 2, 2000), QRect(0, 0, area.width() / 2, 2000)},    // width decides
      {QSize(3000, area.height() / 2), QRect(0, 0, 3000, area.height() / 2)},  // height decides
      {QSize(900, 900), QRect(100, 50, area.width() / 2, area.height())},      // offset page
  };
  for (const auto& c : cases) {
    QImage page = BlankPage(c.device);
    ASSERT_TRUE(form->PrintForm(page, c.pageRect));
    const double scale = std::min(static_cast<double>(c.pageRect.width()) / area.width(),
                                  static_cast<double>(c.pageRect.height()) / area.height());
    const QRect drawn(c.pageRect.topLeft(), QSize(static_cast<int>(area.width() * scale),
                                                  static_cast<int>(area.height() * scale)));
    SCOPED_TRACE(c.device.width());
    EXPECT_EQ(Count(page, drawn.adjusted(1, 1, -1, -1), kUntouched), 0);
    QImage outside = page.copy();
    QPainter painter(&outside);
    painter.fillRect(drawn.adjusted(-1, -1, 1, 1), QColor::fromRgb(kUntouched));
    painter.end();
    EXPECT_EQ(Count(outside, outside.rect(), kUntouched), c.device.width() * c.device.height());
  }
}

TEST_F(PrintPage, TwoPrintsInARowGiveTheSamePage) {
  const QImage first = PrintedPage();
  const QImage second = PrintedPage();
  EXPECT_EQ(first, second);
}

TEST_F(PrintPage, APdfWriterTakesOnePage) {
  const std::string path = (config_.Path() / "window.pdf").string();
  {
    QPdfWriter writer(QString::fromStdString(path));
    const QRect paintable = writer.pageLayout().paintRectPixels(writer.resolution());
    EXPECT_TRUE(form->PrintForm(writer, QRect(QPoint(0, 0), paintable.size())));
  }
  EXPECT_EQ(PdfPageCount(path), 1);
}

// The Print command through its tool button, its menu item and Ctrl+P.
class PrintCommand : public PrintWindow {
 protected:
  std::vector<std::string> Shown(const std::string& kind) const {
    std::vector<std::string> out;
    for (const auto& s : TestPrompts().shown)
      if (s.kind == kind) out.push_back(s.caption + ": " + s.text);
    return out;
  }
};

TEST_F(PrintCommand, ACancelledDialogPrintsAndChangesNothing) {
  const uint8_t baseAdvance = form->Params[3];
  TypeInto(form->EditBaseAdv, "12");  // typed, not yet committed
  const std::vector<WidgetState> before = Snapshot(form.get());

  form->MenuPrint->trigger();
  EXPECT_EQ(Shown("print").size(), 1u);
  EXPECT_EQ(FirstDifference(before, Snapshot(form.get())), "");
  EXPECT_EQ(form->Params[3], baseAdvance);
  EXPECT_EQ(form->EditBaseAdv->text(), "12");
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(form->EditBaseAdv));
  EXPECT_TRUE(Shown("box").empty());
}

TEST_F(PrintCommand, APdfFileChosenInTheDialogGetsOnePage) {
  const struct {
    const char* route;
    std::function<void()> press;
  } routes[] = {
      {"tool button", [&] { Click(form->SpeedButtonPrint); }},
      {"menu item", [&] { form->MenuPrint->trigger(); }},
      {"Ctrl+P", [&] { QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier); }},
  };
  for (const auto& r : routes) {
    SCOPED_TRACE(r.route);
    TestPrompts().Clear();
    const std::string path = (config_.Path() / (std::string(r.route) + ".pdf")).string();
    TestPrompts().printAnswers.push_back(path);
    const std::vector<WidgetState> before = Snapshot(form.get());
    r.press();
    EXPECT_EQ(Shown("print").size(), 1u);
    EXPECT_EQ(PdfPageCount(path), 1);
    EXPECT_EQ(FirstDifference(before, Snapshot(form.get())), "");
    EXPECT_EQ(form->PrintObjs.count, 0);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(form->CheckBoxProgHned));
    EXPECT_TRUE(Shown("box").empty());
  }
}

// The focus leaves the edit before the page is drawn, so the typed value is committed and shown.
TEST_F(PrintCommand, AnEntryBeingTypedIsCommittedFirst) {
  TypeInto(form->EditBaseAdv, "12");
  TestPrompts().printAnswers.push_back((config_.Path() / "typed.pdf").string());
  form->MenuPrint->trigger();
  EXPECT_EQ(form->Params[3], 12);
  EXPECT_EQ(PdfPageCount((config_.Path() / "typed.pdf").string()), 1);
}

// A real print dialog leaves the window inactive: the edit loses the focus without leaving it,
// and the entry is committed all the same.
TEST_F(PrintCommand, AnEntryIsCommittedAfterADialogThatTookTheFocus) {
  TypeInto(form->EditBaseAdv, "12");
  QWidget dialog;
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  ASSERT_EQ(form->Params[3], 10);  // the edit lost the focus to another window: no commit

  TestPrompts().printAnswers.push_back((config_.Path() / "inactive.pdf").string());
  form->SpeedButtonPrintClick();
  EXPECT_EQ(form->Params[3], 12);
  EXPECT_EQ(PdfPageCount((config_.Path() / "inactive.pdf").string()), 1);
}

TEST_F(PrintCommand, AFileThatCannotBeWrittenIsReportedAndTheWindowRestored) {
  const std::string path = (config_.Path() / "no such folder" / "window.pdf").string();
  TestPrompts().printAnswers.push_back(path);
  const std::vector<WidgetState> before = Snapshot(form.get());
  form->MenuPrint->trigger();
  EXPECT_EQ(Shown("box"),
            (std::vector<std::string>{
                "Error: Printing failed: the printer or the file could not be written"}));
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(FirstDifference(before, Snapshot(form.get())), "");
  EXPECT_EQ(form->PrintObjs.count, 0);
  EXPECT_FALSE(curve->printLook);
}
