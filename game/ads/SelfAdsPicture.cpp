/*
 * Wraps an image's pixels in a picture that spans all of them.
 */
#include "game/ads/SelfAdsPicture.h"

namespace Warden {

SelfAdsPicture SelfAdsPicture::FromImage(engine::RgbaImage image) {
  SelfAdsPicture picture;
  // Measured before the move below hands `image` away.
  picture.Region = {0, 0, static_cast<float>(image.Width), static_cast<float>(image.Height)};
  picture.Texture = std::make_shared<const engine::RgbaImage>(std::move(image));
  return picture;
}

}  // namespace Warden
