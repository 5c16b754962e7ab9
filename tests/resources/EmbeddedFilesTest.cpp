// The embedded files as the build lays them out: identical files stored once,
// the pictures apart from the rest (start-up reads all else ahead and leaves
// them on the medium), each with its size noted beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "resources/Resources.h"
#include "ui/jpeg/JpegDecoder.h"

namespace {

using resources::embedded::Entry;

bool IsPicture(std::string_view name) { return name.ends_with(".jpg"); }

bool Within(resources::Bytes part, resources::Bytes area) {
  const std::less_equal<const unsigned char*> notAfter;
  return !area.empty() && notAfter(area.data(), part.data()) &&
         notAfter(part.data() + part.size(), area.data() + area.size());
}

bool Overlap(resources::Bytes a, resources::Bytes b) {
  const std::less<const unsigned char*> before;
  return before(a.data(), b.data() + b.size()) && before(b.data(), a.data() + a.size());
}

TEST(EmbeddedFiles, IdenticalFilesAreStoredOnce) {
  int shared = 0;
  for (const Entry* a = resources::embedded::table; !a->name.empty(); ++a)
    for (const Entry* b = a + 1; !b->name.empty(); ++b)
      if (std::ranges::equal(a->bytes, b->bytes)) {
        EXPECT_EQ(a->bytes.data(), b->bytes.data()) << a->name << " and " << b->name;
        ++shared;
      }
  // Every edition's picture holder and window carry the same artwork twice.
  EXPECT_EQ(resources::Find("pictures/ENTForm.jpg")->data(), resources::Find("pictures/ENTImage.jpg")->data());
  EXPECT_GT(shared, 0);
}

TEST(EmbeddedFiles, ThePicturesLieTogetherApartFromEveryOtherFile) {
  const resources::Bytes area = resources::PictureArea();
  ASSERT_FALSE(area.empty());
  for (const Entry* e = resources::embedded::table; !e->name.empty(); ++e) {
    if (IsPicture(e->name))
      EXPECT_TRUE(Within(e->bytes, area)) << e->name << " lies outside the pictures";
    else
      EXPECT_FALSE(Overlap(e->bytes, area)) << e->name << " lies among the pictures";
  }
}

TEST(EmbeddedFiles, EachPictureHasItsHeadersSizeNotedBesideIt) {
  int pictures = 0;
  for (const Entry* e = resources::embedded::table; !e->name.empty(); ++e) {
    if (!IsPicture(e->name)) continue;
    ++pictures;
    const std::optional<ui::TSize> size = ui::ReadJpegSize(e->bytes);
    ASSERT_TRUE(size) << e->name;
    const std::optional<std::string_view> noted = resources::FindText(std::string(e->name) + ".size");
    ASSERT_TRUE(noted) << e->name << " has no size beside it";
    EXPECT_EQ(*noted, std::to_string(size->cx) + "x" + std::to_string(size->cy)) << e->name;
  }
  EXPECT_GT(pictures, 0);
}

}  // namespace
