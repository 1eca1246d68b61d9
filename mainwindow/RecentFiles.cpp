#include <QAction>
#include <QString>

#include "mainwindow/TMainForm.h"

namespace {
constexpr int kShownHistoryItems = 9;  // MenuHistory1 .. MenuHistory9

QString MenuItemName(int k) {
  return QStringLiteral("MenuHistory%1").arg(k);
}

// A caption is plain text; "&" in a file name must not turn into a keyboard accelerator.
QString MenuText(const std::string& caption) {
  return QString::fromStdString(caption).replace(QLatin1Char('&'), QLatin1String("&&"));
}
}  // namespace

void TMainForm::UpdateHistoryCaption(int i) {
  History.UpdateHistoryCaption(i);
}

void TMainForm::AddToHistory(const std::string& path) {
  History.Add(path);
  UpdateHistoryMenu();
}

void TMainForm::RemoveFromHistory(const std::string& path) {
  if (History.Remove(path)) UpdateHistoryMenu();
}

void TMainForm::UpdateHistoryMenu() {
  for (int k = 1; k <= kShownHistoryItems; ++k) {
    QAction* item = findChild<QAction*>(MenuItemName(k));
    if (!item) continue;
    item->setText(MenuText(History.HistoryCaption[static_cast<size_t>(k)]));
    item->setVisible(k < History.HistoryCount);
    connect(item, &QAction::triggered, this, &TMainForm::MenuHistoryClick, Qt::UniqueConnection);
  }
  if (QAction* end = findChild<QAction*>(QStringLiteral("MenuHistoryEnd")))
    end->setVisible(History.HistoryCount > 1);
}

void TMainForm::MenuHistoryClick() {
  MenuHistory(sender());
}

void TMainForm::MenuHistory(QObject* sender) {
  if (!sender) return;
  for (int k = 1; k <= kShownHistoryItems; ++k) {
    if (sender->objectName() != MenuItemName(k)) continue;
    // A copy: opening may change the list (a file that cannot be opened leaves it).
    const std::string path = History.HistoryPath[static_cast<size_t>(k)];
    if (k < History.HistoryCount && OpenHistoryFile) OpenHistoryFile(path);
    return;
  }
}
