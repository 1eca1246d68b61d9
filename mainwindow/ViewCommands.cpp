// The small commands of the main menu: the manual and download pages, the About window, Exit,
// the monitor player box and the three interface languages. All run on the GUI thread.
#include <QAction>
#include <QKeySequence>

#include "foundation/LangText.h"
#include "mainwindow/TFormAbout.h"
#include "mainwindow/TMainForm.h"
#include "platform/core/Prompts.h"
#include "platform/qt/QtPrompts.h"

namespace {
constexpr int kRsKey = 109;

// Opens a page of the web site; the failure text names the address.
void OpenWebPage(const std::string& siteBase, WebPage page) {
  const std::string address = WebPageAddress(siteBase, page, LngIndex);
  // Only an https address is handed to the opener: a base address from the settings that is
  // anything else fails like a page that could not be opened.
  if (!IsSafeWebAddress(address) || !Prompts().OpenUrl(address))
    Prompts().ShowMessage(WebLinkFailureText(address, LngIndex));
}
}  // namespace

// The menu items come from the window layout; an item that is missing is left out, so the
// commands work with whatever part of the layout exists.
void TMainForm::ConnectViewCommands() {
  struct Item {
    const char* name;
    void (TMainForm::*handler)();
    QKeySequence key;
  };
  const Item items[] = {
      {"MenuContens", &TMainForm::MenuContensClick, QKeySequence(Qt::Key_F1)},
      {"MenuAbout", &TMainForm::MenuAboutClick, {}},
      {"MenuUpdate", &TMainForm::MenuUpdateClick, {}},
      {"MenuExit", &TMainForm::MenuExitClick, {}},
      {"MenuMonitorPlayer", &TMainForm::MenuMonitorPlayerClick, QKeySequence(Qt::CTRL | Qt::Key_M)},
      {"MenuEnglish", &TMainForm::MenuEnglishClick, {}},
      {"MenuGerman", &TMainForm::MenuGermanClick, {}},
      {"MenuCzech", &TMainForm::MenuCzechClick, {}},
  };
  for (const Item& item : items) {
    QAction* action = findChild<QAction*>(item.name);
    if (!action) continue;
    if (!item.key.isEmpty() && action->shortcut().isEmpty()) action->setShortcut(item.key);
    // Unique: connecting again (after the layout added items) never runs a command twice.
    connect(action, &QAction::triggered, this, item.handler, Qt::UniqueConnection);
  }
}

void TMainForm::MenuContensClick() {
  OpenWebPage(Web.SiteBase, WebPage::Manuals);
}

void TMainForm::MenuUpdateClick() {
  OpenWebPage(Web.SiteBase, WebPage::Upload);
}

void TMainForm::MenuAboutClick() {
  ShowAbout(kRsKey);
}

// The one About window is made by the program entry as a child of this window; without it (a
// window built on its own, as in tests) one is made here and kept.
int TMainForm::ShowAbout(int rsKey) {
  auto* about = findChild<TFormAbout*>("FormAbout", Qt::FindDirectChildrenOnly);
  if (!about) about = new TFormAbout(this);
  about->ApplyLayout(rsKey, LngIndex);
  return about->exec();
}

void TMainForm::MenuExitClick() {
  close();
}

void TMainForm::MenuMonitorPlayerClick() {
  QWidget* box = findChild<QWidget*>("GroupBoxPlayer");
  // The box's own state counts when it exists: it starts hidden whatever the settings said.
  const bool visible = box ? box->isHidden() : MonitorPlayerVisible == 0;
  if (box) box->setVisible(visible);
  MonitorPlayerVisible = visible ? 1 : 0;
  if (QAction* item = findChild<QAction*>("MenuMonitorPlayer")) {
    item->setCheckable(true);
    item->setChecked(visible);
  }
  SaveSettings();
}

namespace {
void SwitchLanguage(TMainForm& form, int language) {
  LngIndex = language;
  form.ApplyLanguage();     // every text, caption, menu (with its check mark) and hint
  form.ParamsToControls();  // the page's lists and texts that depend on the language
}
}  // namespace

void TMainForm::MenuEnglishClick() {
  SwitchLanguage(*this, 0);
}

void TMainForm::MenuGermanClick() {
  SwitchLanguage(*this, 1);
}

void TMainForm::MenuCzechClick() {
  SwitchLanguage(*this, 2);
}
