// An axis's arrays and the names of its points.
#include "tab/CAxe.h"

#include "foundation/MessageBoxes.h"

CAxe::~CAxe() {
  FreeArrays();
}

void CAxe::FreeArrays() {
  Values.reset();
  Marks.reset();
  Saved.reset();
  PushedFrom.reset();
  Pushed.reset();
  if (OwnsStringViews[0]) delete[] StringViews;
  if (OwnsStringViews[1]) delete[] AltStringViews;
  StringViews = nullptr;
  AltStringViews = nullptr;
  OwnsStringViews[0] = OwnsStringViews[1] = 0;
  RefValues.reset();
}

const char* CAxe::StringView(int index, int alt) {
  char* const* parts = alt == 1 && AltStringViews ? AltParts : Parts;
  if (index < 0 || index >= Count || !Values) {
    ShowErrorBox("Spatny index stringview >n", Mb::Ok);
    return nullptr;
  }
  // The remainder keeps the value's sign, so a negative value names no part.
  const int part = Values[index] % 1000;
  if (part < 0 || part > 7) {
    ShowErrorBox("Spatny index stringview >MAXSV", Mb::Ok);
    return nullptr;
  }
  if (!parts[part]) {
    ShowErrorBox("Spatny stringview (part is NULL)", Mb::Ok);
    return nullptr;
  }
  return parts[part];
}
