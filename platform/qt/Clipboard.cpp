#include "platform/qt/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/qt/TBitmap.h"

namespace {

constexpr char kPlainText[] = "text/plain";
// Ids of private formats start where the system's own formats end on the original platform,
// so an id is never taken for one of those.
constexpr int kFirstFormat = 0xC000;

// The system's clipboard. Its list of formats is kept and renewed whenever the clipboard tells
// that its content changed, because asking another program for its formats can block the GUI
// thread for a while on X11, and the control asks on its ticks and for every menu.
class SystemClipboard final : public IClipboard {
 public:
  bool SetMimeData(std::unique_ptr<QMimeData> data) override {
    QClipboard* board = Board();
    if (!board) return false;
    board->setMimeData(data.release());
    Refresh(board);
    return true;
  }

  bool SetImage(const QImage& image) override {
    QClipboard* board = Board();
    if (!board) return false;
    board->setImage(image);
    Refresh(board);
    return true;
  }

  const QMimeData* MimeData() override {
    QClipboard* board = Board();
    return board ? board->mimeData() : nullptr;
  }

  std::optional<QStringList> Formats() override {
    if (!Board()) return std::nullopt;
    return formats_;
  }

 private:
  // The clipboard of the running GUI application, watched from the first use on; null in a
  // program without one.
  QClipboard* Board() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
    QClipboard* board = QGuiApplication::clipboard();
    if (board && board != watched_) {
      watched_ = board;
      QObject::connect(board, &QClipboard::dataChanged, board, [this, board] { Refresh(board); });
      Refresh(board);
    }
    return board;
  }

  void Refresh(QClipboard* board) {
    const QMimeData* data = board->mimeData();
    formats_ = data ? data->formats() : QStringList();
    if (data && data->hasText() && !formats_.contains(kPlainText)) formats_.append(kPlainText);
  }

  QClipboard* watched_ = nullptr;
  QStringList formats_;
};

SystemClipboard& System() {
  static SystemClipboard system;
  return system;
}

IClipboard* current = nullptr;

std::vector<QString>& Registered() {
  static std::vector<QString> types;
  return types;
}

// Copies at most max - 1 bytes and a terminator.
void CopyOut(char* out, int max, const QByteArray& bytes) {
  const auto length = std::min<qsizetype>(bytes.size(), max - 1);
  std::memcpy(out, bytes.constData(), static_cast<size_t>(length));
  out[length] = '\0';
}

}  // namespace

IClipboard& Clipboard() {
  return current ? *current : System();
}

void SetClipboard(IClipboard* clipboard) {
  current = clipboard;
}

int RegisterClipboardFormat(const char* name) {
  if (!name || !*name) return 0;
  QString type = QString::fromUtf8(name);
  if (!type.contains('/')) type = "application/x-" + type.toLower().replace('_', '-');
  std::vector<QString>& types = Registered();
  auto found = std::find(types.begin(), types.end(), type);
  if (found == types.end()) found = types.insert(types.end(), type);
  return kFirstFormat + static_cast<int>(found - types.begin());
}

QString ClipboardFormatMimeType(int format) {
  const std::vector<QString>& types = Registered();
  const int index = format - kFirstFormat;
  if (index < 0 || index >= static_cast<int>(types.size())) return {};
  return types[static_cast<size_t>(index)];
}

void ClipboardSetText(const char* text) {
  auto data = std::make_unique<QMimeData>();
  data->setData(kPlainText, QByteArray(text ? text : ""));
  Clipboard().SetMimeData(std::move(data));
}

void ClipboardSetSheet(const char* text, int format, const char* sheetText) {
  auto data = std::make_unique<QMimeData>();
  data->setData(kPlainText, QByteArray(text ? text : ""));
  const QString type = ClipboardFormatMimeType(format);
  if (!type.isEmpty()) data->setData(type, QByteArray(sheetText ? sheetText : ""));
  Clipboard().SetMimeData(std::move(data));
}

void ClipboardSetBitmap(TBitmap* source, int x1, int y1, int x2, int y2) {
  if (!source || x2 <= x1 || y2 <= y1) return;
  Clipboard().SetImage(source->Image().copy(x1, y1, x2 - x1, y2 - y1));
}

int ClipboardGetText(char* text, int format, char* sheetText, int max) {
  const QMimeData* data = Clipboard().MimeData();
  if (!data) return 0;
  int found = 0;
  if (max <= 0) return found;
  if (text && data->hasText()) {
    CopyOut(text, max, data->text().toUtf8());
    found |= kClipboardText;
  }
  const QString type = ClipboardFormatMimeType(format);
  if (sheetText && !type.isEmpty() && data->hasFormat(type)) {
    CopyOut(sheetText, max, data->data(type));
    found |= kClipboardPrivate;
  }
  return found;
}

int ClipboardFormats(int format) {
  const std::optional<QStringList> formats = Clipboard().Formats();
  if (!formats) return 0;
  int found = formats->contains(kPlainText) ? kClipboardText : 0;
  const QString type = ClipboardFormatMimeType(format);
  if (!type.isEmpty() && formats->contains(type)) found |= kClipboardPrivate;
  return found;
}
