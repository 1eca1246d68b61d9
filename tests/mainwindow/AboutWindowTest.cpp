/*
 * Checks the About window both on its own and as the main form's About command shows it. The first
 * tests build the window directly and compare its texts, sizes and label positions, before and
 * after a layout for a language. The command tests set the global language index, then go through
 * a helper that arms its timers before the command blocks in the modal loop, so the closing action
 * runs from inside that loop.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "foundation/LangText.h"
#include "mainwindow/TFormAbout.h"
#include "mainwindow/TMainForm.h"
#include "support/TempDir.h"

TEST(AboutWindow, BuildTextsAndVersionAreSetOnCreation) {
  TFormAbout about;
  EXPECT_EQ(about.LabelRsKey->text(), "Version - 109");
  // A one-digit day is padded with a blank, as in the standard __DATE__ macro, so the first day
  // character may be a space.
  EXPECT_TRUE(QRegularExpression("^[A-Z][a-z]{2} [ 123][0-9] [0-9]{4}$")
                  .match(about.LabelDate->text())
                  .hasMatch())
      << about.LabelDate->text().toStdString();
  EXPECT_TRUE(
      QRegularExpression("^[0-9]{2}:[0-9]{2}:[0-9]{2}$").match(about.LabelTime->text()).hasMatch());
  EXPECT_EQ(about.size(), QSize(435, 452));
  ASSERT_FALSE(about.Image1->pixmap().isNull()) << "the logo resource is missing";
  EXPECT_EQ(about.Image1->pixmap().size(), QSize(161, 82));
}

TEST(AboutWindow, LayoutFollowsTheLanguageOnlyInTheCaption) {
  TFormAbout about;
  const QPoint placed = about.pos();
  const char* captions[3] = {"About PELMOX", "Über Programm PELMOX", "O programu PELMOX"};
  QStringList firstTexts;
  // Language 0 comes round again after 2, which shows that no text from an earlier language
  // sticks.
  for (int language : {0, 1, 2, 0}) {
    about.ApplyLayout(109, language);
    EXPECT_EQ(about.windowTitle(), QString::fromUtf8(captions[language]));
    EXPECT_EQ(about.size(), QSize(342, 420));
    EXPECT_EQ(about.pos(), placed);  // each showing keeps the place of creation
    QStringList texts;
    for (QLabel* label : about.findChildren<QLabel*>()) texts << label->text();
    // The first pass only stores the texts; the three later ones are compared with them.
    if (firstTexts.isEmpty()) firstTexts = texts;
    EXPECT_EQ(texts, firstTexts) << language;
  }
  EXPECT_EQ(about.Label2->geometry(), QRect(32, 180, 119, 20));
  EXPECT_EQ(about.Label10->geometry(), QRect(32, 316, 196, 20));
  EXPECT_EQ(about.Label9->font().pixelSize(), 16);
  EXPECT_EQ(about.LabelDate->geometry(), QRect(32, 350, 100, 13));
  EXPECT_EQ(about.LabelRsKey->geometry(), QRect(32, 391, 100, 13));
  EXPECT_EQ(about.LabelExit->geometry(), QRect(272, 368, 35, 29));
  EXPECT_EQ(about.LabelExit->text(), "OK");
  EXPECT_EQ(about.LabelExit->font().pixelSize(), 23);
  EXPECT_EQ(about.Image1->geometry(), QRect(32, 72, 161, 81));
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(QString(TFormAbout::kContactLines[i]).isEmpty());
  EXPECT_EQ(about.Label2->text(), TFormAbout::kContactLines[0]);
  EXPECT_EQ(about.Label10->text(), TFormAbout::kContactLines[5]);
}

namespace {
// Shows the About window through the About command and ends the modal showing with `finish`
// once it is up; a guard closes it after a bounded wait should `finish` not work.
struct ModalRun {
  bool closedByFinish = false;
  QString caption;
};

ModalRun RunAbout(TMainForm& form, const std::function<void(TFormAbout&)>& finish) {
  ModalRun run;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* about = form.findChild<TFormAbout*>("FormAbout");
    // Being found is not enough: a window kept from an earlier showing exists while still hidden.
    if (!about || !about->isVisible()) return;
    // Stopped before the action, so that events handled during it cannot start it a second time.
    poll.stop();
    run.caption = about->windowTitle();
    finish(*about);
    run.closedByFinish = !about->isVisible();
    // Ends the modal loop even when the action failed, so the test reports a failure instead of
    // waiting for the guard.
    if (!run.closedByFinish) about->reject();
  });
  poll.start();
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (auto* about = form.findChild<TFormAbout*>("FormAbout")) about->reject();
  });
  guard.start(10000);
  form.MenuAboutClick();
  return run;
}

class AboutCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the test body builds its form, so a lookup of the XDG config directory lands in
    // the temporary one.
    setenv("XDG_CONFIG_HOME", config_.Str().c_str(), 1);
    LngIndex = 0;
  }
  void TearDown() override { LngIndex = 0; }
  TempDir config_;
};
}  // namespace

TEST_F(AboutCommand, OkLabelClosesTheWindow) {
  TMainForm form;
  form.Timer1->stop();
  // The form is the parent and deletes the window; the helper also searches among the form's
  // children.
  new TFormAbout(&form);  // as the program entry makes it
  const ModalRun run = RunAbout(form, [](TFormAbout& about) {
    QTest::mouseClick(about.LabelExit, Qt::LeftButton, {}, QPoint(5, 5));
  });
  EXPECT_TRUE(run.closedByFinish);
  EXPECT_EQ(run.caption, "About PELMOX");
  EXPECT_EQ(form.findChildren<TFormAbout*>().size(), 1);  // the one window was used
}

TEST_F(AboutCommand, CloseBoxClosesAndCaptionFollowsTheLanguage) {
  TMainForm form;
  form.Timer1->stop();
  LngIndex = 2;
  // No window was made beforehand here, so the command has to create it.
  const ModalRun run = RunAbout(form, [](TFormAbout& about) { about.close(); });
  EXPECT_TRUE(run.closedByFinish);
  EXPECT_EQ(run.caption, "O programu PELMOX");
  LngIndex = 1;
  const ModalRun again = RunAbout(form, [](TFormAbout& about) { about.close(); });
  EXPECT_EQ(again.caption, QString::fromUtf8("Über Programm PELMOX"));
  EXPECT_EQ(form.findChildren<TFormAbout*>().size(), 1);  // made once, shown twice
}
