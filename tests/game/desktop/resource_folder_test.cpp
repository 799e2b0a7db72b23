// Where the program looks for its resources without --resources: the installed share folder
// beside its bin folder, and the build's resources only when it runs from its build tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "desktop/resource_folder.h"
#include "shared/temp_folder.h"

namespace {

TEST(ResourceFolder, AnInstalledProgramLooksOnlyInItsShareFolder) {
  const std::string prefix = florbintest::makeTempFolder("florbin-installed");
  std::filesystem::create_directories(prefix + "/games");
  EXPECT_EQ(desktop::resourceCandidatesFor(prefix + "/games"),
            std::vector<std::string>{prefix + "/games/../share/florbin"});
  EXPECT_TRUE(desktop::resourceCandidatesFor("").empty());
  std::filesystem::remove_all(prefix);
}

TEST(ResourceFolder, TheProgramInItsBuildTreeAlsoLooksInTheBuildsResources) {
  const std::string built = desktop::buildProgramFolder();
  ASSERT_FALSE(built.empty());
  const std::vector<std::string> found = desktop::resourceCandidatesFor(built);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[1], FLORBIN_TEST_RESOURCES);
  // The same folder reached through a link is the build tree too.
  const std::string linkRoot = florbintest::makeTempFolder("florbin-linked");
  std::filesystem::create_directory_symlink(built, linkRoot + "/program");
  EXPECT_EQ(desktop::resourceCandidatesFor(linkRoot + "/program").size(), 2u);
  std::filesystem::remove_all(linkRoot);
}

}  // namespace
