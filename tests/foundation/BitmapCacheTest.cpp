#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <string>

#include "platform/qt/BitmapCache.h"
#include "support/TempDir.h"

namespace {

// Bitmaps written to a temporary folder stand in for the compiled-in resources.
class BitmapCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { SetBitmapFolder(QString::fromStdString(folder_.Str())); }
  void TearDown() override { SetBitmapFolder(":/bitmaps"); }

  void Write(const std::string& name, const char* format, int width) {
    QImage image(width, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    const std::string suffix = format == std::string("BMP") ? ".bmp" : ".png";
    ASSERT_TRUE(image.save(QString::fromStdString(folder_.Str() + "/" + name + suffix), format));
  }

  TempDir folder_;
};

}  // namespace

// One process runs this whole sequence, so the cache's counts are known.
TEST_F(BitmapCacheTest, LoadsOnceGrowsBy50AndForgetsMissingNames) {
  const BitmapCacheSize empty = GetBitmapCacheSize();
  EXPECT_EQ(GetResourceBitmap("BTTAB"), nullptr);
  EXPECT_EQ(GetBitmapCacheSize().count, empty.count);  // a missing name is not remembered
  EXPECT_EQ(GetBitmapCacheSize().capacity, empty.capacity);

  Write("BTTAB", "BMP", 7);
  QPixmap* first = GetResourceBitmap("BTTAB");  // tried again, now found
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->width(), 7);
  Write("BTTAB", "BMP", 9);  // a changed file is not loaded again
  EXPECT_EQ(GetResourceBitmap(std::string("BTTAB").c_str()), first);
  EXPECT_EQ(first->width(), 7);
  EXPECT_EQ(GetResourceBitmap("bttab"), nullptr);  // names are case-sensitive

  Write("BT2D", "PNG", 3);
  ASSERT_NE(GetResourceBitmap("BT2D"), nullptr);
  EXPECT_EQ(GetBitmapCacheSize().count, empty.count + 2);
  EXPECT_EQ(GetBitmapCacheSize().capacity, 50);

  for (int i = 0; i < 49; ++i) {
    const std::string name = "B" + std::to_string(i);
    Write(name, "PNG", 1);
    ASSERT_NE(GetResourceBitmap(name.c_str()), nullptr);
  }
  EXPECT_EQ(GetBitmapCacheSize().count, 51);
  EXPECT_EQ(GetBitmapCacheSize().capacity, 100);
  EXPECT_EQ(GetResourceBitmap("BTTAB"), first);  // still the same object after growing

  EXPECT_EQ(GetResourceBitmap(nullptr), nullptr);
  EXPECT_EQ(GetResourceBitmap(""), nullptr);
  EXPECT_EQ(GetResourceBitmap("../BTTAB"), nullptr);
}
