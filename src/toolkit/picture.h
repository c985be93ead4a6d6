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

// Loads a picture from a file. The path may use backslashes and is resolved
// against the current directory. A missing file, a directory, an unreadable
// file or one that is not a loadable picture throws toolkit::Error naming
// the file.
Picture loadPicture(std::string_view path);

// Loads from a resource or any Qt path, for layout pictures. Null on failure.
Picture loadResourcePicture(std::string_view path);

}  // namespace toolkit
