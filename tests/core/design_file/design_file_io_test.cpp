// Design files on disk: saved atomically in place of an old file, with its mode; a save that
// cannot be made leaves the old file as it was; reading is bounded.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "core/design_file/design_file_io.h"
#include "random_documents.h"

namespace planetary::design_file {
namespace {

namespace fs = std::filesystem;

struct Folder {
  Folder() {
    path =
        fs::temp_directory_path() / ("planetary-io-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() { fs::remove_all(path); }
  std::string File(const std::string& name) const { return (path / name).string(); }
  std::size_t Entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(path), {}));
  }
  fs::path path;
};

std::string Contents(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DesignFileIo, SavesOpensAndReplacesKeepingTheMode) {
  Folder folder;
  const std::string file = folder.File("stage 1.planetary");
  DesignDocument d = RandomDocuments(1).Next();
  d.main.p1 = 80;
  ASSERT_EQ(SaveDesign(file, d), std::nullopt);
  EXPECT_EQ(Contents(file), WriteDesign(d));
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  d.main.p1 = 90;
  ASSERT_EQ(SaveDesign(file, d), std::nullopt);
  const std::variant<DesignDocument, std::string> opened = OpenDesign(file);
  ASSERT_TRUE(std::holds_alternative<DesignDocument>(opened));
  EXPECT_EQ(std::get<DesignDocument>(opened).main.p1, 90);
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(folder.Entries(), 1u);  // no temporary file left beside it
  EXPECT_EQ(DesignName(file), "stage 1");
  EXPECT_EQ(DesignName("/a/b/notes.json"), "notes.json");
}

TEST(DesignFileIo, ASaveThatCannotBeMadeLeavesTheOldFile) {
  Folder folder;
  const std::string file = folder.File("a.planetary");
  DesignDocument d = RandomDocuments(2).Next();
  ASSERT_EQ(SaveDesign(file, d), std::nullopt);
  const std::string before = Contents(file);
  // A value the file cannot hold: refused before anything is written.
  d.main.p1 = std::nan("");
  const std::optional<std::string> refused = SaveDesign(file, d);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->rfind("The design cannot be saved as it is: ", 0), 0u) << *refused;
  EXPECT_EQ(Contents(file), before);
  // A folder that is not there.
  const std::optional<std::string> nowhere =
      SaveDesign(folder.File("missing/a.planetary"), RandomDocuments(3).Next());
  ASSERT_TRUE(nowhere);
  EXPECT_NE(nowhere->find("Cannot write into the folder of "), std::string::npos) << *nowhere;
  EXPECT_EQ(folder.Entries(), 1u);
}

TEST(DesignFileIo, ReadingIsBounded) {
  Folder folder;
  const std::string big = folder.File("big.planetary");
  std::ofstream(big) << std::string(kMostFileBytes + 1, ' ');
  const std::variant<DesignDocument, std::string> opened = OpenDesign(big);
  ASSERT_TRUE(std::holds_alternative<std::string>(opened));
  EXPECT_NE(std::get<std::string>(opened).find("is larger than a design can be"),
            std::string::npos);
  const std::variant<DesignDocument, std::string> none = OpenDesign(folder.File("none"));
  ASSERT_TRUE(std::holds_alternative<std::string>(none));
  EXPECT_NE(std::get<std::string>(none).find("Cannot open "), std::string::npos);
}

}  // namespace
}  // namespace planetary::design_file
