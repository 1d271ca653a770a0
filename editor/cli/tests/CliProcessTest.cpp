// The program as a build script runs it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "CliTestSupport.h"
#include "TemplateText.h"
#include "bridge/ImageProbe.h"

namespace tavrenol::cli {
namespace {

namespace fs = std::filesystem;
using test::ProgramRun;
using test::ReadFile;
using test::WriteFile;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class CliProcessTest : public ::testing::Test {
 protected:
  ProgramRun run(const std::vector<std::string>& args) { return test::RunProgram(args, dir_.path()); }
  tavrenol::test::TempDir dir_;
};

TEST_F(CliProcessTest, HelpAndVersion) {
  const ProgramRun help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* command : {"convert INPUT OUTPUT", "info IMAGE", "dump IMAGE", "check FILE",
                              "merge BASE LIST OUTPUT", "Exit status"})
    EXPECT_TRUE(Contains(help.out, command)) << help.out;
  for (const char* command : {"convert", "info", "dump", "check", "merge"}) {
    const ProgramRun h = run({command, "--help"});
    EXPECT_EQ(h.status, 0);
    EXPECT_TRUE(Contains(h.out, std::string("Usage: tavrenol-cli ") + command)) << h.out;
  }
  const ProgramRun version = run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.out.starts_with("tavrenol-cli (Tavrenol) ")) << version.out;
}

