// Writing a picture: a file that cannot be written is an error naming it, never an empty file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/render/PixelBuffer.h"

namespace {

TEST(PixelBuffer, APngThatCannotBeWrittenIsAnErrorNamingTheFile) {
  const engine::PixelBuffer picture(4, 4);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("warden-png-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // The good write comes first, so the directory is known to be writable and the refusals below
  // are due to their paths.
  ASSERT_TRUE(picture.SavePng((dir / "ok.png").string()));
  EXPECT_GT(std::filesystem::file_size(dir / "ok.png"), 0u);
  // On Linux /dev/full opens but its writes fail for lack of space; the second path has no parent
  // directory, and the third is itself a directory.
  const std::string refused[] = {"/dev/full", (dir / "missing" / "shot.png").string(), dir.string()};
  for (const std::string& path : refused) {
    // A fresh capture for each path keeps the count at one error per refusal.
    engine::LogCapture log;
    EXPECT_FALSE(picture.SavePng(path)) << path;
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1) << path;
    EXPECT_TRUE(log.Entries()[0].message.starts_with("cannot write the PNG file " + path + ": "))
        << log.Entries()[0].message;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
