#pragma once
// The desktop clipboard as the curve control uses it: plain text, a private text format chosen
// by an id, and pictures.
//
// The five Clipboard... functions go through IClipboard: the system's clipboard (QClipboard)
// unless a test puts its own one in place. Texts are UTF-8 bytes and go out unchanged. A private
// format is a MIME type that RegisterClipboardFormat hands out an id for, so the control keeps a
// plain int as its format.
#include <QImage>
#include <QStringList>
#include <memory>
#include <optional>

class QMimeData;
class TBitmap;

// Bit 0 of ClipboardGetText and ClipboardFormats: plain text; bit 1: the private format asked
// for.
constexpr int kClipboardText = 0x1;
constexpr int kClipboardPrivate = 0x2;

class IClipboard {
 public:
  virtual ~IClipboard() = default;
  // Puts the data on the clipboard as one whole, every format at once; false when the clipboard
  // cannot be opened (the data is dropped).
  virtual bool SetMimeData(std::unique_ptr<QMimeData> data) = 0;
  virtual bool SetImage(const QImage& image) = 0;
  // What the clipboard holds now, to be read at once and never kept; null when the clipboard
  // cannot be opened.
  virtual const QMimeData* MimeData() = 0;
  // The formats on the clipboard as last seen, "text/plain" among them whenever it holds text;
  // nothing when the clipboard cannot be opened. Cheap enough to ask on every tick.
  virtual std::optional<QStringList> Formats() = 0;
};

// The clipboard in use; never null (the system's clipboard unless another one is set).
IClipboard& Clipboard();
// Uses `clipboard` from now on; nullptr goes back to the system's clipboard.
void SetClipboard(IClipboard* clipboard);

// The id of a private clipboard format, the same for the same name during the whole run. A name
// with a "/" is a MIME type and stays as it is; any other name becomes "application/x-" and the
// name in lower case with "-" for "_", so "CF_VARNHOLT_SHEET" and
// "application/x-cf-varnholt-sheet" are one format. 0 for an empty or null name.
int RegisterClipboardFormat(const char* name);
// The MIME type of a registered format id; empty for any other id.
QString ClipboardFormatMimeType(int format);

// Puts `text` on the clipboard as plain text; nothing when the clipboard cannot be opened.
void ClipboardSetText(const char* text);
// Puts `text` as plain text and `sheetText` in the private `format` in one operation; a format
// that was never registered leaves the plain text alone.
void ClipboardSetSheet(const char* text, int format, const char* sheetText);
// Puts the rectangle (x1, y1)-(x2, y2) of the source picture, x2 and y2 excluded, as a picture;
// nothing for an empty rectangle.
void ClipboardSetBitmap(TBitmap* source, int x1, int y1, int x2, int y2);
// Copies the plain text into `text` (bit 0 of the result) and the data of the private `format`
// into `sheetText` (bit 1), each at most max - 1 bytes and terminated; a null buffer or an absent
// format is skipped. 0 when the clipboard cannot be opened.
int ClipboardGetText(char* text, int format, char* sheetText, int max);
// Bit 0 when the clipboard holds plain text, bit 1 when it holds the private `format`; 0 when it
// cannot be opened.
int ClipboardFormats(int format);
