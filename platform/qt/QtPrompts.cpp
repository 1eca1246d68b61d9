/*
 * Carries out the program's prompts with Qt dialogs owned by one window and translates between the
 * program's strings, flags and results and those of Qt. Most prompts block in exec until the user
 * answers; OpenMessage returns at once and reports the closing through a callback. Both file
 * prompts share RunFileDialog, and a web address has to pass IsSafeWebAddress before it reaches
 * the desktop.
 */
#include "platform/qt/QtPrompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QStringList>
#include <QUrl>

#include "platform/qt/QtPrintTarget.h"

int QtPrompts::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
  QMessageBox box(owner_);
  box.setWindowTitle(QString::fromStdString(caption));
  box.setText(QString::fromStdString(text));
  // The type packs an icon and a button set into one number, each read through its own mask. An
  // unknown icon value shows none, and an unknown button set falls back to Ok alone.
  switch (type & Mb::IconMask) {
    case Mb::IconError:
      box.setIcon(QMessageBox::Critical);
      break;
    case Mb::IconQuestion:
      box.setIcon(QMessageBox::Question);
      break;
    case Mb::IconWarning:
      box.setIcon(QMessageBox::Warning);
      break;
    case Mb::IconInformation:
      box.setIcon(QMessageBox::Information);
      break;
    default:
      break;
  }
  switch (type & Mb::ButtonMask) {
    case Mb::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case Mb::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    case Mb::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
    default:
      box.setStandardButtons(QMessageBox::Ok);
      break;
  }
  // With Ok as the only button, Qt treats closing the box as pressing it, so the result is then
  // Id::Ok.
  switch (box.exec()) {
    case QMessageBox::Ok:
      return Id::Ok;
    case QMessageBox::Yes:
      return Id::Yes;
    case QMessageBox::No:
      return Id::No;
    default:
      return Id::Cancel;  // Cancel, or the box was closed
  }
}

void QtPrompts::ShowMessage(const std::string& text) {
  QMessageBox::information(owner_, QApplication::applicationName(), QString::fromStdString(text));
}

void QtPrompts::OpenMessage(const std::string& text, std::function<void()> closed) {
  // open() shows the box modal to its window without a loop of its own, so the caller's timer
  // keeps ticking; the box deletes itself once closed.
  auto* box = new QMessageBox(QMessageBox::Information, QApplication::applicationName(),
                              QString::fromStdString(text), QMessageBox::Ok, owner_);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // The lambda holds its own copy of the callback, since the parameter is gone by the time the box
  // closes.
  if (closed) QObject::connect(box, &QDialog::finished, box, [closed](int) { closed(); });
  box->open();
}

QString QtPrompts::QtFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList out;
  // Parts come in pairs of description and patterns; a last part without a partner is dropped.
  // "Text|*.txt;*.md" becomes "Text (*.txt *.md)", as Qt separates patterns by spaces.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    // The description usually shows its pattern already; Qt needs it in brackets at the end.
    if (parts[i].endsWith(')'))
      out << parts[i];
    else
      out << parts[i] + " (" + patterns + ")";
  }
  return out.join(";;");
}

namespace {
std::optional<std::string> RunFileDialog(QWidget* owner, const FileDialogRequest& r, bool save) {
  QFileDialog dialog(owner, QString::fromStdString(r.title), QString::fromStdString(r.initialDir),
                     QtPrompts::QtFilter(r.filter));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving must accept a name that does not exist yet; opening accepts only an existing file.
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!r.defaultExt.empty()) dialog.setDefaultSuffix(QString::fromStdString(r.defaultExt));
  if (!r.fileName.empty()) dialog.selectFile(QString::fromStdString(r.fileName));
  // A cancelled dialog gives nullopt, so callers can tell it from a chosen path.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}
}  // namespace

std::optional<std::string> QtPrompts::OpenFile(const FileDialogRequest& request) {
  return RunFileDialog(owner_, request, false);
}

std::optional<std::string> QtPrompts::SaveFile(const FileDialogRequest& request) {
  return RunFileDialog(owner_, request, true);
}

bool IsSafeWebAddress(const std::string& url) {
  // Strict mode rejects malformed text instead of repairing it. QUrl keeps the scheme in lower
  // case, so "HTTPS" passes the comparison too.
  const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
  return parsed.isValid() && parsed.scheme() == "https" && !parsed.host().isEmpty();
}

bool QtPrompts::OpenUrl(const std::string& url) {
  if (!IsSafeWebAddress(url)) return false;
  // Parsed in the same strict mode as in the check, so both see the same address. True means only
  // that the desktop took the request.
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

bool QtPrompts::PrintDialog(IPrintTarget& target) {
  // The dialog needs a real QPrinter, which only this kind of target holds.
  auto* qtTarget = dynamic_cast<QtPrintTarget*>(&target);
  if (!qtTarget) return false;
  // The window goes on one page: there is no range to choose. Printing to a PDF file stays
  // among the choices.
  QPrintDialog dialog(&qtTarget->Printer(), owner_);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  // The choices are now in the target's own printer; nothing has been printed yet, that is left to
  // the caller.
  return dialog.exec() == QDialog::Accepted;
}
