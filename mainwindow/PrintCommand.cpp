// The Print command: the print dialog, then the window in its print look drawn onto one page,
// then the window as it was.
#include <QAction>
#include <QCheckBox>
#include <QPainter>
#include <QScrollArea>
#include <algorithm>

#include "foundation/LangText.h"
#include "foundation/MessageBoxes.h"
#include "mainwindow/TMainForm.h"
#include "platform/core/Prompts.h"
#include "platform/qt/QtPrintTarget.h"
#include "platform/qt/TEdit.h"
#include "platform/qt/TStatusBar.h"

namespace {

constexpr const char* kPrintFailed =
    "###Printing failed: the printer or the file could not be written"
    "##Drucken fehlgeschlagen: der Drucker oder die Datei ließ sich nicht beschreiben"
    "##Tisk se nezdařil: na tiskárnu ani do souboru nelze zapisovat";

// Qt draws widgets onto a printer as an image of the page area. At 300 dots per inch their text
// and lines come out sharp, at a small part of the memory and time of a printer's full
// resolution (an A4 page at 1,200 dpi is an image of some 300 MB).
constexpr int kPrintDpi = 300;

// The part of the printer's page that it prints on, where its painter's origin lies.
QRect PrintablePage(const QPrinter& printer) {
  return QRect(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
}

// Undoes the print look when it goes out of scope, so the window is put back whether the
// printing returns or throws.
class PrintLookRestore {
 public:
  explicit PrintLookRestore(TMainForm& form) : form_(form) {}
  ~PrintLookRestore() { form_.PrintRestore(); }
  PrintLookRestore(const PrintLookRestore&) = delete;
  PrintLookRestore& operator=(const PrintLookRestore&) = delete;

 private:
  TMainForm& form_;
};

}  // namespace

void TMainForm::ConnectPrintCommand() {
  connect(MenuPrint, &QAction::triggered, this, [this] { SpeedButtonPrintClick(); });
}

void TMainForm::SpeedButtonPrintClick() {
  QtPrintTarget target;
  if (!Prompts().PrintDialog(target)) return;
  // Leaving an edit commits what was typed into it, so that the page shows it. A dialog that
  // left the window inactive took the focus from the edit without its leaving, and the commit
  // is made here instead.
  QWidget* const typedInto = focusWidget();
  const bool active = isActiveWindow();
  CheckBoxProgHned->setFocus(Qt::OtherFocusReason);
  if (!active && qobject_cast<TEdit*>(typedInto)) EditExit();
  // The print look hides the box, and Qt would pass the focus on to the next control of the
  // page, whose cursor or focus frame would then be printed; it waits outside the page instead.
  ClientScroll->setFocus(Qt::OtherFocusReason);
  QPrinter& printer = target.Printer();
  printer.setResolution(kPrintDpi);
  const bool printed = PrintForm(printer, PrintablePage(printer));
  CheckBoxProgHned->setFocus(Qt::OtherFocusReason);
  if (!printed) ShowErrorBox(LangText(LangLiteral(kPrintFailed)), Mb::Ok);
}

bool TMainForm::PrintForm(QPaintDevice& device, const QRect& pageRect) {
  const PrintLookRestore restore(*this);
  PrintPrepare(nullptr);
  return PrintClientArea(device, pageRect);
}

bool TMainForm::PrintClientArea(QPaintDevice& device, const QRect& pageRect) const {
  // The client area is the whole page of controls, also where the window is too small to show
  // it, with the status bar below it.
  const int width = ClientPage->width();
  const int pageHeight = ClientPage->height();
  const int height = pageHeight + StatusBar1->height();
  if (width <= 0 || height <= 0 || pageRect.isEmpty()) return false;
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const double scale = std::min(static_cast<double>(pageRect.width()) / width,
                                static_cast<double>(pageRect.height()) / height);
  painter.translate(pageRect.topLeft());
  painter.scale(scale, scale);
  // The window's colour under everything, also beside a status bar that a narrow window makes
  // shorter than its page of controls.
  painter.fillRect(QRect(0, 0, width, height),
                   ClientPage->palette().brush(ClientPage->backgroundRole()));
  ClientPage->render(&painter, QPoint(0, 0), QRegion(),
                     QWidget::DrawWindowBackground | QWidget::DrawChildren);
  const QRegion statusPart(0, 0, std::min(width, StatusBar1->width()), StatusBar1->height());
  StatusBar1->render(&painter, QPoint(0, pageHeight), statusPart,
                     QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return painter.end();
}
