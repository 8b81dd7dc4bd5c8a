// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/shown_numbers.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace brainspin {
namespace {

double Finite(double value) { return std::isfinite(value) ? value : 0; }

}  // namespace

QString ShownAmount(double value) { return QLocale().toString(Finite(value), 'f', 2); }

QString SpokenAmount(double value) {
  const double cents = std::round(Finite(value) * 100);
  if (std::fmod(cents, 100) == 0) return QLocale().toString(cents / 100, 'f', 0);
  return ShownAmount(value);
}

QString ShownCount(int64_t count) { return QLocale().toString(static_cast<qlonglong>(count)); }

QString ShownPercent(double fraction) {
  //: A percentage in the Statement; %1 is the number with its decimals ("89.29").
  return QCoreApplication::translate("Statement", "%1 %").arg(QLocale().toString(Finite(fraction) * 100, 'f', 2));
}

}  // namespace brainspin
