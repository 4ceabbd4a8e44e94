/*
 * Runs the packing tool on temporary folders and checks its archives, messages and exit codes, as
 * well as what is left on disk. The `Packing` fixture packs `root` into `out`; several tests put
 * an old archive there first and expect it untouched after a failure.
 */
#include "archive_builder/archive_tool.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <random>
#include <sstream>

#include "archive_builder/archive.h"
#include "archive_builder/directory_listing.h"
#include "archive_builder/files.h"
#include "archive_builder/zip_writer.h"
#include "tests/support/matchers.h"
#include "tests/support/tree.h"

namespace contentkit {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// The generator starts from its default seed, so each run gets the same bytes, which hardly
// compress.
std::string noise(std::size_t size) {
  std::minstd_rand random;
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() >> 8);
  return bytes;
}

bool has_unnamed_files([[maybe_unused]] const fs::path& folder) {
#ifdef O_TMPFILE
  // Support depends on the file system, so one is opened for real. Such a file can be given a name
  // later through `/proc/self/fd`, so that must exist too.
  const int descriptor = ::open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
  return descriptor >= 0 && ::close(descriptor) == 0 && fs::exists("/proc/self/fd");
#else
  return false;
#endif
}

class Packing : public testing::Test {
 protected:
  Outcome pack(const std::string& name = "game.arc") const {
    return run_tool(root.path(), {"pack", "BuildArchiveSE", name, "--out", out.path()});
  }

  // Needs `game.arc` to hold "old" beforehand. The full list of files is compared, so a temporary
  // file left behind fails as well.
  void expect_failure_to_spare_the_old_archive(const std::string& message) const {
    const Outcome outcome = pack();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.err, HasSubstr(message));
    EXPECT_THAT(out.files(), ElementsAre("game.arc"));
    EXPECT_EQ(read_file(out / "game.arc"), "old");
  }

  const Tree root;
  const Tree out;
};

