#pragma once
// Bitmaps of the program's resources by name, each loaded once and kept until the program ends.
#include <QString>

class QPixmap;

// The bitmap named `name`: ":/bitmaps/<name>.bmp", ".png" or ".xpm" among the compiled-in
// resources.
// The first call for a name loads it; later calls return the same object. A missing or
// unreadable bitmap gives NULL and is not remembered, so a later call tries again. The cache
// keeps its own copy of the name. GUI thread only.
QPixmap* GetResourceBitmap(const char* name);

// Number of cached bitmaps and of slots allocated (grown 50 at a time).
struct BitmapCacheSize {
  int count = 0;
  int capacity = 0;
};
BitmapCacheSize GetBitmapCacheSize();

// The folder the bitmaps are looked up in, ":/bitmaps" unless a test points it elsewhere.
void SetBitmapFolder(const QString& folder);
