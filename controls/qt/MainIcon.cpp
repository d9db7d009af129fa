#include "controls/qt/MainIcon.h"

#include <QIconEngine>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <array>

namespace ostrel {
namespace {

struct IconPicture {
  int size;
  const char* resource;
};

// The sizes a title bar, a task list and a window switcher show at normal density. X asks for every size a window
// icon has at the window's creation, so a larger one would be decoded and sent on every start for no one to see:
// launchers take the large pictures from the desktop entry's icons.
constexpr std::array<IconPicture, 3> kPictures{{{16, ":/MAINICON-16"}, {32, ":/MAINICON-32"}, {48, ":/MAINICON-48"}}};

// A picture is held as its PNG's pixels, RGBA row by row, stored uncompressed: decoding the three PNGs at every
// start on X cost more than the rest of the icon's way to the window.
QPixmap PictureOf(const IconPicture& picture) {
  const QResource pixels(QLatin1String(picture.resource));
  if (pixels.compressionAlgorithm() != QResource::NoCompression ||
      pixels.size() != qint64{4} * picture.size * picture.size) {
    return {};
  }
  return QPixmap::fromImage(QImage(pixels.data(), picture.size, picture.size, QImage::Format_RGBA8888));
}

class MainIconEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Loaded().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Loaded().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const IconPicture& picture : kPictures) sizes.append(QSize(picture.size, picture.size));
    return sizes;
  }
  QIconEngine* clone() const override { return new MainIconEngine(*this); }
  QString key() const override { return QStringLiteral("MAINICON"); }

 private:
  const QIcon& Loaded() {
    if (icon_.isNull()) {
      for (const IconPicture& picture : kPictures) icon_.addPixmap(PictureOf(picture));
    }
    return icon_;
  }

  QIcon icon_;
};

}  // namespace

QIcon MainIcon() { return QIcon(new MainIconEngine); }

}  // namespace ostrel
