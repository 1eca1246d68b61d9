#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "foundation/LangText.h"
#include "foundation/MonitorFit.h"
#include "mainwindow/TMainForm.h"
#include "platform/core/Prompts.h"
#include "platform/core/SettingsFolder.h"

namespace {
// Stored positions and sizes are taken within these bounds, so a hand-edited value can neither
// overflow the fitting arithmetic nor ask Qt for an absurd window; the fit then brings the
// window onto a screen.
constexpr int kMaxCoordinate = 1000000;

int ClampCoordinate(int v) {
  return std::clamp(v, -kMaxCoordinate, kMaxCoordinate);
}
int ClampSize(int v) {
  return std::clamp(v, 0, kMaxCoordinate);
}
}  // namespace

void TMainForm::InitSettingsPaths() {
  // A folder level that cannot be made is passed over here; the first save that fails on it
  // tells the user.
  EnsureSettingsFolder();
  const SettingsPaths paths = MakeSettingsPaths(SettingsFolderPath());
  AppIniPath = paths.AppIniPath;
  DefaultIniPath = paths.DefaultIniPath;
}

void TMainForm::FitToMonitor() {
  std::vector<FitRect> monitors;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect g = screen->geometry();
    monitors.push_back(FitRect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()});
  }
  // The fit works on the outer rectangle (with the frame, once the window system has given
  // one); the frame's share is taken off again for the size of the client area.
  const QSize outer = frameGeometry().size();
  const int extraW = outer.width() - width();
  const int extraH = outer.height() - height();
  FitRect r{x(), y(), x() + outer.width(), y() + outer.height()};
  FitRectToMonitor(r, monitors);
  move(r.left, r.top);
  resize(std::max(0, r.Width() - extraW), std::max(0, r.Height() - extraH));
}

void TMainForm::StorePlacement(StoredSettings& s) const {
  s.Left = x();
  s.Top = y();
  s.Height = height();
  s.Width = width();
}

void TMainForm::LoadSettings() {
  StoredSettings s = Settings;
  StorePlacement(s);
  s.Language = LngIndex;
  s.ComPortAuto = Com.AutoPort;
  LoadApplicationIni(AppIniPath, s);

  move(ClampCoordinate(s.Left), ClampCoordinate(s.Top));
  resize(ClampSize(s.Width), ClampSize(s.Height));
  FitToMonitor();
  StorePlacement(s);

  LngIndex = s.Language;
  CurrentFile = s.File;
  History = s.History;

  QWidget* player = findChild<QWidget*>("GroupBoxPlayer");
  if (player) player->setVisible(s.MonitorPlayer != 0);
  if (QAction* item = findChild<QAction*>("MenuMonitorPlayer")) {
    item->setCheckable(true);
    item->setChecked(player ? !player->isHidden() : s.MonitorPlayer != 0);
  }
  Settings = s;
  Com.RequestedPort = Settings.ComPort;
  Com.AutoPort = Settings.ComPortAuto;

  LoadDefaultIni(DefaultIniPath, Params);
  CheckParams();
  SettingsLoaded = true;
}

void TMainForm::SaveSettings() {
  // A save before the stored values were read would overwrite them with the start-up defaults.
  if (!SettingsLoaded) return;
  StoredSettings s = Settings;
  StorePlacement(s);
  s.Language = LngIndex;
  s.File = CurrentFile;
  s.History = History;
  s.ComPort = Com.RequestedPort;
  s.ComPortAuto = Com.AutoPort;
  // The user's choice is the menu item's check mark: it follows every Monitor Player command
  // and shows the stored choice after start-up, while the box itself starts hidden whatever
  // was stored. Storing the box's visibility would turn the choice into 0 at the first save
  // after every start.
  if (const QAction* item = findChild<QAction*>("MenuMonitorPlayer"))
    s.MonitorPlayer = item->isChecked() ? 1 : 0;
  else if (const QWidget* player = findChild<QWidget*>("GroupBoxPlayer"))
    s.MonitorPlayer = player->isHidden() ? 0 : 1;
  Settings = s;

  // The two files are independent: a failure of the first does not keep the image from being
  // stored in the second.
  const IniFile::SaveResult app = SaveApplicationIni(AppIniPath, s);
  const IniFile::SaveResult image = SaveDefaultIni(DefaultIniPath, Params);
  const std::string failure = !app.ok ? app.message : !image.ok ? image.message : std::string();
  // The settings are saved after every edit: a disk that stays full or read-only is reported
  // once, and again only after a save has worked in between.
  if (!failure.empty() && failure != SettingsFailureShown)
    Prompts().MessageBox(failure, "Error", Mb::Ok | Mb::IconError);
  SettingsFailureShown = failure;
}
