/*
 * Writes texts, hints, items and check states to objects known only as QObject, finding the kind
 * of each by a chain of qobject_cast. The first match wins and unmatched kinds fall through
 * untouched. Item lists are updated in place, not rebuilt, so that existing rows and buttons
 * survive a change of language.
 */
#include "platform/qt/ControlText.h"

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>

namespace {

QString ToQ(const std::string& text) {
  return QString::fromStdString(text);
}

// A page of a tab widget sits in the tab widget's internal stack; its caption is the tab text.
bool SetTabCaption(QWidget* page, const QString& text) {
  for (QWidget* p = page->parentWidget(); p; p = p->parentWidget()) {
    if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
      // Only a page itself has an index. A widget deeper inside a page gets -1 here and must not
      // rename the tab around it.
      const int index = tabs->indexOf(page);
      if (index < 0) return false;
      tabs->setTabText(index, text);
      return true;
    }
  }
  return false;
}

void SetComboItems(QComboBox* combo, const std::vector<std::string>& items) {
  const int count = static_cast<int>(items.size());
  while (combo->count() > count) combo->removeItem(combo->count() - 1);
  // Rewriting the text of an existing row leaves its user data and the current index alone, which
  // clearing and refilling the list would lose.
  for (int i = 0; i < count; ++i) {
    if (i < combo->count())
      combo->setItemText(i, ToQ(items[i]));
    else
      combo->addItem(ToQ(items[i]));
  }
}

void SetRadioItems(QGroupBox* group, const std::vector<std::string>& items) {
  // Direct children only, so the radio buttons of a box nested in this one are not counted as
  // items.
  QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
  // New buttons join the button group of the first one, if it has one, so they exclude each other
  // and report ids like the rest.
  QButtonGroup* ids = buttons.isEmpty() ? nullptr : buttons.front()->group();
  while (buttons.size() < static_cast<qsizetype>(items.size())) {
    auto* button = new QRadioButton(group);
    // The size before the append is the new button's index: with three buttons present, the fourth
    // gets name suffix 3 and id 3.
    button->setObjectName(group->objectName() + QString::number(buttons.size()));
    if (ids) ids->addButton(button, static_cast<int>(buttons.size()));
    if (auto* grid = qobject_cast<QGridLayout*>(group->layout()))
      grid->addWidget(button, grid->rowCount(), 0);
    else if (group->layout())
      group->layout()->addWidget(button);
    buttons.append(button);
  }
  // Five buttons with the last one checked and three new items: checked is 4, so button 2 becomes
  // the checked one. An empty list hides all the buttons and leaves the check where it was.
  int checked = -1;
  for (qsizetype i = 0; i < buttons.size(); ++i) {
    if (buttons[i]->isChecked()) checked = static_cast<int>(i);
    const bool used = i < static_cast<qsizetype>(items.size());
    if (used) buttons[i]->setText(ToQ(items[static_cast<size_t>(i)]));
    // setVisible(true) on a child of a hidden group box only clears the explicit hide.
    if (buttons[i]->isHidden() == used) buttons[i]->setVisible(used);
  }
  // As a radio group that loses items: a selection past the end moves to the last item.
  if (checked >= static_cast<int>(items.size()) && !items.empty())
    buttons[static_cast<qsizetype>(items.size()) - 1]->setChecked(true);
}

}  // namespace

void SetControlCaption(QObject* control, const std::string& text) {
  if (!control) return;
  const QString q = ToQ(text);
  if (auto* action = qobject_cast<QAction*>(control)) {
    action->setText(q);
  } else if (auto* menu = qobject_cast<QMenu*>(control)) {
    menu->setTitle(q);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(q);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(q);
  } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
    box->setTitle(q);
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->setText(q);
  } else if (auto* widget = qobject_cast<QWidget*>(control)) {
    // Has to stay the last case, since labels, buttons, boxes and edits are QWidgets too and would
    // be caught here.
    SetTabCaption(widget, q);
  }
}

void SetControlHint(QObject* control, const std::string& hint) {
  if (!control) return;
  // Only the first bar splits: "a|b|c" gives "a" and "b|c".
  const size_t bar = hint.find('|');
  const QString shortPart = ToQ(bar == std::string::npos ? hint : hint.substr(0, bar));
  const QString longPart = ToQ(bar == std::string::npos ? hint : hint.substr(bar + 1));
  if (auto* menu = qobject_cast<QMenu*>(control)) control = menu->menuAction();
  if (auto* action = qobject_cast<QAction*>(control)) {
    action->setToolTip(shortPart);
    action->setStatusTip(longPart);
  } else if (auto* widget = qobject_cast<QWidget*>(control)) {
    widget->setToolTip(shortPart);
    widget->setStatusTip(longPart);
  }
}

void SetControlItems(QObject* control, const std::vector<std::string>& items) {
  if (auto* combo = qobject_cast<QComboBox*>(control))
    SetComboItems(combo, items);
  else if (auto* group = qobject_cast<QGroupBox*>(control))
    SetRadioItems(group, items);
}

void SetControlChecked(QObject* control, bool checked) {
  if (auto* action = qobject_cast<QAction*>(control)) {
    // A QAction ignores setChecked until it is checkable.
    action->setCheckable(true);
    action->setChecked(checked);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    if (button->isCheckable()) button->setChecked(checked);
  }
}

std::vector<std::string> SplitItemLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // An empty line in the middle is kept: "a\n\nb\n" gives "a", "" and "b". After the final line
  // feed start equals the size, which ends the loop; an empty text gives no lines.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}