TEST_F(CliProcessTest, WrongCommandLinesExitWithTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const std::vector<Case> cases = {
      {{}, "no command given"},
      {{"frobnicate"}, "unknown command \"frobnicate\""},
      {{"info"}, "info takes one file, 0 given"},
      {{"convert", "a.xml"}, "convert takes two files, 1 given"},
      {{"info", "a.bin", "--template", "t.xml"}, "unknown option --template for info"},
      {{"dump", "a.bin", "--format", "xml"}, "unknown format \"xml\""},
      {{"dump", "a.bin", "--template"}, "option --template needs a value"},
      {{"merge", "a.bin", "b.xml"}, "merge takes three files, 2 given"},
      {{"convert", "a.xml", "b.bin", "--remove-missing"}, "unknown option --remove-missing for convert"},
      {{"info", "a.bin", "--human"}, "unknown option --human for info"},
      {{"convert", "a.xml", "out.xls"},
       "cannot write \"out.xls\": the editor writes .bin, .xlsx, .conf, .txt files only"},
      {{"merge", "a.bin", "b.xml", "OUT.CSV"}, "cannot write \"OUT.CSV\""},
  };
  for (const Case& c : cases) {
    const ProgramRun r = run(c.args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_TRUE(Contains(r.err, c.message)) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
}

// Stored raw: the program decompresses with the editor's own LZMA, which the
// conversion tests exercise on the images the editor writes.
TEST_F(CliProcessTest, InfoOnASoundImage) {
  const std::string image = dir_.path("sound.bin");
  ASSERT_EQ(test::WriteLibraryImage(image, false), 0);
  const ProgramRun r = run({"info", image});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.err.empty()) << r.err;
  for (const char* line : {"Storage name: TestStore\n", "Version tag: KV02\n", "Compress flag: 0\n",
                           "Image stamp: 520 (0x00000208)\n", "Item count: 2\n"})
    EXPECT_TRUE(Contains(r.out, line)) << r.out;
  EXPECT_TRUE(Contains(r.out, "\n0    Alpha ")) << r.out;
  EXPECT_TRUE(Contains(r.out, "\n1    Beta ")) << r.out;
}

TEST_F(CliProcessTest, InfoRefusesADamagedImage) {
  const std::string image = dir_.path("damaged.bin");
  ASSERT_EQ(test::WriteLibraryImage(image, false), 0);
  std::string bytes = ReadFile(image);
  bytes[bytes.size() - 100] ^= 0x40;  // inside the last block, "Beta"
  WriteFile(image, bytes);
  const ProgramRun r = run({"info", image});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(Contains(r.err, "item 1 \"Beta\": block CRC")) << r.err;
  EXPECT_TRUE(Contains(r.err, "the image is damaged")) << r.err;
  EXPECT_TRUE(Contains(r.out, "Item count: 2")) << r.out;  // the header is still shown
}

TEST_F(CliProcessTest, InfoRefusesWhatIsNoImage) {
  const ProgramRun missing = run({"info", dir_.path("missing.bin")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(
      Contains(missing.err, "cannot open \"" + dir_.path("missing.bin") + "\": No such file or directory"))
      << missing.err;
  const ProgramRun text = run({"info", dir_.file("notes.bin", std::string(4000, 'n'))});
  EXPECT_EQ(text.status, 1);
  EXPECT_TRUE(Contains(text.err, "not a database image")) << text.err;
}

// The conversions run on real satellite lists, through the editor's own
// importers, Open and Save As.
class CliConversionTest : public CliProcessTest {
 protected:
  void SetUp() override {
    const char* shared = std::getenv("TAVRENOL_SHARED_DATA");
    if (!shared || !*shared || !fs::is_directory(shared)) GTEST_SKIP() << "TAVRENOL_SHARED_DATA not set";
    lists_ = fs::path(shared) / "satellite-lists";
    // Where a settings file would go if the program wrote one to the
    // person's folder.
    home_ = dir_.path("home");
    fs::create_directories(home_);
  }
  std::string list(const char* name) const { return (lists_ / name).string(); }
  ProgramRun run(const std::vector<std::string>& args) { return run(args, {}); }
  // With a TMPDIR of the test's own, so that anything left there shows.
  ProgramRun run(const std::vector<std::string>& args, test::ChildSetup setup) {
    setup.env.insert(setup.env.end(),
                     {"HOME=" + home_, "XDG_CONFIG_HOME=" + home_ + "/.config", "TMPDIR=" + tmp_.path()});
    return test::RunProgram(args, dir_.path(), setup);
  }
  // Converts input to output and checks the summary lines: every table
  // imported is saved whole.
  void convertToImage(const std::string& input, const std::string& output) {
    const ProgramRun r = run({"convert", input, output});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::size_t lineEnd = r.out.find('\n');
    ASSERT_NE(lineEnd, std::string::npos) << r.out;
    const std::string imported = r.out.substr(0, lineEnd);
    const std::string saved = r.out.substr(lineEnd + 1);
    ASSERT_TRUE(imported.starts_with("Imported Tables: ")) << r.out;
    ASSERT_TRUE(saved.starts_with("Saved Tables: ")) << r.out;
    EXPECT_TRUE(saved.ends_with("\n")) << r.out;
    // "Satellite = 224, SatTransponder = 4054": each count imported is saved.
    std::string counts = imported.substr(std::string("Imported Tables: ").size());
    for (std::size_t at = 0; at < counts.size();) {
      const std::size_t comma = counts.find(", ", at);
      const std::string pair = counts.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
      EXPECT_TRUE(Contains(saved, " " + pair + ",") || Contains(saved, " " + pair + "\n")) << pair << "\n"
                                                                                           << r.out;
      at = comma == std::string::npos ? counts.size() : comma + 2;
    }
  }
  ProgramRun dump(const std::string& image, const char* format = "csv") {
    return run({"dump", image, "--format", format});
  }

  // The names in the test's folder, sorted.
  std::vector<std::string> filesHere() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_.path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path lists_;
  std::string home_;
  tavrenol::test::TempDir tmp_;
};

TEST_F(CliConversionTest, XmlAndIniListsToImages) {
  struct Case {
    const char* list;
    const char* image;
    const char* record;  // a line the dump holds
  };
  const std::vector<Case> cases = {
      {"oe-alliance-2013_satellites.xml", "xml.bin", "SatTransponder,1,Satellite#1,"},
      {"channelscan-0192.ini", "ini.bin", "SatTransponder,133,Satellite#1,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    const std::string image = dir_.path(c.image);
    convertToImage(list(c.list), image);
    const ProgramRun info = run({"info", image});
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_TRUE(Contains(info.out, "Storage name: M520ChannelDB\n")) << info.out;
    EXPECT_TRUE(Contains(info.out, "Compress flag: 1\n")) << info.out;
    const ProgramRun csv = dump(image);
    EXPECT_EQ(csv.status, 0) << csv.err;
    EXPECT_TRUE(csv.out.starts_with("table,record,parent,Satellite Name,")) << csv.out.substr(0, 200);
    EXPECT_TRUE(Contains(csv.out, std::string("\n") + c.record)) << csv.out.substr(0, 2000);
    // The library's own traces stay off standard output, and off standard
    // error too unless asked for; asked for, they name every file read.
    EXPECT_FALSE(Contains(csv.out, "++++")) << csv.out.substr(0, 200);
    EXPECT_FALSE(Contains(csv.err, "++++")) << csv.err;
    const ProgramRun verbose = run({"dump", image, "--format", "csv", "--verbose"});
    EXPECT_EQ(verbose.status, 0) << verbose.err;
    EXPECT_EQ(verbose.out, csv.out);
    EXPECT_TRUE(Contains(verbose.err, "++++++++++++ [SVR_DB_IO_RWFile] line = 202,pcFilePath = " + image +
                                          ", u32ReadLen = 3644, u32DataLen = 3644\n"))
        << verbose.err;
    const ProgramRun json = dump(image, "json");
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_TRUE(json.out.starts_with("{\n  \"tables\": [")) << json.out.substr(0, 200);
  }
  // Nothing but the named outputs was written: no staging left behind, no
  // settings file beside the program or in the person's folder.
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir_.path())) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"home", "ini.bin", "xml.bin"}));
  EXPECT_TRUE(fs::is_empty(home_));
  EXPECT_TRUE(fs::is_empty(tmp_.path()));
  EXPECT_FALSE(fs::exists(fs::path(TAVRENOL_CLI).parent_path() / "DaduVidedi.ini"));
}

