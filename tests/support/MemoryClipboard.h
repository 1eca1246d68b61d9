#pragma once
// A clipboard that keeps what it is given in this process, for the tests that put things on the
// clipboard and read them back without the desktop's; SetClipboard puts it in place.
#include <QMimeData>
#include <memory>
#include <optional>

#include "platform/qt/Clipboard.h"

class MemoryClipboard final : public IClipboard {
 public:
  bool SetMimeData(std::unique_ptr<QMimeData> data) override;
  bool SetImage(const QImage& image) override;
  const QMimeData* MimeData() override { return data_.get(); }
  std::optional<QStringList> Formats() override;
  // Holds nothing.
  void Clear() { data_.reset(); }

 private:
  std::unique_ptr<QMimeData> data_;
};
