/*
 * Sets up the update dialog at fixed positions: a text area above a row of four buttons. Download
 * and the two Cancel buttons end the dialog through done() with one of the three result codes, and
 * Escape is mapped to one of them too. The web button opens WebLink and leaves the dialog open.
 */
#include "mainwindow/TFormPatch.h"

#include <QPushButton>
#include <QTextEdit>

#include "platform/core/Prompts.h"
#include "platform/qt/QtPrompts.h"

namespace {
QPushButton* MakeButton(QDialog* dialog, const char* name, const char* caption, int left,
                        int width) {
  auto* button = new QPushButton(QString::fromLatin1(caption), dialog);
  button->setObjectName(name);
  button->setGeometry(left, 402, width, 25);
  return button;
}
}  // namespace

TFormPatch::TFormPatch(QWidget* parent) : QDialog(parent) {
  setObjectName("FormPatch");
  setWindowTitle("FormPatch");
  resize(667, 475);
  QFont font("Tahoma");
  font.setPixelSize(11);
  setFont(font);

  RichEditPatch = new QTextEdit(this);
  RichEditPatch->setObjectName("RichEditPatch");
  RichEditPatch->setGeometry(8, 8, 633, 377);
  RichEditPatch->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEditPatch->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEditPatch->setLineWrapMode(QTextEdit::NoWrap);
  QFont editFont("Tahoma");
  editFont.setPixelSize(15);
  RichEditPatch->setFont(editFont);
  // Plain text: a downloaded description must never be taken as markup.
  RichEditPatch->setAcceptRichText(false);
  RichEditPatch->setPlainText("RichEditPatch");

  ButtonPatchDownload = MakeButton(this, "ButtonPatchDownload", "Download actualization", 8, 145);
  ButtonPatchWWW = MakeButton(this, "ButtonPatchWWW", "go to WWW", 159, 107);
  ButtonPatchCancel1 =
      MakeButton(this, "ButtonPatchCancel1", "Cancel (don't remind this actualisation)", 272, 218);
  ButtonPatchCancel = MakeButton(this, "ButtonPatchCancel", "Cancel (remaind later)", 496, 145);
  // Buttons in a dialog start with autoDefault on, and the focused one would then take Enter. With
  // it off for the other three, Enter on any of them goes to Download.
  ButtonPatchDownload->setDefault(true);
  ButtonPatchWWW->setAutoDefault(false);
  ButtonPatchCancel1->setAutoDefault(false);
  ButtonPatchCancel->setAutoDefault(false);

  connect(ButtonPatchDownload, &QPushButton::clicked, this, [this] { done(kDownload); });
  connect(ButtonPatchCancel1, &QPushButton::clicked, this, [this] { done(kSkipThisUpdate); });
  connect(ButtonPatchCancel, &QPushButton::clicked, this, [this] { done(kRemindLater); });
  connect(ButtonPatchWWW, &QPushButton::clicked, this, &TFormPatch::ButtonPatchWWWClick);
}

void TFormPatch::ButtonPatchWWWClick() {
  if (!IsSafeWebAddress(WebLink)) return;
  Prompts().OpenUrl(WebLink);
}

void TFormPatch::reject() {
  // QDialog's own reject() would end with 0, which is none of the three results. Closing the
  // window from its title bar comes through here as well.
  done(kRemindLater);
}
