/*
 * Switches the held printer to PDF output into a file.
 */
#include "platform/qt/QtPrintTarget.h"

#include <QString>

void QtPrintTarget::SetPdfFile(const std::string& path) {
  printer_.setOutputFormat(QPrinter::PdfFormat);
  printer_.setOutputFileName(QString::fromStdString(path));
}