TEST_F(CliConversionTest, ImageToWorkbookAndBackKeepsTheRecords) {
  const std::string image = dir_.path("first.bin"), workbook = dir_.path("middle.xlsx"),
                    again = dir_.path("again.bin");
  convertToImage(list("channelscan-0130.ini"), image);
  const ProgramRun toWorkbook = run({"convert", image, workbook});
  ASSERT_EQ(toWorkbook.status, 0) << toWorkbook.err;
  EXPECT_TRUE(toWorkbook.out.starts_with("Imported Tables: ")) << toWorkbook.out;
  ASSERT_TRUE(fs::is_regular_file(workbook));
  convertToImage(workbook, again);
  for (const char* format : {"csv", "json"}) {
    const ProgramRun a = dump(image, format), b = dump(again, format);
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, b.out) << format;
    EXPECT_TRUE(Contains(a.out, "SatTransponder")) << format;
  }
}

// --human prints what a person reads; without it the stored texts stay.
TEST_F(CliConversionTest, DumpHumanShowsReadableTexts) {
  const std::string list = dir_.file(
      "list.xml",
      "<satellites><sat name=\"Astra\" flags=\"0\" position=\"192\">"
      "<transponder frequency=\"12603500\" symbol_rate=\"22000000\" polarization=\"0\" fec_inner=\"3\" "
      "system=\"1\" modulation=\"2\"/></sat>"
      "<sat name=\"Galaxy\" flags=\"0\" position=\"3330\"/></satellites>");
  const std::string image = dir_.path("human.bin");
  convertToImage(list, image);
  const ProgramRun human = run({"dump", image, "--human"});
  ASSERT_EQ(human.status, 0) << human.err;
  EXPECT_TRUE(Contains(human.out, "\nSatTransponder,1,Satellite#1,12603.5,22000,Horizontal,3/4,DVB-S2,8PSK,"))
      << human.out;
  EXPECT_TRUE(Contains(human.out, ",Astra,19.2E")) << human.out;
  EXPECT_TRUE(Contains(human.out, ",Galaxy,27.0W")) << human.out;
  const ProgramRun stored = dump(image);
  ASSERT_EQ(stored.status, 0) << stored.err;
  EXPECT_TRUE(Contains(stored.out, "\nSatTransponder,1,Satellite#1,12603500,22000000,")) << stored.out;
  EXPECT_FALSE(Contains(stored.out, "19.2E")) << stored.out;
  const ProgramRun json = run({"dump", image, "--format", "json", "--human"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_TRUE(Contains(json.out, "\"texts\": [\"12603.5\", \"22000\", \"Horizontal\", \"3/4\"")) << json.out;
}

TEST_F(CliConversionTest, DamagedConvertedImageIsRefused) {
  const std::string image = dir_.path("box.bin");
  convertToImage(list("channelscan-0192.ini"), image);
  std::string bytes = ReadFile(image);
  bytes[bytes.size() - 8] ^= 0x10;  // inside the last block
  WriteFile(image, bytes);
  const ProgramRun info = run({"info", image});
  EXPECT_EQ(info.status, 1);
  EXPECT_TRUE(Contains(info.err, ": block CRC")) << info.err;
  // The editor's own Open refuses it too, with its own message.
  const ProgramRun d = dump(image);
  EXPECT_EQ(d.status, 1);
  EXPECT_TRUE(d.out.empty()) << d.out.substr(0, 200);
  EXPECT_TRUE(Contains(d.err, "table \"")) << d.err;

  // A compressed payload changed under a CRC made to fit: only unpacking it
  // shows the damage.
  bytes = ReadFile(dir_.path("box.bin"));
  bytes[bytes.size() - 8] ^= 0x10;  // undo the first damage
  const std::size_t item1 = 56 + 56;
  const auto u32 = [&](std::size_t at) {
    return std::uint32_t(std::uint8_t(bytes[at])) | std::uint32_t(std::uint8_t(bytes[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(bytes[at + 2])) << 16 |
           std::uint32_t(std::uint8_t(bytes[at + 3])) << 24;
  };
  const std::uint32_t offset = u32(item1 + 36), stored = u32(item1 + 40);
  bytes[offset + 1] ^= 0x5a;  // the range coder's first code bytes: all that follows changes
  const std::uint32_t crc =
      ImageCrc(reinterpret_cast<const std::uint8_t*>(bytes.data()) + offset, stored - 4);
  for (int i = 0; i < 4; ++i) bytes[offset + stored - 4 + std::uint32_t(i)] = char(crc >> (8 * i));
  WriteFile(image, bytes);
  const ProgramRun unpacked = run({"info", image});
  EXPECT_EQ(unpacked.status, 1);
  EXPECT_TRUE(Contains(unpacked.err, "item 1 \"SatTransponder\": the block does not decompress") ||
              Contains(unpacked.err, "item 1 \"SatTransponder\": the decompressed block"))
      << unpacked.err;
}

// Every failure: a non-zero status, a message, and OUTPUT as it was.
TEST_F(CliConversionTest, FailuresLeaveTheOutputAlone) {
  const std::string list0192 = list("channelscan-0192.ini");
  const std::string existing = dir_.file("existing.bin", "keep me");
  fs::create_directories(dir_.path("folder.bin"));
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"missing input", {"convert", dir_.path("missing.xml"), existing}, "no such file"},
      {"unknown extension",
       {"convert", dir_.file("list.txt", "10714,H,22000,23\n"), existing},
       "nothing was opened"},
      {"folder that does not exist", {"convert", list0192, dir_.path("nowhere/out.bin")}, "does not exist"},
      {"folder that is a file", {"convert", list0192, existing + "/out.bin"}, "\" is not a folder"},
      {"output that is a folder", {"convert", list0192, dir_.path("folder.bin")}, "it is a folder"},
      {"template that is missing",
       {"convert", list0192, existing, "--template", dir_.path("none.xml")},
       "Failed to open the data config file!\ntavrenol-cli: No such file or directory\n"},
      {"image that is no image",
       {"convert", dir_.file("text.bin", std::string(5000, 't')), existing},
       "Failed to create the DB \"M520ChannelDB\"!\n"
       "tavrenol-cli: the file does not begin with \"DAOL\": it is not a database image\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramRun r = run(c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(Contains(r.err, c.message)) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_EQ(ReadFile(existing), "keep me");
  }
  EXPECT_FALSE(fs::exists(dir_.path("nowhere")));
  EXPECT_TRUE(fs::is_empty(dir_.path("folder.bin")));
}

TEST_F(CliConversionTest, CheckAndMerge) {
  // An image made from an older INI list of 19.2E, checked, then a newer
  // satellites.xml merged into it, twice.
  const std::string base = dir_.path("base.bin");
  convertToImage(list("channelscan-0192.ini"), base);
  const ProgramRun clean = run({"check", base});
  EXPECT_EQ(clean.status, 0) << clean.err;
  EXPECT_EQ(clean.out, "");

  const std::string merged = dir_.path("merged.bin");
  const ProgramRun merge =
      run({"merge", base, list("oe-alliance-2013_satellites.xml"), merged, "--remove-missing"});
  ASSERT_EQ(merge.status, 0) << merge.err;
  EXPECT_TRUE(merge.out.starts_with("Satellites: 223 added, 1 changed; transponders: ")) << merge.out;
  EXPECT_TRUE(Contains(merge.out, "\nSaved Tables: Satellite = 224, SatTransponder = ")) << merge.out;
  const ProgramRun again = run({"merge", merged, list("oe-alliance-2013_satellites.xml"), merged});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_TRUE(
      again.out.starts_with("Satellites: 0 added, 0 changed; transponders: 0 added, 0 changed, 0 "
                            "removed; skipped: 0\nSaved Tables: Satellite = 224,"))
      << again.out;

  // A list that imports but would not save cleanly: check names the problem
  // and fails; convert warns and saves anyway.
  const std::string twice = dir_.file("twice.xml",
                                      "<satellites><sat name=\"Astra\" flags=\"0\" position=\"192\"/>"
                                      "<sat name=\"ASTRA\" flags=\"0\" position=\"235\"/></satellites>");
  const ProgramRun problems = run({"check", twice});
  EXPECT_EQ(problems.status, 1);
  EXPECT_EQ(problems.out, "Satellite \"ASTRA\", Satellite Name: repeats the record \"Astra\"\n");
  const ProgramRun warned = run({"convert", twice, dir_.path("twice.bin")});
  EXPECT_EQ(warned.status, 0) << warned.err;
  EXPECT_TRUE(Contains(warned.err, "tavrenol-cli: warning: Satellite \"ASTRA\"")) << warned.err;

  // A list that cannot be merged leaves the output alone.
  const std::string existing = dir_.file("existing.bin", "keep me");
  const ProgramRun refused = run({"merge", base, dir_.file("bad.xml", "<Satellites/>"), existing});
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(Contains(refused.err, "cannot merge")) << refused.err;
  EXPECT_TRUE(Contains(refused.err, "Invalid the XML file!")) << refused.err;
  EXPECT_EQ(ReadFile(existing), "keep me");
}

TEST_F(CliConversionTest, UnwritableOutputFolder) {
  // A folder without write permission; root writes into any such folder, so
  // it gets one that no one can write into.
  const bool root = ::geteuid() == 0;
  const std::string locked = root ? std::string("/proc") : dir_.path("locked");
  if (!root) {
    fs::create_directories(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  }
  const std::string output = locked + "/tavrenol-cli-out.bin";
  const ProgramRun r = run({"convert", list("channelscan-0192.ini"), output});
  if (!root) fs::permissions(locked, fs::perms::owner_all);
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(Contains(r.err, "cannot write into the folder \"" + locked + "\"")) << r.err;
  EXPECT_TRUE(r.out.empty()) << r.out;
  EXPECT_FALSE(fs::exists(output));
}

// A reader that goes away and a file-size limit: the write fails, the program
// says so and ends with status 1, OUTPUT is as it was and nothing is left
// beside it or in TMPDIR.
TEST_F(CliConversionTest, FailedWritesLeaveNothingBehind) {
  const std::string image = dir_.path("image.bin");
  convertToImage(list("channelscan-0192.ini"), image);
  const std::string existingImage = dir_.file("existing.bin", "keep me");
  const std::string existingWorkbook = dir_.file("existing.xlsx", "keep me");
  const std::vector<std::string> before = filesHere();
  struct Case {
    const char* what;
    std::vector<std::string> args;
    test::ChildSetup setup;
    const char* message;
  };
  test::ChildSetup closed, limited;
  closed.closedOutput = true;
  limited.fileSizeLimit = 4096;  // the image of this list is ten times larger
  const std::vector<Case> cases = {
      {"dump into a closed pipe", {"dump", image}, closed, "cannot write to standard output: Broken pipe"},
      {"info into a closed pipe", {"info", image}, closed, "cannot write to standard output: Broken pipe"},
      {"image over the size limit",
       {"convert", list("oe-alliance-2013_satellites.xml"), existingImage},
       limited,
       "nothing was written to"},
      {"workbook over the size limit", {"convert", image, existingWorkbook}, limited, "File too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramRun r = run(c.args, c.setup);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_TRUE(Contains(r.err, c.message)) << r.err;
    EXPECT_EQ(ReadFile(existingImage), "keep me");
    EXPECT_EQ(ReadFile(existingWorkbook), "keep me");
    EXPECT_EQ(filesHere(), before);
    EXPECT_TRUE(fs::is_empty(tmp_.path()));
  }
}

// A killed save leaves its temporary file (and the zip library's beside
// it); the next save there removes them, but never those of a running
// writer, which holds its temporary file locked.
TEST_F(CliConversionTest, StaleTemporariesAreRemovedHeldOnesKept) {
  const std::string stale = dir_.file(".out.a1B2c3.bin", "killed"),
                    staleZip = dir_.file(".out.a1B2c3.bin.kkrnvq", "killed"),
                    held = dir_.file(".out.d4E5f6.bin", "being written"),
                    heldZip = dir_.file(".out.d4E5f6.bin.zzrnvq", "being written"),
                    otherTarget = dir_.file(".other.g7H8i9.bin", "another file's");
  const int lock = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
  convertToImage(list("channelscan-0192.ini"), dir_.path("out.bin"));
  ::close(lock);
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_FALSE(fs::exists(staleZip));
  EXPECT_EQ(ReadFile(held), "being written");
  EXPECT_EQ(ReadFile(heldZip), "being written");
  EXPECT_EQ(ReadFile(otherTarget), "another file's");
}

// A pipe or a device is neither read nor replaced: refused at once, not
// waited on.
TEST_F(CliConversionTest, SpecialFilesAreRefused) {
  const std::string fifo = dir_.path("fifo.xlsx");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string image = dir_.path("image.bin");
  convertToImage(list("channelscan-0192.ini"), image);
  const std::string list0192 = list("channelscan-0192.ini");
  struct Case {
    std::vector<std::string> args;
    std::string message;
    int status = 1;
  };
  const std::vector<Case> cases = {
      {{"convert", list0192, fifo}, "cannot write \"" + fifo + "\": it is not a regular file"},
      // Without an ending it names no kind to write: a wrong command line.
      {{"convert", list0192, "/dev/null"}, "cannot write \"/dev/null\": the editor writes", 2},
      {{"info", fifo}, "cannot open \"" + fifo + "\": it is not a regular file"},
      {{"convert", fifo, dir_.path("out.bin")}, "cannot open \"" + fifo + "\": it is not a regular file"},
      {{"dump", "/dev/zero"}, "cannot open \"/dev/zero\": it is not a regular file"},
      {{"merge", image, fifo, dir_.path("out.bin")},
       "cannot merge \"" + fifo + "\": it is not a regular file"},
      {{"check", image, "--template", fifo},
       "cannot use the template \"" + fifo + "\": it is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const ProgramRun r = run(c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_TRUE(Contains(r.err, c.message)) << r.err;
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_FALSE(fs::exists(dir_.path("out.bin")));
}

// An OUTPUT replaced keeps its owner, group and permissions (root only can
// give a file away).
TEST_F(CliConversionTest, ReplacedOutputKeepsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another owner";
  const std::string image = dir_.path("image.bin");
  convertToImage(list("channelscan-0192.ini"), image);
  for (const char* name : {"theirs.bin", "theirs.xlsx"}) {
    SCOPED_TRACE(name);
    const std::string output = dir_.file(name, "old");
    ASSERT_EQ(::chown(output.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(output.c_str(), 0640), 0);
    const ProgramRun r = run({"convert", image, output});
    ASSERT_EQ(r.status, 0) << r.err;
    struct stat st {};
    ASSERT_EQ(::stat(output.c_str(), &st), 0);
    EXPECT_NE(ReadFile(output), "old");
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
  }
}

// An OUTPUT that is another user's link in a sticky folder everyone may
// write (/tmp) is not written through: that user would choose which of the
// person's files gets replaced. The person's own link there is followed.
TEST_F(CliConversionTest, AnotherUsersLinkInASharedFolderIsNotWrittenThrough) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another owner";
  const std::string shared = dir_.path("shared");
  fs::create_directories(shared);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  for (const char* name : {"plan.bin", "plan.xlsx"}) {
    for (const uid_t owner : {uid_t(65534), ::geteuid()}) {
      SCOPED_TRACE(std::string(name) +
                   (owner == ::geteuid() ? " the person's link" : " another user's link"));
      const std::string plan = dir_.file(name, "the person's plan");
      const std::string link = shared + "/" + name;
      fs::remove(link);
      fs::create_symlink(plan, link);
      ASSERT_EQ(::lchown(link.c_str(), owner, owner), 0);
      const ProgramRun r = run({"convert", list("channelscan-0192.ini"), link});
      if (owner == ::geteuid()) {
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(ReadFile(plan), "the person's plan");
      } else {
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(
            Contains(r.err, "cannot write \"" + link + "\": it is another user's link in a shared folder"))
            << r.err;
        EXPECT_EQ(ReadFile(plan), "the person's plan");
      }
      EXPECT_TRUE(fs::is_symlink(link));
    }
  }
}

}  // namespace
}  // namespace tavrenol::cli
