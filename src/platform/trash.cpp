// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/trash.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include "state/words/words.h"

namespace brainspin {
namespace {

// The directory the home's trash lies in ($XDG_DATA_HOME, else ~/.local/share).
QString DataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

// The nearest of `path` and its parents that exists.
QString ExistingAncestor(QString path) {
  while (!QFileInfo::exists(path)) {
    const QString parent = QFileInfo(path).absolutePath();
    if (parent == path) break;
    path = parent;
  }
  return path;
}

bool WritableDirectory(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  struct stat st {};
  return ::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(native.constData(), W_OK | X_OK) == 0;
}

// A directory there, or one that can be made there (its nearest existing parent takes new entries).
bool CanHaveDirectory(const QString& path) {
  if (QFileInfo::exists(path)) return WritableDirectory(path);
  return WritableDirectory(ExistingAncestor(path));
}

// The trash of a file system other than the home's, found in the desktops' two places:
// TOPDIR/.Trash (sticky, no link) with a directory per user, else TOPDIR/.Trash-UID.
bool HasTopDirectoryTrash(const QString& root) {
  const QString uid = QString::number(::getuid());
  const QString shared = root + QStringLiteral("/.Trash");
  struct stat st {};
  if (::lstat(QFile::encodeName(shared).constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX) != 0 &&
      CanHaveDirectory(shared + QLatin1Char('/') + uid)) {
    return true;
  }
  const QString own = root + QStringLiteral("/.Trash-") + uid;
  return QFileInfo::exists(own) ? WritableDirectory(own) : WritableDirectory(root);
}

}  // namespace

bool DesktopTrash::HasTrashFor(const std::string& folder) {
  const QStorageInfo storage(QString::fromStdString(folder));
  if (!storage.isValid()) return false;
  if (storage != QStorageInfo(QDir::home())) return HasTopDirectoryTrash(storage.rootPath());
  // The home's trash takes a file by a rename, so it must lie on the file's own file system.
  const QString dataHome = DataHome();
  return !dataHome.isEmpty() && QStorageInfo(ExistingAncestor(dataHome)) == storage &&
         CanHaveDirectory(dataHome + QStringLiteral("/Trash"));
}

std::string DesktopTrash::MoveToTrash(const std::string& path) {
  QFile file(QString::fromStdString(path));
  // Qt makes the trash inside $XDG_DATA_HOME, which a fresh account may not have yet.
  const QString dataHome = DataHome();
  if (!dataHome.isEmpty()) QDir().mkpath(dataHome);
  if (file.moveToTrash()) return {};
  return file.errorString().isEmpty() ? Tr("Files", "it could not be moved to the trash")
                                      : file.errorString().toStdString();
}

}  // namespace brainspin
