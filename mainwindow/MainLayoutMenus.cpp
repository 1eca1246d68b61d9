/*
 * Fills the window's menu bar and stores its menus, items and separators in the shared controls
 * struct, where the rest of the form finds them. Small helpers create an entry, name it and return
 * it, and the entries stand in a menu in the order of the calls. The window runs this before it
 * builds its other areas; afterwards it connects the tool buttons to items made here and uses the
 * bar's height for its own size, so these pointers must be set by then.
 */
#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "mainwindow/MainLayoutParts.h"

namespace {

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
  auto* menu = new QMenu(caption, bar);
  menu->setObjectName(name);
  // addMenu does not take ownership; the menu lives as long as the bar because the bar was given
  // as its parent.
  bar->addMenu(menu);
  return menu;
}

QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                 const QKeySequence& shortcut = QKeySequence()) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  // The default, an empty key sequence, leaves the item without a shortcut.
  action->setShortcut(shortcut);
  return action;
}

QAction* AddSeparator(QMenu* menu, const char* name) {
  QAction* action = menu->addSeparator();
  action->setObjectName(name);
  return action;
}

QAction* AddCheckItem(QMenu* menu, const char* name, const QString& caption, bool checked,
                      const QKeySequence& shortcut = QKeySequence()) {
  QAction* action = AddItem(menu, name, caption, shortcut);
  // Checkable is set first, since an action that is not checkable shows no check mark.
  action->setCheckable(true);
  action->setChecked(checked);
  return action;
}

}  // namespace

// The main menu with the captions and shortcuts of the layout. Items that open a submenu carry
// no command; the commands are bound to the items by the code of each command.
void BuildMenus(TMainFormControls& c, QMainWindow* window) {
  c.MainMenu1 = new QMenuBar(window);
  c.MainMenu1->setObjectName("MainMenu1");
  // The window takes ownership of the bar here.
  window->setMenuBar(c.MainMenu1);

  c.MenuFile = AddMenu(c.MainMenu1, "MenuFile", "&File");
  c.MenuNew = AddItem(c.MenuFile, "MenuNew", "&New", QKeySequence(Qt::CTRL | Qt::Key_N));
  // The separators' numbers do not follow their places: from the top they are N3, N1, N2 and N4,
  // with MenuHistoryEnd between the last two.
  c.N3 = AddSeparator(c.MenuFile, "N3");
  c.MenuOpen = AddItem(c.MenuFile, "MenuOpen", "&Open", QKeySequence(Qt::Key_F3));
  c.MenuOpenExeDir = AddItem(c.MenuFile, "MenuOpenExeDir", "Open from exe dir",
                             QKeySequence(Qt::CTRL | Qt::Key_F3));
  c.N1 = AddSeparator(c.MenuFile, "N1");
  c.MenuSave = AddItem(c.MenuFile, "MenuSave", "&Save", QKeySequence(Qt::Key_F2));
  c.MenuSaveExeDir =
      AddItem(c.MenuFile, "MenuSaveExeDir", "Save to exe dir", QKeySequence(Qt::CTRL | Qt::Key_F2));
  c.N2 = AddSeparator(c.MenuFile, "N2");
  for (int i = 0; i < 9; ++i) {
    const QByteArray name = "MenuHistory" + QByteArray::number(i + 1);
    // Slot i holds item i + 1: slot 0 is MenuHistory1 with the caption "1 history", slot 8 is
    // MenuHistory9. The name is kept in a local so that the pointer from constData stays valid
    // during the call.
    c.MenuHistory[static_cast<size_t>(i)] =
        AddItem(c.MenuFile, name.constData(), QString::number(i + 1) + " history");
  }
  c.MenuHistoryEnd = AddSeparator(c.MenuFile, "MenuHistoryEnd");
  c.MenuPrint = AddItem(c.MenuFile, "MenuPrint", "&Print", QKeySequence(Qt::CTRL | Qt::Key_P));
  c.N4 = AddSeparator(c.MenuFile, "N4");
  c.MenuExit = AddItem(c.MenuFile, "MenuExit", "E&xit");

  // The COM menu gets its items at start-up.
  c.MenuCom = AddMenu(c.MainMenu1, "MenuCom", "&Com");

  c.MenuDevice = AddMenu(c.MainMenu1, "MenuDevice", "&Ignition");
  c.MenuRead = AddItem(c.MenuDevice, "MenuRead", "&Read", QKeySequence(Qt::Key_F7));
  c.MenuVerify = AddItem(c.MenuDevice, "MenuVerify", "&Verify", QKeySequence(Qt::Key_F8));
  c.MenuProgram = AddItem(c.MenuDevice, "MenuProgram", "&Program", QKeySequence(Qt::Key_F9));
  c.N6 = AddSeparator(c.MenuDevice, "N6");
  c.MenuReset = AddItem(c.MenuDevice, "MenuReset", "&Reset");
  // UpdateCommandEnabling does not touch this item, while it switches the other four of this menu
  // with the connection.
  c.MenuUpdate = AddItem(c.MenuDevice, "MenuUpdate", "&Update");

  c.MenuTools = AddMenu(c.MainMenu1, "MenuTools", "Tools");
  c.MenuAdvanceMinus =
      AddItem(c.MenuTools, "MenuAdvanceMinus", "Advance -", QKeySequence(Qt::Key_F4));
  c.MenuAdvancePlus =
      AddItem(c.MenuTools, "MenuAdvancePlus", "Advance +", QKeySequence(Qt::Key_F5));
  c.MenuZpet = AddItem(c.MenuTools, "MenuZpet", "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
  // Redo is Ctrl+Alt+Z, not Ctrl+Y.
  c.MenuZnovu =
      AddItem(c.MenuTools, "MenuZnovu", "Redo", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z));
  c.MenuMonitorPlayer = AddCheckItem(c.MenuTools, "MenuMonitorPlayer", "Monitor player", true,
                                     QKeySequence(Qt::CTRL | Qt::Key_M));

  c.MenuLanguage = AddMenu(c.MainMenu1, "MenuLanguage", "&Language");
  // No action group is made for the three languages, so checking one does not by itself clear the
  // others; here only English starts checked.
  c.MenuEnglish = AddCheckItem(c.MenuLanguage, "MenuEnglish", "&English", true);
  c.MenuGerman = AddCheckItem(c.MenuLanguage, "MenuGerman", "&German - Deutsch", false);
  c.MenuCzech = AddCheckItem(c.MenuLanguage, "MenuCzech", "&Czech - česky", false);

  c.MenuHelp = AddMenu(c.MainMenu1, "MenuHelp", "&Help");
  c.MenuContens = AddItem(c.MenuHelp, "MenuContens", "&Contents...", QKeySequence(Qt::Key_F1));
  c.MenuAbout = AddItem(c.MenuHelp, "MenuAbout", "&About...");
}
