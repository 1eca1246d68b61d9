// The widget's context menu: a QMenu filled anew from the model's items for every right click.
#include <QAction>
#include <QMenu>

#include "tab/TTab.h"

namespace {

// A caption as an action's text: an "&" stands for itself, never for a shortcut letter.
QString ActionText(const std::string& caption) {
  return QString::fromStdString(caption).replace('&', QStringLiteral("&&"));
}

}  // namespace

void TTab::BuildPopupMenu() {
  const std::vector<TPopupItem> items = TTabModel::BuildPopupMenu();
  PopupMenu->clear();
  for (const TPopupItem& item : items) {
    if (!item.Click) {
      PopupMenu->addSeparator();
      continue;
    }
    QAction* action = PopupMenu->addAction(ActionText(item.Caption));
    action->setCheckable(item.Checkable != 0);
    action->setChecked(item.Checked != 0);
    connect(action, &QAction::triggered, this, [this, click = item.Click] { (this->*click)(); });
  }
}
