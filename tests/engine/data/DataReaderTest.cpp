// The engine's data reader: syntax and field errors with their positions, limits on what it reads.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/DataReader.h"

namespace {

using engine::DataField;
using engine::DataReader;

// A document and the complete message it must produce, so a change of wording or position in the
// reader shows up here.
struct SyntaxCase {
  std::string text;
  std::string error;
};

// Lines and columns start at 1. The position is normally that of the first character that does not
// fit: "[1, 2" has five characters, so its error is at column 6, just past the end, and in "[01]"
// the 0 is already a complete number, so the 1 at column 3 is refused. A misspelt word such as tru
// is reported at its start, column 2.
TEST(DataReader, SyntaxErrorsNameTheLineAndColumn) {
  // In the first UTF-8 case, byte c3 announces a two-byte character but 28 cannot continue one.
  // The column is that of the lead byte.
  const SyntaxCase cases[] = {
      {"", "f.json:1:1: (document): expected valid JSON: a value (the file ends here)"},
      {"{\n  \"a\": 1,\n  \"b\" 2\n}", "f.json:3:7: (document): expected valid JSON: ':' after the member name"},
      {"[1, 2", "f.json:1:6: (document): expected valid JSON: ',' or ']' after an element (the file ends here)"},
      {"{\"a\": 1,}", "f.json:1:9: (document): expected valid JSON: a member name in double quotes"},
      {"{} x", "f.json:1:4: (document): expected valid JSON: the end of the file after the document"},
      {"[1.]", "f.json:1:4: (document): expected valid JSON: a digit after the decimal point"},
      {"[01]", "f.json:1:3: (document): expected valid JSON: ',' or ']' after an element"},
      {"[\"a\nb\"]",
       "f.json:1:4: (document): expected valid JSON: an escaped control character (a string cannot hold it as it is)"},
      {"[\"\\q\"]",
       "f.json:1:4: (document): expected valid JSON: an escape (\\\" \\\\ \\/ \\b \\f \\n \\r \\t or \\u and 4 hex "
       "digits)"},
      {"[\"\\ud800x\"]", "f.json:1:9: (document): expected valid JSON: a low surrogate (\\u) after a high one"},
      {"[\"\xc3\x28\"]", "f.json:1:3: (document): expected valid JSON: text in UTF-8"},
      {"[\"\xed\xa0\x80\"]", "f.json:1:3: (document): expected valid JSON: text in UTF-8"},  // an encoded surrogate
      {"[tru]", "f.json:1:2: (document): expected valid JSON: a value"},
  };
  for (const auto& [text, error] : cases) {
    const DataReader reader(text, "f.json");
    EXPECT_FALSE(reader.Ok()) << text;
    EXPECT_EQ(reader.Error(), error) << text;
    // A document that fails to parse yields no partial content: the root is absent.
    EXPECT_FALSE(reader.Root().Present()) << text;
  }
}

TEST(DataReader, NestingIsLimited) {
  // Makes depth opening brackets and as many closing ones. With 33 the first bracket too many is
  // at column 33, where the error points. A depth of 1000000 makes 2000000 bytes, which fits under
  // the cap of 4194304 given below, so it is the depth that gets it refused.
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(DataReader(nested(32), "f.json").Ok());
  const DataReader deep(nested(33), "f.json");
  EXPECT_EQ(deep.Error(), "f.json:1:33: (document): expected valid JSON: arrays and objects nested at most 32 deep");
  // Far deeper than the stack of a recursive reader would take.
  EXPECT_FALSE(DataReader(nested(1000000), "f.json", {.maxBytes = 4u << 20, .maxDepth = 32}).Ok());
}

TEST(DataReader, ValuesAreDecodedAndTyped) {
  // In a raw string the backslashes reach the reader untouched, so the reader itself decodes the
  // escapes.
  const DataReader reader(R"({"s": "caf\u00e9 \ud83d\ude00 \"q\"", "big": 4294967396, "f": 0.5, "e": -2.5e1,
                              "t": true, "n": null, "list": [1, 2, 3], "dup": 1, "dup": 2})",
                          "f.json");
  ASSERT_TRUE(reader.Ok()) << reader.Error();
  const DataField root = reader.Root();
  // The surrogate pair d83d and de00 joins into one character, which is four bytes in UTF-8.
  EXPECT_EQ(root["s"].String(0, 100), "caf\xc3\xa9 \xf0\x9f\x98\x80 \"q\"");
  // This is 2^32 + 100; cut down to 32 bits it would read as 100.
  EXPECT_EQ(root["big"].Int(0, INT64_MAX), 4294967396);
  EXPECT_FLOAT_EQ(root["f"].Float(), 0.5f);
  EXPECT_FLOAT_EQ(root["e"].Float(), -25.f);
  EXPECT_TRUE(root["t"].Bool());
  EXPECT_TRUE(root["n"].IsNull());
  EXPECT_EQ((root["list"].Floats<3>(0, 10)), (std::array<float, 3>{1, 2, 3}));
  // When a member name is repeated, the last value counts.
  EXPECT_EQ(root["dup"].Int(0, 9), 2);
  EXPECT_FALSE(root["absent"].Present());
  // Asking for a missing field with a fallback is no failure, which is why the reader is still Ok
  // afterwards.
  EXPECT_FLOAT_EQ(root["absent"].FloatOr(7, 0, 10), 7.f);
  EXPECT_TRUE(reader.Ok()) << reader.Error();
}

// One read that must fail, starting from the root, and the complete message expected for it.
struct FieldCase {
  std::function<void(const DataField&)> read;
  std::string error;
};

