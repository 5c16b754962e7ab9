// Build tool: writes the test pictures of Jfif.h as files, for the Windows
// build's tests, which have no JPEG compressor of their own to make them.
//   Usage: write-test-jfif OUT_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/drawing/Jfif.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write-test-jfif OUT_DIR\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  struct Picture {
    const char* name;
    int width;
    int height;
    bool grey;
  };
  for (const Picture& p : {Picture{"quadrants-64x48.jpg", 64, 48, false},
                           Picture{"grey-32x8.jpg", 32, 8, true}}) {
    const auto bytes = drawing_test::MakeJfif(p.width, p.height, p.grey);
    std::ofstream out(folder / p.name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "write-test-jfif: cannot write %s\n", (folder / p.name).c_str());
      return 1;
    }
  }
  return 0;
}
