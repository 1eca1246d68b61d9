/*
 * Looks up a bitmap by name with a linear search and loads it from the bitmap folder on a miss.
 * The pixmaps belong to one function-local cache, and callers get plain pointers that stay valid
 * until the application object's shutdown routine empties it. Nothing here locks the cache.
 */
#include "platform/qt/BitmapCache.h"

#include <QCoreApplication>
#include <QFile>
#include <QPixmap>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr int kGrowStep = 50;

struct Cache {
  // Parallel to `bitmaps`: index i in both belongs to the same entry, so they are filled and
  // cleared together.
  std::vector<std::string> names;
  // Held by pointer, so growing the vector does not move a pixmap a caller already has.
  std::vector<std::unique_ptr<QPixmap>> bitmaps;
  int capacity = 0;
  QString folder = QStringLiteral(":/bitmaps");
  bool cleanupRegistered = false;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

// Pixmaps must go before the application object does; static destruction comes too late.
void FreeBitmaps() {
  Cache& cache = TheCache();
  cache.bitmaps.clear();
  cache.names.clear();
  // Qt runs a post routine once, so a later application object needs a new registration.
  cache.cleanupRegistered = false;
}

std::unique_ptr<QPixmap> LoadBitmap(const QString& folder, const char* name) {
  const QString base = folder + '/' + QString::fromUtf8(name);
  // The first suffix that loads wins; an unreadable .bmp falls through to the .png.
  for (const char* suffix : {".bmp", ".png", ".xpm"}) {
    const QString path = base + QLatin1String(suffix);
    if (!QFile::exists(path)) continue;
    auto bitmap = std::make_unique<QPixmap>();
    if (bitmap->load(path) && !bitmap->isNull()) return bitmap;
  }
  return nullptr;
}

}  // namespace

QPixmap* GetResourceBitmap(const char* name) {
  // Names stay inside the bitmap folder.
  if (!name || !*name || std::strchr(name, '/')) return nullptr;
  Cache& cache = TheCache();
  for (size_t i = 0; i < cache.names.size(); ++i)
    if (cache.names[i] == name) return cache.bitmaps[i].get();

  std::unique_ptr<QPixmap> bitmap = LoadBitmap(cache.folder, name);
  if (!bitmap) return nullptr;
  // The 51st bitmap raises the capacity from 50 to 100.
  if (static_cast<int>(cache.names.size()) >= cache.capacity) {
    // Without memory for more entries the caller draws without the bitmap.
    try {
      cache.names.reserve(static_cast<size_t>(cache.capacity + kGrowStep));
      cache.bitmaps.reserve(static_cast<size_t>(cache.capacity + kGrowStep));
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
    cache.capacity += kGrowStep;
  }
  if (!cache.cleanupRegistered && QCoreApplication::instance()) {
    qAddPostRoutine(FreeBitmaps);
    cache.cleanupRegistered = true;
  }
  cache.names.emplace_back(name);
  cache.bitmaps.push_back(std::move(bitmap));
  return cache.bitmaps.back().get();
}

BitmapCacheSize GetBitmapCacheSize() {
  const Cache& cache = TheCache();
  return {static_cast<int>(cache.names.size()), cache.capacity};
}

void SetBitmapFolder(const QString& folder) {
  // Bitmaps already cached stay as they are; only names not yet loaded use the new folder.
  TheCache().folder = folder;
}
