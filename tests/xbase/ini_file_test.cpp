// Reading and writing the settings file with its enciphered values.
#include "xbase/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/fixtures.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "xbase/cipher.h"

namespace xbase {
namespace {

namespace fs = std::filesystem;

const std::string kFixture = "ini/Palunda.ini";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Deciphered(const IniFile& ini, std::string_view key) {
  const std::optional<std::string> stored = ini.Get("SourceData", key);
  if (!stored) return "<missing>";
  std::string plain;
  if (!DecipherSetting(*stored, &plain).ok()) return "<corrupt>";
  return plain;
}

// The connection settings as the settings screen writes them.
IniFile ConnectionSettings() {
  IniFile ini;
  EXPECT_TRUE(ini.Set(IniFile::kMainSection, "Desc", "Aplikasi Palunda").ok());
  EXPECT_TRUE(ini.Set(IniFile::kMainSection, "Ver", "Version (2018)").ok());
  EXPECT_TRUE(ini.Set("SourceData", "Host_ID", EncipherSetting("fileserver")).ok());
  EXPECT_TRUE(ini.Set("SourceData", "User_ID", EncipherSetting("admin")).ok());
  EXPECT_TRUE(ini.Set("SourceData", "Pass_ID", EncipherSetting("rahasia123")).ok());
  EXPECT_TRUE(ini.Set("SourceData", "Database", "/srv/palunda/data").ok());
  return ini;
}

class IniFileTest : public ::testing::Test {
 protected:
  support::TempFolder folder_;
  fs::path dir_{folder_.path()};
};

TEST_F(IniFileTest, ReadsTheReferenceSettingsFile) {
  IniFile ini;
  ASSERT_TRUE(IniFile::Load(support::Fixture(kFixture), &ini).ok());
  EXPECT_EQ(ini.Get("MAIN", "Desc"), "Aplikasi Palunda");
  EXPECT_EQ(ini.Get("main", "VER"), "Version (2018)");
  EXPECT_EQ(ini.Get("SourceData", "Database"), "/srv/palunda/data");
  EXPECT_EQ(Deciphered(ini, "User_ID"), "admin");
  EXPECT_EQ(Deciphered(ini, "pass_id"), "rahasia123");
  // The old writer cut the host's cipher at its line feed: what is left is the bytes before it,
  // which decipher to the first two letters; the tail line has no key and is skipped.
  EXPECT_EQ(ini.Get("SourceData", "Host_ID"), "\x9C" "4");
  EXPECT_EQ(Deciphered(ini, "Host_ID"), "fi");
  EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"MAIN", "SourceData"}));
}

TEST_F(IniFileTest, WritesTheStandardLayoutAndKeepsTheHostWhole) {
  std::string expected = ReadFile(support::Fixture(kFixture));
  const std::string raw_host = "Host_ID=\x9C\x34\x0A\x48\x36\x2F\xE0\x03\x5B\x2F";
  ASSERT_NE(expected.find(raw_host), std::string::npos);
  expected.replace(expected.find(raw_host), raw_host.size(), "Host_ID=hex:9C340A48362FE0035B2F");
  EXPECT_EQ(ConnectionSettings().Format(), expected);

  const fs::path path = dir_ / "Palunda.ini";
  ASSERT_TRUE(ConnectionSettings().Save(path.string()).ok());
  EXPECT_EQ(ReadFile(path), expected);
  EXPECT_FALSE(fs::exists(dir_ / "Palunda.ini.tmp"));
  IniFile back;
  ASSERT_TRUE(IniFile::Load(path.string(), &back).ok());
  EXPECT_EQ(Deciphered(back, "Host_ID"), "fileserver");
  EXPECT_EQ(Deciphered(back, "User_ID"), "admin");
  EXPECT_EQ(Deciphered(back, "Pass_ID"), "rahasia123");
}

TEST_F(IniFileTest, ParsesLooseLayouts) {
  const IniFile ini = IniFile::Parse(
      "top = 1\r\n"
      "[ main ]\r\n"
      "  second=  two words  \r\n"
      "; a comment=not a key\n"
      "[Other]\n"
      "Key=first\n"
      "KEY=second\n"
      "no equals sign here\n"
      "=no name\n"
      "Eq=a=b\n"
      "Bytes=\xE0\x01 x\n");
  EXPECT_EQ(ini.Get("MAIN", "top"), "1");
  EXPECT_EQ(ini.Get("Main", "Second"), "two words");
  EXPECT_EQ(ini.Get("other", "key"), "first");
  EXPECT_EQ(ini.Get("Other", "Eq"), "a=b");
  EXPECT_EQ(ini.Get("Other", "Bytes"), "\xE0\x01 x");
  EXPECT_EQ(ini.Get("Other", "no equals sign here"), std::nullopt);
  EXPECT_EQ(ini.Get("Missing", "Key"), std::nullopt);
  EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"MAIN", "Other"}));
  EXPECT_EQ(ini.KeyNames("other"), (std::vector<std::string>{"Key", "Eq", "Bytes"}));
  EXPECT_TRUE(ini.KeyNames("Missing").empty());
}

