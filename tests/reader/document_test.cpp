/*
 * Checks the reader of a small part of Lua against written expectations and against real Lua.
 * Sources that it accepts must give the tables that Lua builds, and the comparison used for that
 * is itself tried on sources that differ. Sources that it refuses carry a caret at the place the
 * error must name. The last test goes one layer up, to the records that are read from a document.
 */
#include "reader/document.h"

#include <gmock/gmock.h>

#include "tests/support/faults.h"
#include "tests/support/matchers.h"
#include "tests/support/real_lua.h"

namespace contentkit {
namespace {

std::string repeated(std::string_view text, int count) {
  std::string result;
  while (count-- > 0) result += text;
  return result;
}

TEST(Document, KeepsTheOrderOfKeysAndTellsTheShapesOfTablesApart) {
  // The keys x and X stay apart, and an empty table has a type of its own, since nothing in it
  // shows whether it is a list or a record.
  const Document document("file", R"(T = {x = {}, X = {1}, b = {a = 1}, A = "-\""} return T)");
  std::vector<std::pair<std::string_view, ValueType>> fields;
  for (const Value field : *document.globals().begin()) fields.emplace_back(field.key(), field.type());
  EXPECT_EQ(
      fields,
      (decltype(fields){
          {"x", ValueType::EmptyTable}, {"X", ValueType::List}, {"b", ValueType::Record}, {"A", ValueType::String}}));
  EXPECT_EQ(document.returned(), "T");
}

TEST(Document, ReadsWhatItAcceptsAsLuaDoes) {
  // Several sources sit at the edge of what is accepted: 1 with 308 zeros is still below the
  // largest 64-bit real, and 99 tables around an empty one make the full depth of 100.
  // 9007199254740993.0 passes, though the same number without its point is refused below.
  for (const std::string& source : std::vector<std::string>{
           "",
           "A={}B={{},{},}return\tB\r\n",
           "A = {1.0198438, -0.00073, 007, 0.1, 0.3, -0, -0.0, -00000000000000000000}",
           "A = {999999999999999, 0.99999999999999, 0.999999999999999999999, 9007199254740993.0}",
           "A = {9007199254740992, -9223372036854775808, 9223372036854775809, 1" + std::string(308, '0') + "}",
           R"(A = {a = "\"\" \"", b = "--", c = "", returns = "}", End = 1})",
           "A = " + repeated("{a = ", 99) + "{}" + repeated("}", 99),
       }) {
    EXPECT_EQ(difference_from_lua(Document("file", source), source), "") << source;
  }
}

// A comparison that found nothing would let the test above pass for any reader, so it must notice
// a changed number, a changed string, an extra item and an added return.
TEST(Document, ComparisonWithLuaNoticesDifferences) {
  const Document document("file", R"(A = {a = {1, 0.5}, b = "x"})");
  for (const char* other : {R"(A = {a = {1, 0.51}, b = "x"})", R"(A = {a = {1, 0.5}, b = "y"})",
                            R"(A = {a = {1, 0.5, 2}, b = "x"})", R"(A = {a = {1, 0.5}, b = "x"} return A)"}) {
    EXPECT_NE(difference_from_lua(document, other), "") << other;
  }
}

