#include "render/symbol_sheets.h"

#include <QFileInfo>
#include <QImageReader>

namespace brainspin {

SheetLoad LoadSymbolSheet(const std::string& path, int cellSize) {
  const QString name = QString::fromStdString(path);
  const int needed = cellSize * 3;
  if (!QFileInfo(name).isFile()) return {std::nullopt, "The symbol picture \"" + path + "\" was not found."};
  QImageReader reader(name);
  reader.setDecideFormatFromContent(true);
  const QImage picture = reader.read();
  if (picture.isNull()) {
    return {std::nullopt, "The symbol picture \"" + path + "\" could not be read as a picture (" +
                              reader.errorString().toStdString() + ")."};
  }
  if (picture.width() < needed || picture.height() < needed) {
    return {std::nullopt, "The symbol picture \"" + path + "\" is " + std::to_string(picture.width()) + " x " +
                              std::to_string(picture.height()) + " pixels; it needs three rows of three " +
                              std::to_string(cellSize) + "-pixel symbols (" + std::to_string(needed) + " x " +
                              std::to_string(needed) + ")."};
  }
  return {Surface(picture), {}};
}

}  // namespace brainspin
