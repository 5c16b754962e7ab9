// The artwork's JPEG encoder when libjpeg refuses the picture: the caller
// gets libjpeg's reason, and (under the sanitizers) nothing leaks or is
// released twice on the way out.
#include <cairo.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tools/artwork/JpegWriter.h"

namespace {

TEST(JpegWriterTest, RefusedPictureReportsLibjpegsReason) {
  cairo_surface_t* empty = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 0, 0);
  ASSERT_EQ(cairo_surface_status(empty), CAIRO_STATUS_SUCCESS);
  try {
    artwork::EncodeJpeg(empty);
    ADD_FAILURE() << "an empty picture was encoded";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()).rfind("JPEG encoding failed: Empty JPEG image", 0), 0u) << error.what();
  }
  cairo_surface_destroy(empty);
}

}  // namespace
