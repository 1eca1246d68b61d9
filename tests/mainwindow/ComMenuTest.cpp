// The Com menu: its contents as a table of cases, and the window's 30 items built from them.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <cstdlib>
#include <memory>

#include "mainwindow/ComMenu.h"
#include "mainwindow/ComMenuModel.h"
#include "mainwindow/TMainForm.h"
#include "support/TempDir.h"

namespace {
using Kind = ComMenuEntry::Kind;

// A requested value of -1 stands for offline, 0 for the automatic search and a positive number for
// that fixed port; a connected value of 0 means no port is connected. The two captions are fixed
// here, so the model tests need no window.
ComMenuInput Input(std::vector<ComMenuPort> present, int requested, int connected) {
  return {std::move(present), requested, connected, "COM &offline", "COM &auto"};
}

// The caption comes from ComPortCaption itself, so a comparison with this entry says nothing about
// the caption's format; CaptionShowsTheDeviceBesideTheNumber pins that.
ComMenuEntry Port(int port, const std::string& device, bool checked, bool enabled, bool radio) {
  return {Kind::Port, ComPortCaption(port, device), checked, enabled, radio, port};
}

// These three entries come before any port. With a fixed port such as 35 neither choice is
// checked. The separator carries the value 0, the same as the automatic search, so the value alone
// does not tell them apart.
std::vector<ComMenuEntry> Head(int requested) {
  return {{Kind::Offline, "COM &offline", requested == -1, true, false, -1},
          {Kind::Automatic, "COM &auto", requested == 0, true, false, 0},
          {Kind::Separator, "-", false, true, false, 0}};
}

std::vector<ComMenuEntry> Concat(std::vector<ComMenuEntry> a, const std::vector<ComMenuEntry>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Built in descending order, so the expected ascending menus also prove that the model sorts:
// Ports(1, 40) starts with COM40 on ttyS39.
std::vector<ComMenuPort> Ports(int from, int to) {
  std::vector<ComMenuPort> ports;
  for (int n = to; n >= from; --n) ports.push_back({n, "ttyS" + std::to_string(n - 1)});
  return ports;
}

TEST(ComMenuModel, CaptionShowsTheDeviceBesideTheNumber) {
  EXPECT_EQ(ComPortCaption(101, "ttyUSB0"), "COM&101  (ttyUSB0)");
  EXPECT_EQ(ComPortCaption(5, ""), "COM&5");
}

struct MenuCase {
  const char* name;
  ComMenuInput input;
  std::vector<ComMenuEntry> expected;
};

TEST(ComMenuModel, Table) {
  // The menu holds 30 entries, 3 of them the head, which leaves 27 places for ports. COM1 to COM26
  // fill the first 26 and the requested COM35 takes the last; COM27 to COM34 and COM36 to COM40
  // are left out.
  std::vector<ComMenuEntry> forty = Head(35);
  for (int n = 1; n <= 26; ++n)
    forty.push_back(Port(n, "ttyS" + std::to_string(n - 1), false, true, false));
  forty.push_back(Port(35, "ttyS34", true, true, false));

  const MenuCase cases[] = {
      {"COM1 and COM3 with the automatic search, unit on COM3",
       Input({{3, "ttyS2"}, {1, "ttyS0"}}, 0, 3),
       Concat(Head(0), {Port(1, "ttyS0", false, true, true), Port(3, "ttyS2", true, true, true)})},
      {"COM1 and COM3 with the automatic search, nothing connected",
       Input({{1, "ttyS0"}, {3, "ttyS2"}}, 0, 0),
       Concat(Head(0), {Port(1, "ttyS0", false, true, true), Port(3, "ttyS2", false, true, true)})},
      {"40 ports present, COM35 requested", Input(Ports(1, 40), 35, 0), forty},
      {"offline", Input({{101, "ttyUSB0"}}, -1, 0),
       Concat(Head(-1), {Port(101, "ttyUSB0", false, true, false)})},
      {"offline without any port", Input({}, -1, 0), Head(-1)},
      {"requested COM5 absent stays listed, disabled, between the others",
       Input({{1, "ttyS0"}, {7, "ttyS6"}}, 5, 0),
       Concat(Head(5), {Port(1, "ttyS0", false, true, false), Port(5, "", true, false, false),
                        Port(7, "ttyS6", false, true, false)})},
      {"fixed port checks the requested one, not the connected one",
       Input({{1, "ttyS0"}, {3, "ttyS2"}}, 3, 1),
       Concat(Head(3),
              {Port(1, "ttyS0", false, true, false), Port(3, "ttyS2", true, true, false)})},
  };
  for (const MenuCase& c : cases) {
    const std::vector<ComMenuEntry> got = BuildComMenu(c.input);
    // The loop below indexes both lists by the size of the result, so a different length has to
    // end the test here.
    ASSERT_EQ(got.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < got.size(); ++i) {
      const ComMenuEntry& e = c.expected[i];
      const ComMenuEntry& g = got[i];
      EXPECT_TRUE(g == e) << c.name << ", item " << i << ": got '" << g.caption << "' checked "
                          << g.checked << " enabled " << g.enabled << " radio " << g.radio
                          << " value " << g.value << ", expected '" << e.caption << "'";
    }
  }
}

// While searching, the requested port is 0, so the connected one claims the last place: entries 3
// to 28 are COM1 to COM26, and entry 29 is COM38 instead of COM27.
TEST(ComMenuModel, ConnectedPortKeepsTheLastPlaceWhileSearching) {
  const auto got = BuildComMenu(Input(Ports(1, 40), 0, 38));
  ASSERT_EQ(got.size(), 30u);
  EXPECT_EQ(got[28].value, 26);
  EXPECT_FALSE(got[28].checked);
  EXPECT_EQ(got[29], Port(38, "ttyS37", true, true, true));
  // Exactly 27 ports need no replacement: the last one is itself.
  const auto full = BuildComMenu(Input(Ports(1, 27), 27, 0));
  ASSERT_EQ(full.size(), 30u);
  EXPECT_EQ(full[29], Port(27, "ttyS26", true, true, false));
}

class ComMenuWindow : public ::testing::Test {
 protected:
  ComMenuWindow() {
    // Set before the window is constructed, so that a lookup of this variable during start-up
    // finds the temporary directory.
    setenv("XDG_CONFIG_HOME", config_.Str().c_str(), 1);
    form_ = std::make_unique<TMainForm>();
    form_->Timer1->stop();
    // Start-up has made the 30 items in the layout's COM menu; anything added later follows
    // them.
    menu_ = form_->MenuCom;
    tail_ = menu_->addAction("after the ports");
  }
  // The visible actions in menu order, separator included and the trailing action left out, so
  // positions match the model's entries.
  std::vector<QAction*> Shown() const {
    std::vector<QAction*> shown;
    for (QAction* a : menu_->actions())
      if (a->isVisible() && a != tail_) shown.push_back(a);
    return shown;
  }

  // Declared before the window and therefore destroyed after it: the directory outlives the form.
  TempDir config_;
  std::unique_ptr<TMainForm> form_;
  QMenu* menu_ = nullptr;
  QAction* tail_ = nullptr;
};

TEST_F(ComMenuWindow, ItemsFollowTheModel) {
  const QList<QAction*> actions = menu_->actions();
  ASSERT_EQ(actions.size(), 31);
  // The items exist from the start but stay hidden until ShowComMenu fills them, and they keep
  // their places ahead of the added action.
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(actions[i], form_->ComItems[static_cast<std::size_t>(i)]);
    EXPECT_FALSE(actions[i]->isVisible());
  }
  EXPECT_EQ(actions[30], tail_);

  ShowComMenu(*form_, BuildComMenu(Input({{1, "ttyS0"}, {3, "ttyS2"}}, 0, 3)));
  const auto shown = Shown();
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[0]->text().toStdString(), "COM &offline");
  EXPECT_FALSE(shown[0]->isChecked());
  EXPECT_TRUE(shown[1]->isChecked());
  EXPECT_TRUE(shown[2]->isSeparator());
  EXPECT_EQ(shown[3]->text().toStdString(), "COM&1  (ttyS0)");
  EXPECT_FALSE(shown[3]->isChecked());
  EXPECT_EQ(shown[4]->text().toStdString(), "COM&3  (ttyS2)");
  EXPECT_TRUE(shown[4]->isChecked());
  EXPECT_NE(shown[4]->actionGroup(), nullptr);  // radio items while searching

