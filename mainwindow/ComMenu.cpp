// The Com menu: offline, the automatic search, or one fixed port. Its 30 items are made once
// under MenuCom and rebuilt from BuildComMenu whenever the ports or the connection change.
#include "mainwindow/ComMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "mainwindow/TMainForm.h"

namespace {
// Port items join this group while the search is automatic, so that they show as radio items.
constexpr const char* kRadioGroupName = "ComRadioGroup";
}  // namespace

void TMainForm::CreateComMenu() {
  for (QAction*& item : ComItems) {
    delete item;
    item = nullptr;
  }
  if (auto* menu = findChild<QMenu*>("MenuCom")) {
    auto* radio = menu->findChild<QActionGroup*>(kRadioGroupName);
    if (!radio) {
      radio = new QActionGroup(menu);
      radio->setObjectName(kRadioGroupName);
      radio->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    }
    for (int i = 0; i < kComMenuItems; ++i) {
      auto* item = new QAction(QString("COM%1").arg(i + 1), this);
      const QList<QAction*> existing = menu->actions();
      menu->insertAction(i < existing.size() ? existing[i] : nullptr, item);
      item->setVisible(false);
      connect(item, &QAction::triggered, this, [this, i] { MenuCom1Click(i); });
      ComItems[static_cast<std::size_t>(i)] = item;
    }
  }
  UpdateHistoryMenu();
}

void ShowComMenu(TMainForm& form, const std::vector<ComMenuEntry>& entries) {
  auto* menu = form.findChild<QMenu*>("MenuCom");
  auto* radio = menu ? menu->findChild<QActionGroup*>(kRadioGroupName) : nullptr;
  for (std::size_t i = 0; i < form.ComItems.size(); ++i) {
    QAction* item = form.ComItems[i];
    if (!item) continue;
    if (i >= entries.size()) {
      item->setVisible(false);
      continue;
    }
    const ComMenuEntry& entry = entries[i];
    const bool separator = entry.kind == ComMenuEntry::Kind::Separator;
    item->setSeparator(separator);
    item->setText(QString::fromStdString(entry.caption));
    item->setData(separator ? QVariant() : QVariant(entry.value));
    if (radio) item->setActionGroup(entry.radio ? radio : nullptr);
    item->setCheckable(!separator);
    item->setChecked(entry.checked);
    item->setEnabled(entry.enabled);
    item->setVisible(true);
  }
}

void TMainForm::UpdateComMenu() {
  ComMenuInput input;
  for (int port = 1; port < 256; ++port) {
    const CCOM& record = Com.Ports[port];
    if (record.Present) input.present.push_back({port, record.DeviceName});
  }
  input.requested = Com.RequestedPort;
  input.connected = ConnectedPortForLoader();
  input.offlineText = Msg[48];
  input.autoText = Msg[49];
  ShowComMenu(*this, BuildComMenu(input));
}

void TMainForm::MenuCom1Click(int index) {
  if (index < 0 || index >= kComMenuItems) return;
  QAction* item = ComItems[static_cast<std::size_t>(index)];
  if (!item) return;
  int requested = 0;
  if (index == 0) {
    requested = -1;
  } else if (index == 1) {
    requested = 0;
  } else {
    // The separator carries no port; a port item carries the number it stands for.
    bool ok = false;
    requested = item->data().toInt(&ok);
    if (!ok || item->isSeparator()) return;
  }
  SetRequestedPort(requested);
  // A choice while the firmware loader holds the port takes the port back first.
  if (!Com.LinkEnabled) ReconnectAfterBootloader();
  const int connected = ConnectedPortForLoader();
  if (connected != 0 && requested != 0 && requested != connected) ClosePortAndReset();
  UpdateComMenu();
}
