/*
 * Builds the game's fonts from the embedded faces and keeps each with its metrics for reuse. A
 * request looks in the cache by size, bold and italic; a miss builds the font, and the first one
 * built also registers the faces. Qt's font database needs a QGuiApplication, so one must exist
 * before the first request.
 */
#include "platform/game_font.h"

#include <QFontDatabase>
#include <QResource>
#include <map>
#include <tuple>

namespace brainspin {
namespace {

// A face of the program's resources, as the font database takes it: the stored bytes themselves
// when they are stored plain, which they are.
QByteArray FaceBytes(const char* file) {
  const QResource resource(QString::fromLatin1(file));
  if (!resource.isValid()) return {};
  if (resource.compressionAlgorithm() == QResource::NoCompression) {
    // No copy is made: the array points at the resource's own bytes, which must stay in place
    // while it is used.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
  }
  return resource.uncompressedData();
}

QString FamilyName() {
  // Runs once. A face that fails to register is skipped, and if none registers the name stays
  // Liberation Sans.
  static const QString family = [] {
    QString name = QStringLiteral("Liberation Sans");
    for (const char* file : {":/fonts/LiberationSans-Bold.ttf", ":/fonts/LiberationSans-BoldItalic.ttf",
                             ":/fonts/LiberationSans-Regular.ttf"}) {
      const int id = QFontDatabase::addApplicationFontFromData(FaceBytes(file));
      if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty()) {
        name = QFontDatabase::applicationFontFamilies(id).front();
      }
    }
    return name;
  }();
  return family;
}

struct Entry {
  explicit Entry(const QFont& f) : font(f), metrics(f) {}
  QFont font;
  QFontMetricsF metrics;
};

QFont MakeFont(const FontSpec& spec) {
  QFont font(FamilyName());
  // Rounds to the nearest pixel: 10 points is 13.33, and adding 0.5 and cutting gives 13.
  font.setPixelSize(static_cast<int>(spec.points * 96.0 / 72.0 + 0.5));
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

const Entry& Lookup(const FontSpec& spec) {
  // Map nodes do not move, so references handed out stay valid as entries are added.
  static std::map<std::tuple<double, bool, bool>, Entry> cache;
  const auto key = std::make_tuple(spec.points, spec.bold, spec.italic);
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.try_emplace(key, MakeFont(spec)).first;
  return it->second;
}

}  // namespace

const QFont& GameFont(const FontSpec& spec) { return Lookup(spec).font; }

const QFontMetricsF& GameFontMetrics(const FontSpec& spec) { return Lookup(spec).metrics; }

double TextWidth(const QString& text, const FontSpec& spec) { return GameFontMetrics(spec).horizontalAdvance(text); }

}  // namespace brainspin
