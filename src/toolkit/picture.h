#pragma once

#include <memory>
#include <string_view>

class QImage;

namespace toolkit {

// A loaded picture; cheap to copy (the pixels are shared).
class Picture {
 public:
  Picture() = default;
  explicit Picture(std::shared_ptr<const QImage> image);
  bool isNull() const;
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

// Loads a picture from a file: its top-left corner of at most
// kShownPictureWidth x kShownPictureHeight, which width() and height() then
// tell. The path may use backslashes and is resolved against the current
// directory. Only a regular file is opened, and the open never waits. A
// missing file (53), anything that is not a regular file (75), an
// unreadable file (70) or one that is not a whole, loadable picture (481)
// throws toolkit::Error naming the file.
Picture loadPicture(std::string_view path);

// Loads from a resource or any Qt path, for layout pictures. Null on failure.
Picture loadResourcePicture(std::string_view path);

// Starts decoding a layout picture on a worker, so that a window about to be
// built need not wait for it (its format's plugin loads there too); the next
// loadResourcePicture of the path takes the result.
void preloadResourcePicture(std::string_view path);

}  // namespace toolkit
