#include <QRadioButton>

#include "mainwindow/ParamPageFixture.h"
#include "platform/qt/TComboBox.h"
#include "platform/qt/TRadioGroup.h"

// A language change rebuilds the lists whose items are language texts, and each list keeps the
// item of the image's byte.
TEST_F(ParamPageTest, LanguageChangeRebuildsTheListsAndKeepsTheirChoice) {
  Show(Defaults(1));  // "Kawasaki KLR 600 older model", polarity positive
  const int item = form_->ComboBoxBike->currentIndex();
  ASSERT_EQ(form_->ComboBoxBike->currentText(), "Kawasaki KLR 600 older model");

  LngIndex = 1;
  form_->ApplyLanguage();
  EXPECT_EQ(form_->ComboBoxBike->currentIndex(), item);
  EXPECT_EQ(form_->ComboBoxBike->currentText(), "Kawasaki KLR 600 alter model");
  EXPECT_EQ(form_->ComboBoxBike->ItemValue(item), 1);
  EXPECT_EQ(form_->RadioGroupPolarita->findChildren<QRadioButton*>().front()->text(), "Positiv");

  LngIndex = 2;
  form_->ApplyLanguage();
  EXPECT_EQ(form_->ComboBoxBike->currentText(), QString::fromUtf8("Kawasaki KLR 600 starší model"));
  EXPECT_EQ(form_->RadioGroupPolarita->findChildren<QRadioButton*>().front()->text(),
            QString::fromUtf8("Kladná"));
  EXPECT_EQ(form_->Params[0], 1);  // showing texts never touches the image
}
