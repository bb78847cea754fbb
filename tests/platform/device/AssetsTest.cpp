/*
 * Reads real files through Assets, checking both the bytes returned and the text of the errors.
 * Each test gets a fresh temporary directory set as the asset directory, puts its files there, and
 * has the whole tree deleted at the end. Failures go through ErrorOf, which turns the exception
 * into a message that can be compared with the file's full path and the reason.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/device/Assets.h"

namespace {

namespace fs = std::filesystem;

class AssetsTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "assets-test-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so the path may be copied from pattern only after this
    // call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    Assets::SetDirectory(dir.string());
  }
  void TearDown() override {
    Assets::SetDirectory("");
    fs::remove_all(dir);
  }
  void Write(const fs::path& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  // The message of the AssetError that `read` throws, or "" when it throws none.
  template <typename Read>
  static std::string ErrorOf(Read read) {
    // Only AssetError is caught; another exception type escapes and fails the test, so the type is
    // pinned along with the text.
    try {
      read();
    } catch (const AssetError& e) {
      return e.what();
    }
    return "";
  }
  fs::path dir;
};

TEST_F(AssetsTest, OnlyRegularFilesUpToTheCapAreRead) {
  // Four bytes, with the carriage return kept: a cap of 4 admits them and a cap of 3 does not.
  Write("plain.txt", "a\r\nb");
  fs::create_symlink(dir / "plain.txt", dir / "link.txt");
  EXPECT_EQ(Assets::LoadText("plain.txt"), "a\r\nb");
  EXPECT_EQ(Assets::LoadText("link.txt"), "a\r\nb");
  EXPECT_EQ(Assets::ReadFile(dir / "plain.txt", 4), "a\r\nb") << "exactly the cap";

  fs::create_directories(dir / "folder");
  // The device never reaches an end of file, so reading it to the end would not finish.
  fs::create_symlink("/dev/zero", dir / "zero.json");
  ASSERT_EQ(mkfifo((dir / "pipe.json").c_str(), 0600), 0);
  struct Case {
    const char* name;
    std::uintmax_t limit;
    const char* why;
  } cases[] = {
      {"missing.json", Assets::kMaxFileBytes, "no such file"},
      {"folder", Assets::kMaxFileBytes, "it is a directory"},
      {"zero.json", Assets::kMaxFileBytes, "it is not a regular file"},
      {"pipe.json", Assets::kMaxFileBytes, "it is not a regular file"},  // refused, not waited on
      {"plain.txt", 3, "larger than 3 bytes"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ErrorOf([&] { Assets::ReadFile(dir / c.name, c.limit); }),
              (dir / c.name).string() + ": cannot be read: " + c.why);
  EXPECT_EQ(ErrorOf([] { Assets::LoadText("zero.json"); }), (dir / "zero.json").string() + ": cannot be read: it is not a regular file");

  // Seeking to the cap and writing one byte makes the file kMaxFileBytes + 1 long, the smallest
  // size over the limit.
  std::ofstream(dir / "big.json", std::ios::binary).seekp(Assets::kMaxFileBytes) << 'x';
  EXPECT_EQ(ErrorOf([] { Assets::LoadText("big.json"); }), (dir / "big.json").string() + ": cannot be read: larger than 16 MiB");
}

TEST_F(AssetsTest, EveryFaultOfAJsonFileIsAnAssetErrorNamingIt) {
  // 1e400 is beyond the largest double, about 1.8e308, and the byte 0xff cannot occur in UTF-8.
  const std::pair<const char*, const char*> cases[] = {
      {"{\"a\": 1e400}", "number overflow"},
      {"{\"a\": -1e400}", "number overflow"},
      {"{\"a\": ", "parse error"},
      {"{\"a\": \"\xff\"}", "invalid string"},
  };
  for (const auto& [text, fault] : cases) {
    Write("data.json", text);
    const std::string error = ErrorOf([] { Assets::LoadJson("data.json"); });
    EXPECT_TRUE(error.starts_with((dir / "data.json").string() + ": ")) << text << " -> " << error;
    EXPECT_NE(error.find(fault), std::string::npos) << text << " -> " << error;
  }
}

}  // namespace
