#include "controls/qt/DesktopFont.h"

#include <QFontInfo>
#include <QGuiApplication>

namespace ostrel {
namespace {

// Desktops ship text of 9 to 11 points; a larger desktop font is a user's choice of large text. Up to that the
// design size stands, so the window looks as designed on every usual desktop.
constexpr double kLargestUsualDesktopPoints = 11.0;

}  // namespace

QFont FollowLargeDesktopText(QFont design) {
  const QFontInfo desktop(QGuiApplication::font());
  if (desktop.pointSizeF() > kLargestUsualDesktopPoints && desktop.pixelSize() > QFontInfo(design).pixelSize()) {
    design.setPixelSize(desktop.pixelSize());
  }
  return design;
}

}  // namespace ostrel
