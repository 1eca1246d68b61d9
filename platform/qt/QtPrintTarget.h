#pragma once
// The system's printer as the print dialog sets it up: a QPrinter at the printer's full
// resolution, which the dialog directs to a printer or to a PDF file.
#include <QPrinter>

#include "platform/core/Prompts.h"

class QtPrintTarget : public IPrintTarget {
 public:
  QtPrintTarget() : printer_(QPrinter::HighResolution) {}
  void SetPdfFile(const std::string& path) override;
  QPrinter& Printer() { return printer_; }

 private:
  QPrinter printer_;
};
