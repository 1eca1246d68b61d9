/*
 * Checks the addresses of the program's web pages and the commands of its menu. The first two
 * tests need no window; the fixture builds one, adds the actions and the box under the names the
 * commands use, connects them, and lets each test trigger actions and read the outcome. Opened
 * pages and messages are read from the global TestPrompts record, and the language goes in through
 * the global LngIndex, so SetUp and TearDown reset both to keep one test's values out of the next.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QUrl>
#include <cstdlib>

#include "foundation/LangText.h"
#include "mainwindow/TMainForm.h"
#include "mainwindow/WebAddresses.h"
#include "support/TempDir.h"
#include "support/TestPrompts.h"

TEST(WebPages, AddressFollowsTheLanguage) {
  struct Case {
    int language;
    WebPage page;
    const char* expected;
  } cases[] = {
      {0, WebPage::Manuals, "https://www.pelmox.example/en/stahnout/manuals"},
      {1, WebPage::Manuals, "https://www.pelmox.example/en/stahnout/manuals"},
      {2, WebPage::Manuals, "https://www.pelmox.example/cz/stahnout/manuals"},
      {0, WebPage::Upload, "https://www.pelmox.example/en/stahnout/upload"},
      {1, WebPage::Upload, "https://www.pelmox.example/en/stahnout/upload"},
      {2, WebPage::Upload, "https://www.pelmox.example/cz/stahnout/upload"},
      {7, WebPage::Upload, "https://www.pelmox.example/en/stahnout/upload"},
      {-1, WebPage::Manuals, "https://www.pelmox.example/en/stahnout/manuals"},
  };
  const WebAddresses web;
  for (const Case& c : cases)
    EXPECT_EQ(WebPageAddress(web.SiteBase, c.page, c.language), c.expected) << c.language;
  // The base ends in a slash here, and the join must not double it: the path goes on as /site/cz,
  // not /site//cz.
  EXPECT_EQ(WebPageAddress("https://mirror.pelmox.example/site/", WebPage::Upload, 2),
            "https://mirror.pelmox.example/site/cz/stahnout/upload");
}

// While the pages' base address is a placeholder that no browser reaches, the README says that
// the help and update pages are not online yet.
TEST(WebPages, ReadmeSaysThatPlaceholderPagesAreNotOnline) {
  const WebAddresses web;
  const QUrl site(QString::fromStdString(web.SiteBase));
  if (!site.host().endsWith(".example")) GTEST_SKIP() << "the pages have a real address";
  QFile readme(QStringLiteral(PELMOX_SOURCE_DIR "/README.md"));
  ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
  // simplified() turns line breaks and runs of blanks into one space, so the sentence is found
  // even where the README wraps it.
  const QString text = QString::fromUtf8(readme.readAll()).simplified();
  EXPECT_TRUE(text.contains("help and update pages are not yet online"));
  EXPECT_TRUE(text.contains(site.host()));
}

namespace {
// A window with the menu items and the player box that the window layout makes, connected as
// at start-up.
class ViewCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", config_.Str().c_str(), 1);
    TestPrompts().Clear();
    LngIndex = 0;
    form_ = std::make_unique<TMainForm>();
    form_->Timer1->stop();
    for (const char* name : {"MenuContens", "MenuAbout", "MenuUpdate", "MenuExit",
                             "MenuMonitorPlayer", "MenuEnglish", "MenuGerman", "MenuCzech"}) {
      auto* action = new QAction(form_.get());
      action->setObjectName(name);
    }
    player_ = new QGroupBox(form_.get());
    player_->setObjectName("GroupBoxPlayer");
    player_->hide();
    // The constructor ran before these items existed, so its own connecting found none of them and
    // the call is repeated here.
    form_->ConnectViewCommands();
  }
  void TearDown() override {
    // The form goes first, while the folder of config_ still exists; it also deletes the actions
    // and the box, its children, so player_ must not be used afterwards.
    form_.reset();
    LngIndex = 0;
    TestPrompts().Clear();
  }
  QAction* Item(const char* name) { return form_->findChild<QAction*>(name); }
  std::vector<std::string> Shown(const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& s : TestPrompts().shown)
      if (s.kind == kind) out.push_back(s.text);
    return out;
  }

  TempDir config_;
  std::unique_ptr<TMainForm> form_;
  QGroupBox* player_ = nullptr;
};
}  // namespace

TEST_F(ViewCommands, ContentsAndUpdateOpenThePagesOfTheLanguage) {
  LngIndex = 1;  // German readers get the English pages
  Item("MenuContens")->trigger();
  Item("MenuUpdate")->trigger();
  // The actions stay connected as they were, so the Czech pages below show that the language is
  // read at each trigger.
  LngIndex = 2;
  Item("MenuContens")->trigger();
  Item("MenuUpdate")->trigger();
  EXPECT_EQ(Shown("url"), (std::vector<std::string>{
                              "https://www.pelmox.example/en/stahnout/manuals",
                              "https://www.pelmox.example/en/stahnout/upload",
                              "https://www.pelmox.example/cz/stahnout/manuals",
                              "https://www.pelmox.example/cz/stahnout/upload",
                          }));
  EXPECT_TRUE(Shown("message").empty());
  EXPECT_EQ(LngIndex, 2);  // opening a page changes nothing in the program
}

TEST_F(ViewCommands, ContentsTwiceOpensTheManualTwice) {
  form_->ConnectViewCommands();  // a second connection must not double the command
  Item("MenuContens")->trigger();
  Item("MenuContens")->trigger();
  // Two connections and two triggers would give 4 pages if the second connection added to the
  // first.
  EXPECT_EQ(Shown("url").size(), 2u);
  EXPECT_EQ(Item("MenuContens")->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(ViewCommands, PageThatCannotBeOpenedShowsTheFailureText) {
  TestPrompts().urlResult = false;
  Item("MenuContens")->trigger();
  // Each message takes both its sentence and its address from the language at that trigger: index
  // 1 joins the German sentence to an English page.
  LngIndex = 1;
  Item("MenuUpdate")->trigger();
  LngIndex = 2;
  Item("MenuUpdate")->trigger();
  EXPECT_EQ(Shown("message"),
            (std::vector<std::string>{
                "Error by opening www link https://www.pelmox.example/en/stahnout/manuals !",
                "Fehler beim öffnen der www Link https://www.pelmox.example/en/stahnout/upload !",
                "Chyba při otevírání www odkazu https://www.pelmox.example/cz/stahnout/upload !",
            }));
}

TEST_F(ViewCommands, UnsafeSiteAddressIsNeverHandedToTheOpener) {
  // An https scheme alone is not enough: the base "https:" yields https:/en/stahnout/manuals,
  // which names no host.
  for (const char* base :
       {"http://www.pelmox.example", "file:///etc", "javascript:alert(1)//", "https:", ""}) {
    TestPrompts().Clear();
    form_->Web.SiteBase = base;
    Item("MenuContens")->trigger();
    EXPECT_TRUE(Shown("url").empty()) << base;
    ASSERT_EQ(Shown("message").size(), 1u) << base;
    EXPECT_EQ(Shown("message")[0].rfind("Error by opening www link ", 0), 0u) << base;
  }
}

TEST_F(ViewCommands, MonitorPlayerTogglesTheBoxAndItsCheckMark) {
  QAction* item = Item("MenuMonitorPlayer");
  EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
  // The stored choice shows in the check mark while the box starts hidden.
  item->setCheckable(true);
  item->setChecked(true);
  // Qt flips a checkable action before it reports the trigger, so the mark goes from on to off.
  // The command has to set it again from the box, which has just appeared, or the mark would end
  // up opposite to it.
  item->trigger();
  // isHidden() gives the box's own state; isVisible() would also depend on the window, which the
  // test never shows.
  EXPECT_FALSE(player_->isHidden());
  EXPECT_TRUE(item->isChecked());
  EXPECT_EQ(form_->MonitorPlayerVisible, 1);
  item->trigger();
  EXPECT_TRUE(player_->isHidden());
  EXPECT_FALSE(item->isChecked());
  EXPECT_EQ(form_->MonitorPlayerVisible, 0);
}

TEST_F(ViewCommands, LanguageCommandsSetTheLanguage) {
  // Czech comes first because SetUp starts at 0: with English first, a command that did nothing
  // would pass unnoticed.
  Item("MenuCzech")->trigger();
  EXPECT_EQ(LngIndex, 2);
  Item("MenuGerman")->trigger();
  EXPECT_EQ(LngIndex, 1);
  Item("MenuEnglish")->trigger();
  EXPECT_EQ(LngIndex, 0);
}

TEST_F(ViewCommands, ExitClosesTheWindow) {
  Item("MenuExit")->trigger();
  EXPECT_TRUE(form_->Closed());
  EXPECT_FALSE(form_->UpdateThreadRunning());
}

// Stands outside the fixture, whose SetUp would create the items.
TEST(ViewCommandsWithoutLayout, MissingItemsAreSkipped) {
  TempDir config;
  setenv("XDG_CONFIG_HOME", config.Str().c_str(), 1);
  TMainForm form;  // the constructor connected whatever existed: nothing
  form.Timer1->stop();
  form.ConnectViewCommands();
  form.MenuMonitorPlayerClick();  // no box: the flag alone flips
  EXPECT_EQ(form.MonitorPlayerVisible, 1);
}
