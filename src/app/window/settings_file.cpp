// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/dialogs/shown_numbers.h"
#include "state/rules/player_settings.h"

namespace brainspin {
namespace {

// The file's groups and the window's keys.
constexpr char kOptionsGroup[] = "options";
constexpr char kWindowGroup[] = "window";
constexpr char kX[] = "x";
constexpr char kY[] = "y";
constexpr char kWidth[] = "width";
constexpr char kHeight[] = "height";
constexpr char kMaximized[] = "maximized";
constexpr char kFullScreen[] = "fullScreen";

std::optional<int> WholeNumber(const QSettings& settings, const char* key) {
  if (!settings.contains(QLatin1String(key))) return std::nullopt;
  bool ok = false;
  const int value = settings.value(QLatin1String(key)).toString().trimmed().toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

// A window's place and size as the file may hold them: far beyond any desktop, but small enough
// that a place plus a size stays an int, which QRect and the screens' arithmetic need.
constexpr int kFarthestPlace = 1'000'000;
constexpr int kLargestSide = 100'000;

// The number, when it lies from `least` to `most`.
std::optional<int> Within(std::optional<int> number, int least, int most) {
  return number && *number >= least && *number <= most ? number : std::nullopt;
}

std::optional<bool> Flag(const QSettings& settings, const char* key) {
  const QString text = settings.value(QLatin1String(key)).toString().trimmed().toLower();
  if (text == QLatin1String("true")) return true;
  if (text == QLatin1String("false")) return false;
  return std::nullopt;
}

void ReadChoices(QSettings& settings, GameState& state, const QString& path, QStringList& notes) {
  settings.beginGroup(QLatin1String(kOptionsGroup));
  for (const RememberedChoice& choice : kRememberedChoices) {
    if (!settings.contains(QLatin1String(choice.key))) continue;
    const std::optional<int> index = WholeNumber(settings, choice.key);
    if (!index || !choice.set(state, *index)) {
      //: %1 is the settings file, %2 a setting's name in it, %3 the value it holds.
      notes << QCoreApplication::translate("SettingsFile", "%1: %2=%3 names no choice; the setting keeps its default")
                   .arg(path, QLatin1String(choice.key), settings.value(QLatin1String(choice.key)).toString());
    }
  }
  settings.endGroup();
}

std::optional<WindowPlace> ReadWindow(QSettings& settings, const QString& path, QStringList& notes) {
  settings.beginGroup(QLatin1String(kWindowGroup));
  const std::optional<int> wholeWidth = WholeNumber(settings, kWidth);
  const std::optional<int> wholeHeight = WholeNumber(settings, kHeight);
  const std::optional<int> width = Within(wholeWidth, 1, kLargestSide);
  const std::optional<int> height = Within(wholeHeight, 1, kLargestSide);
  // A place past every desktop is no place: the window opens centred, as off every screen.
  const std::optional<int> x = Within(WholeNumber(settings, kX), -kFarthestPlace, kFarthestPlace);
  const std::optional<int> y = Within(WholeNumber(settings, kY), -kFarthestPlace, kFarthestPlace);
  const bool any = !settings.childKeys().isEmpty();
  WindowPlace place;
  place.maximized = Flag(settings, kMaximized).value_or(false);
  place.fullScreen = Flag(settings, kFullScreen).value_or(false);
  settings.endGroup();
  if (wholeWidth && wholeHeight && (!width || !height)) {
    //: %1 is the settings file; %L2 by %L3 the window's width and height in pixels, as the file holds them.
    notes << QCoreApplication::translate(
                 "SettingsFile",
                 "%1: the window's size, %L2 by %L3 pixels, is out of range; the window opens at its own size")
                 .arg(path, ShownCount(*wholeWidth), ShownCount(*wholeHeight));
    return std::nullopt;
  }
  if (!width || !height) {
    if (any)
      notes << QCoreApplication::translate(
                   "SettingsFile", "%1: the window's size is not two whole numbers; the window opens at its own size")
                   .arg(path);
    return std::nullopt;
  }
  place.positioned = x && y;
  place.geometry = QRect(x.value_or(0), y.value_or(0), *width, *height);
  return place;
}

}  // namespace

SettingsFile::SettingsFile(QString path) : path_(std::move(path)) {}

SettingsFile::~SettingsFile() = default;

QString SettingsFile::DefaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/brainspin/brainspin.conf");
}

std::optional<QString> SettingsFile::Reset(const QString& path) {
  QFile file(path);
  if (!file.exists() || file.remove()) return std::nullopt;
  //: %1 is the settings file, %2 why it could not be deleted.
  return QCoreApplication::translate("SettingsFile",
                                     "%1 cannot be deleted (%2); the game starts with its settings as they are")
      .arg(path, file.errorString());
}

QSettings& SettingsFile::Settings() {
  if (settings_ == nullptr) settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
  return *settings_;
}

void SettingsFile::Read(GameState& state, std::optional<WindowPlace>& place, QStringList& notes) {
  place.reset();
  if (!QFileInfo::exists(path_)) return;
  QSettings& settings = Settings();
  // The file is read at the first question asked of it; only then does the status tell.
  static_cast<void>(settings.allKeys());
  if (settings.status() == QSettings::FormatError) {
    settings_.reset();
    const QString aside = path_ + QStringLiteral(".damaged");
    QFile::remove(aside);
    const bool moved = QFile::rename(path_, aside);
    //: %1 is the settings file, %2 where the damaged file was moved.
    notes << (moved ? QCoreApplication::translate(
                          "SettingsFile",
                          "%1 is damaged; the game starts with its default settings and keeps the file as %2")
                          .arg(path_, aside)
                    : QCoreApplication::translate("SettingsFile",
                                                  "%1 is damaged; the game starts with its default settings")
                          .arg(path_));
    return;
  }
  if (settings.status() == QSettings::AccessError) {
    notes << QCoreApplication::translate("SettingsFile", "%1 cannot be read; the game starts with its default settings")
                 .arg(path_);
    return;
  }
  ReadChoices(settings, state, path_, notes);
  place = ReadWindow(settings, path_, notes);
}

void SettingsFile::WriteChoices(const GameState& state) {
  QSettings& settings = Settings();
  settings.beginGroup(QLatin1String(kOptionsGroup));
  for (const RememberedChoice& choice : kRememberedChoices)
    settings.setValue(QLatin1String(choice.key), choice.get(state));
  settings.endGroup();
}

void SettingsFile::WriteWindow(const WindowPlace& place) {
  QSettings& settings = Settings();
  settings.beginGroup(QLatin1String(kWindowGroup));
  if (place.positioned) {
    settings.setValue(QLatin1String(kX), place.geometry.x());
    settings.setValue(QLatin1String(kY), place.geometry.y());
  }
  settings.setValue(QLatin1String(kWidth), place.geometry.width());
  settings.setValue(QLatin1String(kHeight), place.geometry.height());
  settings.setValue(QLatin1String(kMaximized), place.maximized);
  settings.setValue(QLatin1String(kFullScreen), place.fullScreen);
  settings.endGroup();
}

std::optional<QString> SettingsFile::Sync() {
  if (settings_ == nullptr) return std::nullopt;
  // QSettings makes the folder itself, but says nothing when it cannot.
  QDir().mkpath(QFileInfo(path_).absolutePath());
  settings_->sync();
  if (settings_->status() == QSettings::NoError) return std::nullopt;
  return QCoreApplication::translate("SettingsFile", "%1 cannot be written; the settings of this run are not kept")
      .arg(path_);
}

}  // namespace brainspin
