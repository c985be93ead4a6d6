#pragma once

#include <memory>
#include <string>
#include <string_view>

class QImage;

namespace toolkit {

// A loaded picture; cheap to copy (the pixels are shared).
class Picture {
 public:
  Picture() = default;
  explicit Picture(std::shared_ptr<const QImage> image);
  bool isNull() const;
  // In logical pixels, whatever the density it was loaded for.
  int width() const;
  int height() const;
  const QImage* image() const { return image_.get(); }

 private:
  std::shared_ptr<const QImage> image_;
};

// A picture box shows its picture unscaled from the top-left corner, and
// the one that shows pictures from files (the main window's) is this large:
// a picture loaded from a file keeps only this corner of it, whatever the
// file's size. Layout pictures come from resources, whole.
inline constexpr int kShownPictureWidth = 185;
inline constexpr int kShownPictureHeight = 209;

// Pictures for the screen's density. Beside a picture may lie its rendition
// at twice the density, the same drawing with twice the pixels each way,
// named with "@2x" before the extension: Data/001@2x.jpg beside
// Data/001.jpg. On a screen of more than one device pixel to the logical
// pixel it is shown in its place (scaled down smoothly for a ratio under 2);
// at a ratio of 1 it is never read. The picture itself is the one that
// counts: its errors are raised whatever lies beside it, and a rendition that
// is missing, unreadable, bad or not twice its size is passed over silently.

// The ratio pictures are loaded for: the highest of the screens' (1 without
// a GUI application).
double pictureDensity();

// "Data/001@2x.jpg" for "Data/001.jpg" (backslashes kept as they are).
std::string denseRenditionName(std::string_view path);

// Loads a picture from a file: its top-left corner of at most
// kShownPictureWidth x kShownPictureHeight, which width() and height() then
// tell. The path may use backslashes and is resolved against the current
// directory. Only a regular file is opened, and the open never waits. A
// missing file (53), anything that is not a regular file (75), an
// unreadable file (70) or one that is not a whole, loadable picture (481)
// throws toolkit::Error naming the file.
Picture loadPicture(std::string_view path);
// The same for a screen of `density` device pixels to the logical pixel.
Picture loadPicture(std::string_view path, double density);

// Loads from a resource or any Qt path, for layout pictures. Null on failure.
Picture loadResourcePicture(std::string_view path);
// A layout picture (a resource or any Qt path) for `density`, whole. Null
// on failure.
QImage layoutImage(std::string_view path, double density);

// Starts decoding a layout picture on a worker, so that a window about to be
// built need not wait for it (its format's plugin loads there too); the next
// loadResourcePicture of the path takes the result.
void preloadResourcePicture(std::string_view path);

}  // namespace toolkit