TEST(Document, RefusesTheRestOfTheLanguageAndSaysWhere) {
  // The source with a zero byte states its length, 8 with the caret, because a plain literal would
  // end at that byte. A long number is quoted with its first 40 characters only. After 100 open
  // tables the next brace is refused, so the million behind it must add no depth.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"A = {1 ^-2}", "expected ',' or '}', found '-'"},
      {"A = {\r\n\ta = 1\r\n\t^b = 2}", "expected ',' or '}', found b"},
      {"A = {1^; 2}", "expected ',' or '}', found ';'"},
      {"A = {1^", "expected ',' or '}', found the end of the file"},
      {"A = {1,^,}", "expected a number, a string or a table, found ','"},
      {"A = {1, ^a = 2}", "expected a number, a string or a table, found a"},
      {"A = {a = 1, ^2}", "expected a key or '}', found 2"},
      {"A = {^end = 1}", "expected a key, found the reserved word end"},
      {"^local A = {}", "expected a key, found the reserved word local"},
      {"A = {a^_b = 1}", "expected '=', found '_'"},
      {"A = {a = {b = 1}, b = 2, ^a = 3}", "expected a key that is not repeated, found a"},
      {"A = {} ^A = {}", "expected a key that is not repeated, found A"},
      {"A = {a = ^true}", "expected a number, a string or a table, found the reserved word true"},
      {"A = ^1", "expected '{', found 1"},
      {"os^.exit()", "expected '=', found '.'"},
      {"^-- note\nA = {}", "expected a global name, found a comment"},
      {"^\x1bLuaT", "expected a global name, found a compiled chunk"},
      {std::string("A = {}^\0", 8), "expected a global name, found the byte 0"},
      {"A = {1^e5}", "expected ',' or '}', found e5"},
      {"A = {1.^}", "expected a digit after the point, found '}'"},
      {"A = {^.5}", "expected a number, a string or a table, found '.'"},
      {"A = {^- 1}", "expected a number, a string or a table, found '-'"},
      {"A = {^9007199254740993}", "expected a number that a 64-bit real holds, found 9007199254740993"},
      {"A = {^" + std::string(400, '9') + "}",
       "expected a number within the range of a 64-bit real, found " + std::string(40, '9') + "..."},
      {"A = {a = ^'x'}", "expected a number, a string or a table, found '''"},
      {R"(A = {a = "\"\^n"})", R"(expected '"' after the backslash, found n)"},
      {"A = {a = \"x^\n\"}", R"(expected printable ASCII or a closing '"', found the end of the line)"},
      {"A = {a = \"^\xc3\xa9\"}", R"(expected printable ASCII or a closing '"', found the byte 195)"},
      {"A = {} return ^B", "expected the name of a global that the file assigns, found B"},
      {"A = {} return A ^B = {}", "expected the end of the file, found B"},
      {"A = " + repeated("{", 100) + '^' + repeated("{", 1'000'000), "expected tables nested less deeply, found '{'"},
  };
  for (const auto& [source, message] : cases) expect_refused(source, message);
}

TEST(Document, RefusesShallowTablesThatExhaustTheRegistersOfLua) {
  // Lua holds list items in registers until it has 50 of them. Each level here leaves 49 waiting,
  // so six levels need 294 at once, more than a function can have, though the depth is only 6.
  const std::string source = "A = " + repeated("{" + repeated("1,", 49), 6) + repeated("}", 6);
  // Settles first that Lua itself fails here, since otherwise the refusal below would have no
  // ground.
  ASSERT_THAT(difference_from_lua(Document("file", ""), source), testing::HasSubstr("too many registers"));
  EXPECT_THAT([&] { Document("file", source); }, FailsWith("nested less deeply"));
}

TEST(RecordReader, ChecksKeysTypesAndGlobals) {
  const std::string kinds = "expected Sprites, BGScene, Points, VFXContainer, VideoSettings, UICutscene or Emoticons";
  expect_refused("^", kinds + ", found the end of the file");
  // Keys must come in a fixed order, so Y before X is refused although both are present. A missing
  // key is reported at the opening brace of its record, and 2.0 passes as a whole number while 1.5
  // does not.
  expect_faults(
      R"(Points = {{Name = "a", X = 1, Y = 2.0}})",
      {
          {"Points", "^Spots", kinds + ", found Spots"},
          {"}}", "}} ^Sprites = {}", "expected no more globals, found Sprites"},
          {"}}", "}} ^return Points", "expected the end of the file, found return Points"},
          {"X = 1", "^x = 1", "expected key X, found x"},
          {"X = 1, Y = 2.0", "^Y = 2, X = 1", "expected key X, found Y"},
          {"2.0", "2, ^Z = 3", "expected no more keys, found Z"},
          {"{{", "{^{Name = \"b\", X = 1}, {", "expected key Y, found no more keys in this record"},
          {"{{", "{^{}, {", "expected a record, found {}"},
          {"{{Name = \"a\", X = 1, Y = 2.0}}", "^{X = 1}", "expected a list of records, found a record"},
          {"\"a\"", "^1", "expected a string, found 1"},
          {"X = 1", "X = ^\"1\"", "expected a whole number, found \"1\""},
          {"X = 1", "X =\n ^1.5", "expected a whole number, found 1.5"},
          {"X = 1", "X = ^2147483648", "expected a whole number from -2147483648 to 2147483647, found 2147483648"},
      });
}

}  // namespace
}  // namespace contentkit