TEST_F(IniFileTest, SetReplacesWithoutRegardToCaseAndRefusesLineBreaks) {
  IniFile ini;
  ASSERT_TRUE(ini.Set("S", "Key", "one").ok());
  ASSERT_TRUE(ini.Set("s", "KEY", "two").ok());
  EXPECT_EQ(ini.Get("S", "key"), "two");
  EXPECT_TRUE(ini.Set("S", "Key", "a\nb").IsInvalidArgument());
  EXPECT_TRUE(ini.Set("S", "Key", "a\rb").IsInvalidArgument());
  EXPECT_TRUE(ini.Set("S", "K=ey", "x").IsInvalidArgument());
  EXPECT_TRUE(ini.Set("S]", "Key", "x").IsInvalidArgument());
  EXPECT_EQ(ini.Get("S", "key"), "two");
  // A main section set after another section is still written first, without a header.
  ASSERT_TRUE(ini.Set("MAIN", "A", "1").ok());
  EXPECT_EQ(ini.Format(), "; Start comment\nA=1\n\n[S]\nKey=two\n; End comment\n");
}

// A file written back keeps what other programs and people put in it: its sections, comments and
// keys; new keys go to the end of their section, new sections before the closing comment; a value
// rewritten loses what an older writer left of it on the next line.
TEST_F(IniFileTest, RewritingKeepsEverythingButTheValuesSet) {
  IniFile ini = IniFile::Parse(
      "; Start comment\n"
      "Desc=Aplikasi Palunda\n"
      "\n"
      "[SourceData]\n"
      "Host_ID=\x9C" "4\n"
      "H6/\xE0\x03[/\n"
      "Database=/srv/lama\n"
      "\n"
      "; the MySQL link of the head office\n"
      "[MySql]\n"
      "Host = db.kantor\n"
      "Password=rahasia\n"
      "[Drives]\n"
      "D=/srv/data\n"
      "; End comment\n");
  ASSERT_TRUE(ini.Set("SourceData", "Host_ID", "hex:9C34").ok());
  ASSERT_TRUE(ini.Set("sourcedata", "DATABASE", "/srv/baru").ok());
  ASSERT_TRUE(ini.Set("SourceData", "Pass_ID", "x").ok());
  ASSERT_TRUE(ini.Set("MAIN", "Ver", "Version (2018)").ok());
  ASSERT_TRUE(ini.Set("Storage", "Flush", "off").ok());
  EXPECT_EQ(ini.Format(),
            "; Start comment\n"
            "Desc=Aplikasi Palunda\n"
            "Ver=Version (2018)\n"
            "\n"
            "[SourceData]\n"
            "Host_ID=hex:9C34\n"
            "Database=/srv/baru\n"
            "Pass_ID=x\n"
            "\n"
            "; the MySQL link of the head office\n"
            "[MySql]\n"
            "Host = db.kantor\n"
            "Password=rahasia\n"
            "[Drives]\n"
            "D=/srv/data\n"
            "\n"
            "[Storage]\n"
            "Flush=off\n"
            "; End comment\n");
  EXPECT_EQ(ini.Get("MySql", "host"), "db.kantor");
  EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"MAIN", "SourceData", "MySql", "Drives", "Storage"}));
  // Without the closing comment a new section goes at the end.
  IniFile bare = IniFile::Parse("[A]\nx=1");
  ASSERT_TRUE(bare.Set("B", "y", "2").ok());
  EXPECT_EQ(bare.Format(), "[A]\nx=1\n\n[B]\ny=2\n");
}

// The settings hold the share and database passwords: a file written anew is its owner's alone, and
// one written back keeps the permissions it was given.
TEST_F(IniFileTest, SavingKeepsThePermissionsAndMakesNewFilesPrivate) {
  const fs::path path = dir_ / "Palunda.ini";
  const mode_t umask = ::umask(022);  // what would leave a plain new file readable by everyone
  const Status saved = ConnectionSettings().Save(path.string());
  ::umask(umask);
  ASSERT_TRUE(saved.ok()) << saved.ToString();
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  for (const fs::perms perms : {fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                                fs::perms::owner_read | fs::perms::owner_write}) {
    fs::permissions(path, perms);
    IniFile ini;
    ASSERT_TRUE(IniFile::Load(path.string(), &ini).ok());
    ASSERT_TRUE(ini.Set("SourceData", "Database", "/srv/lain").ok());
    ASSERT_TRUE(ini.Save(path.string()).ok());
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(static_cast<fs::perms>(st.st_mode & 07777), perms);
  }
  EXPECT_FALSE(fs::exists(dir_ / "Palunda.ini.tmp"));
}

TEST_F(IniFileTest, ReportsAMissingFile) {
  IniFile ini;
  const Status status = IniFile::Load((dir_ / "none.ini").string(), &ini);
  EXPECT_TRUE(status.IsNotFound()) << status.ToString();
  EXPECT_TRUE(ConnectionSettings().Save((dir_ / "no-such-dir" / "x.ini").string()).IsIOError());
  std::filesystem::create_directory(dir_ / "Palunda.ini");
  EXPECT_EQ(IniFile::Load((dir_ / "Palunda.ini").string(), &ini).ToString(),
            "Invalid argument: " + (dir_ / "Palunda.ini").string() + ": is a folder, not a file");
}

}  // namespace
}  // namespace xbase
