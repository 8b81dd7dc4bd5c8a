// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/game_font.h"

#include <QFontDatabase>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace brainspin {
namespace {

QString FamilyName() {
  static const QString family = [] {
    QString name = QStringLiteral("Liberation Sans");
    // The faces the game was drawn with, from the package that installs them: loaded by file, so
    // that an older Liberation Sans that fontconfig may also know is not taken in their place.
    for (const char* face :
         {"LiberationSans-Bold.ttf", "LiberationSans-BoldItalic.ttf", "LiberationSans-Regular.ttf"}) {
      const int id =
          QFontDatabase::addApplicationFont(QStringLiteral(BRAINSPIN_FONT_DIR "/") + QString::fromLatin1(face));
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
  // Liberation Sans has the Latin, Greek, Cyrillic and Hebrew letters; other scripts come from the
  // face the package recommends, before any other fontconfig knows.
  font.setFamilies({FamilyName(), QStringLiteral("DejaVu Sans")});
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

QFont GameFontAt(const FontSpec& spec, qreal scale) {
  QFont font = GameFont(spec);
  if (scale != 1) font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale))));
  return font;
}

const QFontMetricsF& GameFontMetrics(const FontSpec& spec) { return Lookup(spec).metrics; }

double TextWidth(const QString& text, const FontSpec& spec) { return GameFontMetrics(spec).horizontalAdvance(text); }

}  // namespace brainspin
