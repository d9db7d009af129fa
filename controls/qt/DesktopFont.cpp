#include "controls/qt/DesktopFont.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace ostrel {
namespace {

// Desktops ship text of 9 to 11 points; a larger desktop font is a user's choice of large text. Up to that the
// design size stands, so the window looks as designed on every usual desktop.
constexpr double kLargestUsualDesktopPoints = 11.0;

// The density Qt sizes a font by when no device is given.
double FontDpi() {
  if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi)) return 96;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? std::round(screen->logicalDotsPerInchY()) : 100;
}

// Sizes as Qt resolves them for a scalable font, read from the request: QFontInfo would load a font engine for
// the desktop font, which the program never draws with, at every start.
double PointsOf(const QFont& font, double dpi) {
  return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / dpi;
}

int PixelsOf(const QFont& font, double dpi) {
  return font.pixelSize() > 0 ? font.pixelSize() : static_cast<int>(std::lround(font.pointSizeF() * dpi / 72.0));
}

}  // namespace

QFont FollowLargeDesktopText(QFont design) {
  const QFont desktop = QGuiApplication::font();
  const double dpi = FontDpi();
  if (PointsOf(desktop, dpi) > kLargestUsualDesktopPoints && PixelsOf(desktop, dpi) > PixelsOf(design, dpi)) {
    design.setPixelSize(PixelsOf(desktop, dpi));
  }
  return design;
}

}  // namespace ostrel
