/*
 * Holds one QMimeData at a time: setting new data or an image frees the one before, and pointers
 * from MimeData() end with it.
 */
#include "support/MemoryClipboard.h"

bool MemoryClipboard::SetMimeData(std::unique_ptr<QMimeData> data) {
  data_ = std::move(data);
  return true;
}

bool MemoryClipboard::SetImage(const QImage& image) {
  data_ = std::make_unique<QMimeData>();
  data_->setImageData(image);
  return true;
}

std::optional<QStringList> MemoryClipboard::Formats() {
  return data_ ? data_->formats() : QStringList();
}
