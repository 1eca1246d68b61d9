// The window's curve controls: making one with its pictures, clipboard format and autoscroll
// switch, setting up the curve control of the parameter page, and taking them down again.
#include <QGroupBox>
#include <QPixmap>
#include <iterator>

#include "mainwindow/CurveGlue.h"
#include "mainwindow/TMainForm.h"
#include "platform/qt/BitmapCache.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/Colors.h"
#include "platform/qt/TLabel.h"
#include "tab/AdvanceCurves.h"

TMainForm* TabOwnerForm = nullptr;
int TabAutoscroll = 1;

namespace {

// The tool pictures in the order of the control's slots; the first nine stand on the
// background colour that becomes the control's face.
constexpr const char* kToolBitmapNames[] = {
    "CLBRD_COPY",      "CLBRD_PAST", "CLBRD_COPY0", "CLBRD_PAST0", "CLBRD_COPYSHEET",
    "CLBRD_PASTSHEET", "BTTAB",      "BT2D",        "BT3D",        "BTCHK0",
    "BTCHK1",          "BT_G",       "BT_T",        "BT_P",        "BT_nP",
};
constexpr int kRecoloredToolBitmaps = 9;
static_assert(std::size(kToolBitmapNames) <= kToolBitmaps);
constexpr TColor kToolBackground = 0xCCD2D4;

// The curve area: below the tool bar, across the page but for 5 pixels each side.
constexpr int kCurveAreaMargin = 5;
constexpr int kCurveAreaHeight = 403;

}  // namespace

void RecolorBitmap(QImage* bitmap, TColor from, TColor to) {
  if (!bitmap || bitmap->isNull()) return;
  if (bitmap->format() != QImage::Format_ARGB32)
    *bitmap = bitmap->convertToFormat(QImage::Format_ARGB32);
  const QRgb old = ToQColor(from).rgb();
  const QRgb replacement = ToQColor(to).rgb();
  for (int x = 0; x < bitmap->width(); ++x) {
    for (int y = 0; y < bitmap->height(); ++y) {
      if (bitmap->pixel(x, y) == old) bitmap->setPixel(x, y, replacement);
    }
  }
}

void OnTabChanged(TTabModel* control) {
  if (TabOwnerForm) TabOwnerForm->TabChanged(control);
}

TTab* TMainForm::CreateTab(int width, int height, int style, QWidget* parent) {
  if (TabCount >= kMaxTabs) return nullptr;
  TabOwnerForm = this;
  auto* tab = new TTab(width, height, style, parent);
  tab->AutoscrollFlag = &TabAutoscroll;
  tab->ClipboardFormat = RegisterClipboardFormat(kSheetClipboardFormat);
  // The window keeps one set of pictures for all its controls; a missing picture leaves its
  // slot empty.
  for (size_t i = 0; i < std::size(kToolBitmapNames); ++i) {
    QImage& image = TabToolImages[i];
    if (image.isNull()) {
      if (const QPixmap* bitmap = GetResourceBitmap(kToolBitmapNames[i])) {
        image = bitmap->toImage();
        if (i < kRecoloredToolBitmaps) RecolorBitmap(&image, kToolBackground, tab->Color);
      }
    }
    tab->ToolBitmaps[i] = image.isNull() ? nullptr : &image;
  }
  tab->Graph.Quality = 4;
  tab->OnChange = [tab] { OnTabChanged(tab); };
  InstallTabKeys(tab);
  Tabs[static_cast<size_t>(TabCount++)] = tab;
  PushLiveValues = 1;
  return tab;
}

void TMainForm::CreateMainTab() {
  MainTab = CreateTab(ClientPage->width() - 2 * kCurveAreaMargin, kCurveAreaHeight,
                      kAdvanceCurvesStyle, ClientPage);
  if (!MainTab) return;
  MainTab->setObjectName("MainTab");
  MainTab->move(kCurveAreaMargin,
                GroupBoxToolBar->y() + GroupBoxToolBar->height() + kCurveAreaMargin);
  SetUpAdvanceCurves(*MainTab);
  MainTab->LayoutHeader();
  MainTab->show();
  // Under the no-curve notice, which shows while no curve is.
  MainTab->lower();
  LabelUnknownAB->raise();
}

void TMainForm::DestroyTabs() {
  if (TabOwnerForm == this) TabOwnerForm = nullptr;
  for (int i = 0; i < TabCount; ++i) {
    TTab*& tab = Tabs[static_cast<size_t>(i)];
    tab->OnChange = nullptr;
    delete tab;
    tab = nullptr;
  }
  TabCount = 0;
  MainTab = nullptr;
}
