/*
 * Checks a patch dialog from the outside: its layout before it is shown, the result code it ends
 * with, and which web links it hands on. Forms are built inside the tests, so no dialog state
 * passes between them. The link test reads opened links from the shared TestPrompts() record,
 * which has to be emptied around its cases.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "mainwindow/TFormPatch.h"
#include "support/TestPrompts.h"

TEST(PatchForm, LayoutAsCreated) {
  TFormPatch form;
  EXPECT_EQ(form.windowTitle(), "FormPatch");
  EXPECT_EQ(form.size(), QSize(667, 475));
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.RichEditPatch->geometry(), QRect(8, 8, 633, 377));
  EXPECT_EQ(form.RichEditPatch->toPlainText(), "RichEditPatch");
  EXPECT_FALSE(form.RichEditPatch->acceptRichText());
  // The buttons form a row with 6 pixel gaps: 8 + 145 + 6 = 159 starts the second, and the last
  // ends at 496 + 145 = 641, the right edge of the text field (8 + 633).
  struct Case {
    QPushButton* button;
    QRect bounds;
    const char* caption;
  } cases[] = {
      {form.ButtonPatchDownload, {8, 402, 145, 25}, "Download actualization"},
      {form.ButtonPatchWWW, {159, 402, 107, 25}, "go to WWW"},
      {form.ButtonPatchCancel1, {272, 402, 218, 25}, "Cancel (don't remind this actualisation)"},
      {form.ButtonPatchCancel, {496, 402, 145, 25}, "Cancel (remaind later)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.button->geometry(), c.bounds) << c.caption;
    EXPECT_EQ(c.button->text(), c.caption);
  }
  EXPECT_TRUE(form.ButtonPatchDownload->isDefault());
}

TEST(PatchForm, ButtonsEndTheDialogWithTheirResults) {
  struct Case {
    // A pointer to member lets the table exist before any form does; the loop applies it to a
    // fresh form per case.
    QPushButton* TFormPatch::*button;
    int result;
  } cases[] = {
      {&TFormPatch::ButtonPatchDownload, TFormPatch::kDownload},
      {&TFormPatch::ButtonPatchCancel1, TFormPatch::kSkipThisUpdate},
      {&TFormPatch::ButtonPatchCancel, TFormPatch::kRemindLater},
  };
  for (const Case& c : cases) {
    TFormPatch form;
    // open() returns at once, where exec() would block before the click could be sent.
    form.open();
    QTest::mouseClick(form.*c.button, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), c.result);
  }
  TFormPatch form;
  form.open();
  QTest::keyClick(&form, Qt::Key_Escape);  // Escape never starts a download
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), TFormPatch::kRemindLater);
}

TEST(PatchForm, WebButtonOpensOnlyValidHttpsLinks) {
  struct Case {
    const char* link;
    bool opened;
  } cases[] = {
      {"", false},
      {"http://www.pelmox.example/update", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https://www.pelmox.example/bad path", false},
      {"https://www.pelmox.example/en/stahnout/upload", true},
  };
  for (const Case& c : cases) {
    TestPrompts().Clear();
    TFormPatch form;
    form.WebLink = c.link;
    QTest::mouseClick(form.ButtonPatchWWW, Qt::LeftButton);
    // Must be fatal on a mismatch, because shown[0] is read next.
    ASSERT_EQ(TestPrompts().shown.size(), c.opened ? 1u : 0u) << c.link;
    if (c.opened) {
      EXPECT_EQ(TestPrompts().shown[0].text, c.link);
    }
  }
  // Leaves no recorded link behind for later tests in the same process.
  TestPrompts().Clear();
}
