/*
 * Checks that ClassNameOf gives an object's class name without its leading T or Q, shortens
 * QLineEdit to Edit and turns null into an empty text, and that its result lives in a shared
 * buffer.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>
#include <string>

#include "platform/qt/ClassName.h"

namespace {
// Widget classes of the program carry the names of their kind with a 'T'.
class TLabel : public QLabel {
  Q_OBJECT
};
// Q_OBJECT gives the class its own name at run time; without it Qt would report QWidget.
class TUpDown : public QWidget {
  Q_OBJECT
};
}  // namespace

TEST(ClassNameOf, DropsTheKindLetterOfOursAndOfQt) {
  TLabel label;
  TUpDown upDown;
  QLabel qlabel;
  QScrollBar scrollBar;
  QCheckBox checkBox;
  QLineEdit edit;
  QObject plain;
  EXPECT_STREQ(ClassNameOf(&label), "Label");
  EXPECT_STREQ(ClassNameOf(&upDown), "UpDown");
  EXPECT_STREQ(ClassNameOf(&qlabel), "Label");
  EXPECT_STREQ(ClassNameOf(&scrollBar), "ScrollBar");
  EXPECT_STREQ(ClassNameOf(&checkBox), "CheckBox");
  EXPECT_STREQ(ClassNameOf(&edit), "Edit");
  EXPECT_STREQ(ClassNameOf(&plain), "Object");
  EXPECT_STREQ(ClassNameOf(nullptr), "");
}

TEST(ClassNameOf, TheBufferIsReusedByTheNextCall) {
  QLabel label;
  QScrollBar bar;
  const char* first = ClassNameOf(&label);
  // Copied before the second call, which overwrites the text first points to.
  const std::string kept = first;
  const char* second = ClassNameOf(&bar);
  EXPECT_EQ(first, second);
  EXPECT_EQ(kept, "Label");
  EXPECT_STREQ(second, "ScrollBar");
}

#include "ClassNameTest.moc"
