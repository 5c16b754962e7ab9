// scripts/make-disc checks everything it is given before it builds anything:
// bad usage exits 2, and a missing or wrong path, a signing input it cannot
// read and content the disc cannot carry exit 1, each with a message naming
// the file; in each case no build folder is made.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/Program.h"

namespace disc_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Creates the missing parent folders first, because an ofstream makes none, and replaces a file
// that is already there. Binary mode keeps the text byte for byte.
void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class MakeDiscCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { LayContent(); }
  void TearDown() override { fs::remove_all(scratch_); }

  // A publisher's content and a file that is no certificate, afresh.
  void LayContent() {
    // Removing a folder that does not exist is no error, so this also works on the first call. On
    // later calls it clears what the previous case prepared or the script left behind.
    fs::remove_all(scratch_);
    // The cases rely on this layout: several add files to INSTALL without creating it, and
    // Register.TXT also serves as the path that is a file where a folder is expected.
    WriteFile(content_ / "INSTALL" / "Setup.exe", "setup\n");
    WriteFile(content_ / "Register.TXT", "register\n");
    WriteFile(scratch_ / "not-a-certificate.pem", "hello\n");
  }

  // The process id keeps test processes running at the same time out of each other's folders. This
  // member must stay declared before the two below, whose initializers read it.
  fs::path scratch_ = fs::temp_directory_path() / ("make-disc-check-" + std::to_string(getpid()));
  fs::path content_ = scratch_ / "content";
  fs::path build_ = scratch_ / "build";
};

TEST_F(MakeDiscCheckTest, RefusesBadInputBeforeBuildingAnything) {
  const std::string content = content_.string();
  const std::string image = (scratch_ / "disc.iso").string();
  // The file exists but holds only "hello", and it stands in for the key as well. Cases that
  // expect exit code 2 with it show that the combination of options is refused before the file's
  // content matters; with a valid combination the same file gives exit code 1.
  const std::string certificate = (scratch_ / "not-a-certificate.pem").string();
  // The table holds paths, not open files, so it stays valid although the loop deletes and
  // rebuilds the folders before each case.
  const struct {
    const char* what;
    std::vector<std::string> arguments;  // after --native --build-dir BUILD
    int exitCode;
    // Searched for anywhere in stderr, so the wording around it may change freely.
    std::string said;                              // a part of the message
    // Runs after the content is laid afresh, so its additions last for one case; nullptr leaves
    // the content as laid.
    std::function<void(const fs::path&)> prepare;  // given the content folder
  } cases[] = {
      {"no arguments", {}, 2, "usage: scripts/make-disc", nullptr},
      {"an unknown option", {"--fast", content, image}, 2, "usage: scripts/make-disc", nullptr},
      {"an option without its value", {content, image, "--edition"}, 2, "usage: scripts/make-disc", nullptr},
      {"an unknown edition", {"--edition", "Deluxe", content, image}, 2, "no edition Deluxe", nullptr},
      {"a certificate without a key", {"--sign-cert", certificate, content, image}, 2, "needs both", nullptr},
      {"a module for a key file",
       {"--sign-cert", certificate, "--sign-key", certificate, "--sign-pkcs11-module", certificate, content,
        image},
       2,
       "needs a PKCS#11 key",
       nullptr},
      {"a token's key without its module",
       {"--sign-cert", certificate, "--sign-key", "pkcs11:object=k", content, image},
       2,
       "needs --sign-pkcs11-module",
       nullptr},
      {"a timestamp without a signature",
       {"--sign-timestamp", "http://127.0.0.1:1/", content, image},
       2,
       "need --sign-cert",
       nullptr},
      {"a timestamp authority that is no address",
       {"--sign-cert", certificate, "--sign-key", certificate, "--sign-timestamp", "tsa.example", content,
        image},
       2,
       "http:// or https://",
       nullptr},
      {"no content folder",
       {(scratch_ / "none").string(), image},
       1,
       "there is no " + (scratch_ / "none").string(),
       nullptr},
      {"a file for the content folder",
       {(content_ / "Register.TXT").string(), image},
       1,
       "is not a folder",
       nullptr},
      {"no folder for the image",
       {content, (scratch_ / "none" / "disc.iso").string()},
       1,
       "there is no folder " + (scratch_ / "none").string(),
       nullptr},
      {"a folder for the image",
       {content, scratch_.string()},
       1,
       scratch_.string() + " is a folder",
       nullptr},
      {"the image inside the content",
       {content, (content_ / "disc.iso").string()},
       1,
       "inside the content folder",
       nullptr},
      {"a missing certificate",
       {"--sign-cert", (scratch_ / "none.pem").string(), "--sign-key", certificate, content, image},
       1,
       "there is no file " + (scratch_ / "none.pem").string() + " (--sign-cert)",
       nullptr},
      {"a certificate that is none",
       {"--sign-cert", certificate, "--sign-key", certificate, content, image},
       1,
       certificate + " holds no certificate",
       nullptr},
      {"content the disc cannot carry",
       {content, image},
       1,
       (content_ / "INSTALL" / "pipe").string() + " is a named pipe",
       [](const fs::path& c) { mkfifo((c / "INSTALL" / "pipe").c_str(), 0644); }},
      {"a file larger than ISO 9660 records",
       {content, image},
       1,
       (content_ / "INSTALL" / "data.cab").string() + " is 5000000000 bytes",
       [](const fs::path& c) {
         // The temporary stream closes at the end of this statement, so the file exists when
         // resize_file extends it. 5000000000 is above 4294967295, the largest size a 32-bit field
         // can hold, and the extension need not write that many bytes where the file system
         // supports holes.
         std::ofstream(c / "INSTALL" / "data.cab").put('x');
         fs::resize_file(c / "INSTALL" / "data.cab", 5000000000);
       }},
      {"the disc's own checksum list",
       {content, image},
       1,
       "would take the place of the disc's own SHA256SUMS",
       [](const fs::path& c) { WriteFile(c / "SHA256SUMS", "list\n"); }},
      {"the disc's own English note",
       {content, image},
       1,
       "would take the place of the disc's own README.txt",
       [](const fs::path& c) { WriteFile(c / "readme.TXT", "note\n"); }},
      {"the disc's own launcher",
       {content, image},
       1,
       "would take the place of the disc's own Install.x86_64",
       [](const fs::path& c) { fs::create_directories(c / "INSTALL.X86_64"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LayContent();
    if (c.prepare) c.prepare(content_);
    // These three come first in every case, so "no arguments" means that the content folder and
    // the image are missing, not that the command line is empty.
    std::vector<std::string> arguments = {"--native", "--build-dir", build_.string()};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    e2e::Program makeDisc(MAKE_DISC, arguments, {});
    const std::optional<int> status = makeDisc.WaitForExit(60s);
    // A run that timed out or died from a signal has no exit code to compare, so the whole test
    // stops here. The checks below only record a failure and let the remaining cases run.
    ASSERT_TRUE(status && WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), c.exitCode) << makeDisc.Stderr();
    EXPECT_NE(makeDisc.Stderr().find(c.said), std::string::npos) << makeDisc.Stderr();
    // The build announces its numbered steps on stdout, so the heading of step 1 shows that the
    // checks were passed too early even if the run failed later.
    EXPECT_EQ(makeDisc.Stdout().find("== [1/"), std::string::npos) << "it began to build:\n"
                                                                   << makeDisc.Stdout();
    EXPECT_FALSE(fs::exists(build_)) << "a build folder was made";
    EXPECT_FALSE(fs::exists(image)) << "an image was made";
  }
}

}  // namespace
}  // namespace disc_test
