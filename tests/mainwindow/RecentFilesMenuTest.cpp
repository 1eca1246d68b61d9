#include <gtest/gtest.h>

#include <QAction>
#include <array>
#include <cstdlib>

#include "mainwindow/TMainForm.h"
#include "support/TempDir.h"

namespace {
// The nine menu items and the separator, as the window layout names them.
class RecentFilesMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", config_.Str().c_str(), 1);
    form_ = std::make_unique<TMainForm>();
    form_->Timer1->stop();
    for (int k = 1; k <= 9; ++k) {
      items_[static_cast<size_t>(k)] = new QAction(QString("%1 history").arg(k), form_.get());
      items_[static_cast<size_t>(k)]->setObjectName(QString("MenuHistory%1").arg(k));
    }
    end_ = new QAction(form_.get());
    end_->setSeparator(true);
    end_->setObjectName("MenuHistoryEnd");
  }
  bool Shown(int k) const { return items_[static_cast<size_t>(k)]->isVisible(); }

  TempDir config_;
  std::unique_ptr<TMainForm> form_;
  std::array<QAction*, 10> items_{};
  QAction* end_ = nullptr;
};
}  // namespace

TEST_F(RecentFilesMenu, OnlyEntryZeroShowsNothing) {
  ASSERT_EQ(form_->History.HistoryCount, 1);  // a first start takes the empty entry 00
  form_->UpdateHistoryMenu();
  for (int k = 1; k <= 9; ++k) EXPECT_FALSE(Shown(k)) << k;
  EXPECT_FALSE(end_->isVisible());
}

TEST_F(RecentFilesMenu, ItemsFollowTheList) {
  form_->AddToHistory("/bikes/a.ign");
  form_->AddToHistory("/bikes/b&c.ign");
  form_->AddToHistory("/bikes/d.ign");
  EXPECT_EQ(form_->History.HistoryCount, 3);  // the empty entry 0 gave way to the first file
  EXPECT_EQ(items_[1]->text(), "1 b&&c");     // shown as "1 b&c", no accelerator
  EXPECT_EQ(items_[2]->text(), "2 a");
  EXPECT_TRUE(Shown(1));
  EXPECT_TRUE(Shown(2));
  EXPECT_FALSE(Shown(3));
  EXPECT_TRUE(end_->isVisible());

  // Opening item 2 moves it to the front: it leaves the menu and the current file becomes 1.
  form_->AddToHistory("/bikes/a.ign");
  EXPECT_EQ(items_[1]->text(), "1 d");
  EXPECT_EQ(items_[2]->text(), "2 b&&c");

  form_->RemoveFromHistory("/bikes/d.ign");
  EXPECT_TRUE(Shown(1));
  EXPECT_FALSE(Shown(2));
  form_->RemoveFromHistory("/bikes/b&c.ign");
  EXPECT_FALSE(Shown(1));
  EXPECT_FALSE(end_->isVisible());
}

TEST_F(RecentFilesMenu, AClickOpensThatEntry) {
  std::vector<std::string> opened;
  form_->OpenHistoryFile = [&opened](const std::string& path) { opened.push_back(path); };
  form_->AddToHistory("/x/1.ign");
  form_->AddToHistory("/x/2.ign");
  form_->AddToHistory("/x/3.ign");
  items_[2]->trigger();
  items_[1]->trigger();
  EXPECT_EQ(opened, (std::vector<std::string>{"/x/1.ign", "/x/2.ign"}));
  form_->UpdateHistoryMenu();  // connecting again must not open twice
  items_[1]->trigger();
  EXPECT_EQ(opened.size(), 3u);

  QAction stranger;
  stranger.setObjectName("MenuOpen");
  form_->MenuHistory(&stranger);
  form_->MenuHistory(nullptr);
  EXPECT_EQ(opened.size(), 3u);
}
