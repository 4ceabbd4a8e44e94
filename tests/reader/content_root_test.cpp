/*
 * Checks which paths a content root opens, on temporary trees that hold files both inside and
 * outside the root.
 */
#include "reader/content_root.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "tests/support/matchers.h"
#include "tests/support/tree.h"

namespace contentkit {
namespace {

TEST(ContentRoot, RefusesMalformedPathsEvenWhereTheFileExists) {
  const Tree tree;
  // These files exist so that a refusal must come from the form of the path: ../secret, top, a/B
  // and a/b/c would each lead to a real file.
  for (const char* name : {"secret.lua", "root/top.lua", "root/a/b.lua", "root/a/B.lua", "root/a/b/c.lua"})
    tree.write(name, "");
  const ContentRoot root(tree / "root");

  EXPECT_NO_THROW(root.read("a/b"));
  for (const std::string& path :
       std::vector<std::string>{"../secret", tree / "secret", "top", "a/B", "a/b/c", "a//b", "a/b.lua", "a/", ""}) {
    EXPECT_THAT([&] { root.read(path); }, FailsWith("expected a content path")) << path;
  }
  EXPECT_THAT([&] { root.find_asset("a/b./../../../secret.lua"); }, FailsWith("expected an asset path"));
}

TEST(ContentRoot, OpensOnlyRegularFilesInsideIt) {
  const Tree tree;
  tree.write("secret.lua", "");
  tree.write("root/a/real.lua", "");
  std::filesystem::create_symlink("real.lua", tree / "root/a/inside.lua");
  std::filesystem::create_symlink("../../secret.lua", tree / "root/a/outside.lua");
  // Opening a pipe for reading normally waits for a writer, so the root has to find out what it is
  // without hanging here.
  ASSERT_EQ(::mkfifo((tree / "root/a/pipe.lua").c_str(), 0600), 0);
  const ContentRoot root(tree / "root");

  EXPECT_NO_THROW(root.read("a/inside"));
  EXPECT_THAT([&] { root.read("a/outside"); }, FailsWith("leads out of the content root"));
  EXPECT_THAT([&] { root.read("a/pipe"); }, FailsWith("not a regular file"));
  EXPECT_THAT([&] { root.read("a/absent"); }, FailsWith("a/absent.lua: no such content file"));
}

}  // namespace
}  // namespace contentkit