TEST_F(Packing, KeepsFilesOfEverySizeIntact) {
  root.write("empty", "");
  root.write("noise", noise(100'000));
  // 33 MiB of one letter must shrink to pass the limit below; the noise alone takes up about
  // 100,000 of the 200,000 bytes allowed.
  root.write("streamed", std::string(std::size_t{33} << 20, 'x') + noise(1000));
  ASSERT_EQ(pack().status, 0);
  EXPECT_LT(fs::file_size(out / "game.arc"), 200'000U);

  const Tree unpacked;
  unzip(out / "game.arc", unpacked);
  // Comparing inside `EXPECT_TRUE` makes a failure print the name and not megabytes of content.
  for (const std::string& name : root.files())
    EXPECT_TRUE(read_file(unpacked / name) == read_file(root / name)) << name;
}

TEST_F(Packing, GivesTheSameBytesWhateverTheTimesAndModes) {
  root.write("a/é.lua", "text");
  pack("first.arc");
  fs::last_write_time(root / "a/é.lua", fs::file_time_type::clock::now() - std::chrono::hours(5000));
  fs::permissions(root / "a/é.lua", fs::perms::owner_all);
  pack("second.arc");

  const std::string bytes = read_file(out / "first.arc");
  EXPECT_EQ(bytes, read_file(out / "second.arc"));
  // Bytes 6 and 7 of a local header hold its flags, low byte first, so bit 11 is 0x08 of byte 7.
  EXPECT_EQ(bytes[7] & 0x08, 0x08) << "the flag for UTF-8 names";
  // The time is 0 and the date, low byte first, is 0x0021: year 0 from 1980, month 1 times 32,
  // plus day 1. The length is given because the text holds zero bytes.
  EXPECT_EQ(bytes.substr(10, 4), std::string("\0\0\x21\0", 4)) << "midnight on 1 January 1980, not the time of packing";
}

TEST_F(Packing, StopsAtAFileThatCannotBePacked) {
  const Tree elsewhere;
  elsewhere.write("secret", "");
  out.write("game.arc", "old");
  const std::string irregular = "z: a link, pipe or device cannot be packed";
  const std::vector<std::pair<std::function<void()>, std::string>> cases{
      {[&] { fs::create_symlink(elsewhere / "secret", root / "a/z"); }, irregular},
      {[&] { fs::create_directory_symlink(elsewhere.path(), root / "a/z"); }, irregular},
      {[&] { ::mkfifo((root / "a/z").c_str(), 0600); }, irregular},
      {[&] { root.write("a/\xe9t\xe9", ""); }, "the name is not UTF-8"},
      {[&] { root.write("a/\xc0\xaf", ""); }, "the name is not UTF-8"},
      {[&] { fs::resize_file(root / "a/first", max_zip_bytes + 1); }, "first: a file must stay below 4 GiB"},
  };
  for (const auto& [spoil, message] : cases) {
    fs::remove_all(root / "a");
    root.write("a/first", "");
    spoil();
    expect_failure_to_spare_the_old_archive(message);
  }
}

TEST_F(Packing, ReportsAFullDisk) {
  out.write("game.arc", "old");
  // By default the signal ends the process; ignored, it lets the write fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  // The limit strikes in the middle of a file, and then in the directory that closes the archive.
  for (const std::size_t size : {100'000U, 950U}) {
    // The noise is written before the limit falls, which would strike here too. With 950 bytes, a
    // 30-byte header and a 5-byte name bring the entry to about 985, below 1000, and the directory
    // then passes it.
    root.write("noise", noise(size));
    const rlimit small{.rlim_cur = 1000, .rlim_max = before.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &small);
    expect_failure_to_spare_the_old_archive("game.arc: cannot write: File too large");
    ::setrlimit(RLIMIT_FSIZE, &before);
  }
}

TEST_F(Packing, LeavesNothingBehindWhenKilled) {
  if (!has_unnamed_files(out.path())) GTEST_SKIP() << "this system cannot make unnamed files in " << out.path();
  out.write("game.arc", "old");
  root.write("noise", noise(100'000));
  // A limit on the size of files times the kill: it comes when half of the archive is written.
  const auto pack_until_killed = [&] {
    // SIGKILL cannot be caught, so no clean-up code gets to run.
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    const rlimit half{.rlim_cur = 50'000, .rlim_max = 50'000};
    ::setrlimit(RLIMIT_FSIZE, &half);
    pack();
  };
  // The statement runs in a child process, so neither the limit nor the kill reaches the other
  // tests.
  EXPECT_EXIT(pack_until_killed(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_THAT(out.files(), ElementsAre("game.arc"));
  EXPECT_EQ(read_file(out / "game.arc"), "old");
}

TEST_F(Packing, SparesTheFilesOfOtherBuildsAndGivesTheUsualPermissions) {
  out.write(".contentkit-0.tmp", "of another build");
  // This file is open while the tool packs into the same folder and is committed only afterwards,
  // so each has to leave the other's file alone.
  PendingFile slower(out / "slower.arc");
  std::fputs("slower", slower.stream());
  ASSERT_EQ(pack().status, 0);
  slower.commit();

  EXPECT_THAT(out.files(), ElementsAre(".contentkit-0.tmp", "game.arc", "slower.arc"));
  EXPECT_EQ(read_file(out / ".contentkit-0.tmp"), "of another build");
  EXPECT_EQ(read_file(out / "slower.arc"), "slower");
  // The comparison is with a file created in the ordinary way, so no fixed mode is assumed.
  EXPECT_EQ(fs::status(out / "game.arc").permissions(), fs::status(out / ".contentkit-0.tmp").permissions());
}

TEST_F(Packing, ReportsWhatVanishesAndWhatDoesNotFit) {
  EXPECT_THAT([&] { search_dir(root.path(), "gone/*.*"); }, FailsWith("gone/: cannot list: No such file"));

  root.write("file", "");
  Archive archive(root.path());
  archive.add_file("file");
  fs::remove(root / "file");
  EXPECT_THAT([&] { archive.save(out / "game.arc"); }, FailsWith("file: cannot read: No such file"));

  // `file` is gone from the disk by now, so the message shows that the count is checked before any
  // file is read.
  const std::vector<std::string> too_many(max_zip_entries + 1, "file");
  EXPECT_THAT([&] { write_zip(out / "game.arc", root.path(), too_many); }, FailsWith("at most 65535 files"));
  EXPECT_THAT(out.files(), testing::IsEmpty());
}

TEST_F(Packing, NeverSavesOneArchiveOverAnotherOfTheSameBuild) {
  root.write("english/a", "");
  EXPECT_THAT(pack("english.arc").err, HasSubstr("english.arc: two archives of this build have the same name"));
}

TEST(PackCommand, RefusesBadCallsBeforeWritingAnything) {
  const Tree tree;
  tree.write("root/file", "");
  fs::create_directory(tree / "out");
  fs::create_directory_symlink("../root", tree / "out/link");
  struct Case {
    std::vector<std::string> call;
    std::string out;
    int status;
    std::string root = "root";
  };
  for (Case each : std::vector<Case>{
           {{"BuildArchive", tree / "out/a.arc"}, "out", 1},
           {{"BuildArchive", "sub/../../a.arc"}, "new", 1},
           {{"BuildArchive", "link/a.arc"}, "out", 1},
           {{"BuildArchive", "root/a.arc"}, ".", 1},
           {{"BuildArchive", "sub/"}, "new", 1},
           {{"BuildArchive", "a.arc"}, "root", 1},
           {{"BuildArchive", "a.arc"}, "new/../out/link/dist", 1},
           {{"BuildArchive", "a.arc"}, "new", 1, "absent"},
           {{"AddDirectory", "a.arc"}, "new", 2},
           {{"BuildArchive"}, "new", 2},
           {{"BuildLocalization", "a.arc"}, "new", 2},
       }) {
    SCOPED_TRACE(each.call.back() + " into " + each.out);
    each.call.insert(each.call.begin(), {"pack", "--out", tree / each.out});
    const Outcome outcome = run_tool(tree / each.root, each.call);
    EXPECT_EQ(outcome.status, each.status);
    EXPECT_EQ(outcome.out, "");
    EXPECT_THAT(tree.files(), ElementsAre("root/file"));
    // Folders do not show in `files`, as `out` is missing from the list above, so `new` is looked
    // for separately.
    EXPECT_FALSE(fs::exists(tree / "new"));
  }
}

TEST_F(Packing, RunsNothingOfTheTreeAndKeepsTheScriptFromTheSystem) {
  root.write("scripts/build_archive_dds.lua", "print('from the tree')");
  EXPECT_EQ(pack().out, "Adding scripts/build_archive_dds.lua\n");

  std::ostringstream log;
  // `or` yields the first name that exists, so a single one within reach would print `open`.
  const ArchiveTool tool(
      root.path(), out.path(), log,
      "print((os or io or require or load or dofile or loadfile or pcall or string.dump) and 'open' or 'shut')");
  EXPECT_EQ(log.str(), "shut\n");
}

}  // namespace
}  // namespace contentkit