TEST(DataReader, FieldErrorsNameThePositionTheFieldAndWhatWasExpected) {
  const std::string text =
      "{\"level\": {\n  \"count\": 12,\n  \"size\": 1.5,\n  \"name\": \"x\",\n"
      "  \"list\": [1, 2, \"three\"],\n  \"huge\": 1e400,\n  \"far\": 4294967396\n}}";
  // A description passed by the caller, such as "a fraction", replaces the range in the message.
  // An entry inside Each is named by its index from 0, so "three" is list[2].
  const FieldCase cases[] = {
      {[](const DataField& r) { r["level"]["count"].Int(0, 10); },
       "f.json:2:12: level.count: expected a whole number from 0 to 10"},
      {[](const DataField& r) { r["level"]["size"].Int(0, 10); },
       "f.json:3:11: level.size: expected a whole number from 0 to 10"},
      {[](const DataField& r) { r["level"]["far"].Int(INT32_MIN, INT32_MAX); },
       "f.json:7:10: level.far: expected a whole number from -2147483648 to 2147483647"},
      {[](const DataField& r) { r["level"]["name"].Float(); }, "f.json:4:11: level.name: expected a number"},
      {[](const DataField& r) { r["level"]["huge"].Float(); }, "f.json:6:11: level.huge: expected a number"},
      {[](const DataField& r) { r["level"]["size"].Float(0, 1, "a fraction"); },
       "f.json:3:11: level.size: expected a fraction"},
      {[](const DataField& r) { r["level"]["name"].String(2, 10); },
       "f.json:4:11: level.name: expected a non-empty string of at most 10 bytes"},
      {[](const DataField& r) {
         r["level"]["name"].OneOf({"a", "b"});
       },
       "f.json:4:11: level.name: expected one of \"a\", \"b\""},
      {[](const DataField& r) { r["level"]["missing"]["deeper"].Bool(); },
       "f.json:1:11: level.missing.deeper: expected a value (the field is missing)"},
      {[](const DataField& r) { r["level"]["list"].Floats<3>(0, 9); },
       "f.json:5:11: level.list: expected an array of 3 numbers from 0 to 9"},
      {[](const DataField& r) { r["level"]["list"].Each(2, [](const DataField&) {}); },
       "f.json:5:11: level.list: expected an array of at most 2 entries"},
      {[](const DataField& r) { r["level"]["list"].Each(5, [](const DataField& e) { e.Int(0, 9); }); },
       "f.json:5:18: level.list[2]: expected a whole number from 0 to 9"},
      {[](const DataField& r) { r["level"]["count"].Each(5, [](const DataField&) {}); },
       "f.json:2:12: level.count: expected an array"},
  };
  for (const auto& [read, error] : cases) {
    // Each case needs a fresh reader, because a reader holds on to its first failure and would
    // report it for all later cases.
    const DataReader reader(text, "f.json");
    read(reader.Root());
    EXPECT_EQ(reader.Error(), error);
  }
}

TEST(DataReader, KeepsTheFirstFailureAndReturnsFallbacksAfterIt) {
  const DataReader reader(R"({"a": "x", "b": 3})", "f.json");
  // The failed read returns 0 and records the error. Callers can therefore read a whole document
  // and look at Error once at the end.
  EXPECT_EQ(reader.Root()["a"].Int(0, 9), 0);
  // A valid field can still be read after a failure.
  EXPECT_EQ(reader.Root()["b"].Int(0, 9), 3);
  // 3 is outside 5 to 9, so this read fails too, but the message below is still the one about a.
  reader.Root()["b"].Int(5, 9);
  EXPECT_EQ(reader.Error(), "f.json:1:7: a: expected a whole number from 0 to 9");
}

class DataFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folder.
    _dir = std::filesystem::temp_directory_path() / ("data-reader-" + std::to_string(::getpid()));
    std::filesystem::create_directories(_dir);
  }
  // Removes the link to /dev/zero itself and does not follow it.
  void TearDown() override { std::filesystem::remove_all(_dir); }
  std::filesystem::path _dir;
};

TEST_F(DataFileTest, ReadsOnlyRegularFilesUnderTheSizeCap) {
  // The temporary stream is destroyed at the end of the statement, which writes out and closes the
  // file before it is read.
  std::ofstream(_dir / "ok.json") << R"({"a": 1})";
  // 2002 bytes that form a valid empty array, so its size is the only reason to refuse it.
  std::ofstream(_dir / "big.json") << "[" << std::string(2000, ' ') << "]";
  // The link is followed for the type check, so the message names the device. Reading it would
  // never reach an end.
  std::filesystem::create_symlink("/dev/zero", _dir / "zero.json");
  std::filesystem::create_directory(_dir / "folder.json");
  // Nothing ever writes to this FIFO, so an ordinary blocking open for reading would hang the
  // test.
  ASSERT_EQ(::mkfifo((_dir / "fifo.json").c_str(), 0600), 0);
  const engine::DataLimits limits{.maxBytes = 1000};
  EXPECT_EQ(DataReader::Load(_dir / "ok.json", limits).Root()["a"].Int(0, 1), 1);
  const std::pair<const char*, const char*> refused[] = {
      {"big.json", "larger than 1000 bytes"},
      {"zero.json", "not a regular file (a character device)"},
      {"folder.json", "a folder, not a file"},
      {"fifo.json", "not a regular file (a FIFO)"},  // opened without waiting for a writer
      {"missing.json", "no such file"},
  };
  for (const auto& [name, why] : refused) {
    const DataReader reader = DataReader::Load(_dir / name, limits);
    // The file could not be read, so the message has no line or column; it names the path, then
    // "(file)" in place of a field, and the reason in brackets at the end.
    EXPECT_EQ(reader.Error(), (_dir / name).string() +
                                  ": (file): expected a readable regular file of at most 1000 bytes (" + why + ")");
    EXPECT_FALSE(reader.Root().Present());
  }
}

}  // namespace