  // A fixed absent port: listed, checked, disabled, no longer a radio item.
  ShowComMenu(*form_, BuildComMenu(Input({{1, "ttyS0"}}, 5, 0)));
  const auto fixed = Shown();
  ASSERT_EQ(fixed.size(), 5u);
  // This is the action that was COM3, a checked radio item, a moment ago; reuse must replace its
  // text, enabled state and group.
  EXPECT_EQ(fixed[4]->text().toStdString(), "COM&5");
  EXPECT_TRUE(fixed[4]->isChecked());
  EXPECT_FALSE(fixed[4]->isEnabled());
  EXPECT_EQ(fixed[3]->actionGroup(), nullptr);
}

TEST_F(ComMenuWindow, ClickSetsTheRequestedPort) {
  ShowComMenu(*form_, BuildComMenu(Input({{1, "ttyS0"}, {3, "ttyS2"}}, 0, 0)));
  // Three head entries come first, so index 4 is the second port.
  form_->ComItems[4]->trigger();  // COM3
  EXPECT_EQ(form_->Com.RequestedPort, 3);
  // The menu is rebuilt at once: COM3 is now the fixed choice.
  EXPECT_FALSE(form_->ComItems[1]->isChecked());
  // The rebuild does not reuse the list passed in above: COM1 is gone and COM3 has no device name,
  // so it moves up from item 4 to item 3.
  EXPECT_EQ(form_->ComItems[3]->text().toStdString(), "COM&3");
  EXPECT_TRUE(form_->ComItems[3]->isChecked());

  // The separator's value is 0, so taking it as a choice would switch to the automatic search.
  form_->MenuCom1Click(2);  // the separator
  EXPECT_EQ(form_->Com.RequestedPort, 3);
  // Valid indices are 0 to 29; this is the first one past the end, and it must leave the request
  // alone.
  form_->MenuCom1Click(30);  // not an item
  EXPECT_EQ(form_->Com.RequestedPort, 3);

  form_->ComItems[0]->trigger();
  EXPECT_EQ(form_->Com.RequestedPort, -1);
  EXPECT_TRUE(form_->ComItems[0]->isChecked());

  // A choice while the firmware loader holds the port takes it back.
  form_->BootloaderPort = 4;
  form_->Com.LinkEnabled = 0;
  // Choosing the automatic search must clear the loader's port to -1 and enable the link again,
  // besides setting the request.
  form_->ComItems[1]->trigger();
  EXPECT_EQ(form_->Com.RequestedPort, 0);
  EXPECT_EQ(form_->BootloaderPort, -1);
  EXPECT_EQ(form_->Com.LinkEnabled, 1);
  EXPECT_TRUE(form_->ComItems[1]->isChecked());
}

TEST_F(ComMenuWindow, OfflineAndAutomaticTextsFollowTheLanguage) {
  form_->UpdateComMenu();
  EXPECT_EQ(form_->ComItems[0]->text().toStdString(), form_->Msg[48]);
  EXPECT_EQ(form_->ComItems[1]->text().toStdString(), form_->Msg[49]);
  // Without this check, two empty texts would also compare equal above.
  EXPECT_FALSE(form_->Msg[48].empty());
}
}  // namespace
