/*
 * Parses JSON text into a flat document and reads typed, range-checked values out of it,
 * remembering the first thing that went wrong. Load or the constructor runs the Parser, which
 * fills the node, member and text arrays of a DataDocument. Root then gives a DataField, and
 * indexing it yields further fields that carry their path even when the value is missing. The
 * typed reads return a fallback on a mismatch and record file, line, column and path through
 * DataReader::Fail. Callers can therefore read a whole structure and check Ok once at the end,
 * before using the values.
 */
#include "engine/data/DataReader.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/TextFile.h"

namespace engine {

enum class DataKind : std::uint8_t { Null, Bool, Number, String, Array, Object };

// Nodes are kept small and flat: a hostile file of a few megabytes of "[0,0,0,…" must not turn
// into gigabytes of tree.
struct DataNode {
  DataKind kind = DataKind::Null;
  bool boolean = false;
  bool integral = false;  // a number written without fraction or exponent that fits 64 bits
  std::uint32_t line = 0, column = 0;
  double number = 0;
  std::int64_t integer = 0;
  std::uint32_t first = 0, count = 0;  // a string's bytes in `text`, or a container's members
};

struct DataMember {
  std::uint32_t keyFirst = 0, keyCount = 0;  // empty for array elements
  std::int32_t node = -1;
};

// Parts refer to each other by index or offset, not by pointer, because all three arrays grow
// while parsing.
struct DataDocument {
  std::string file;
  std::vector<DataNode> nodes;
  std::vector<DataMember> members;
  std::string text;  // string values and keys, unescaped
  // Empty means no failure so far; once set, later failures do not overwrite it.
  mutable std::string error;

  // The view points into `text` and may dangle once another string is appended.
  std::string_view Text(std::uint32_t first, std::uint32_t count) const {
    return std::string_view(text).substr(first, count);
  }
};

namespace {

// A recursive-descent parser of RFC 8259 JSON that knows where every value starts.
class Parser {
 public:
  Parser(std::string_view source, const DataLimits& limits, DataDocument& doc)
      : _s(source), _limits(limits), _doc(doc) {}

  // Accepts exactly one value with optional space around it: "{} x" fails at column 4. Empty input
  // fails as a missing value.
  bool Run() {
    SkipSpace();
    std::int32_t root = -1;
    if (!Value(root)) return false;
    SkipSpace();
    if (_i != _s.size()) return Fail("the end of the file after the document");
    return true;
  }

 private:
  // Returns false so that callers can write `return Fail(...)`. The innermost failure comes first
  // and is the one kept.
  bool Fail(std::string_view expected) {
    if (_doc.error.empty())
      _doc.error = fmt::format("{}:{}:{}: (document): expected valid JSON: {}{}", _doc.file, _line, Column(), expected,
                               AtEnd() ? " (the file ends here)" : "");
    return false;
  }
  // Counted from 1 in bytes, so a two-byte character advances it by two.
  std::uint32_t Column() const { return static_cast<std::uint32_t>(_i - _lineStart + 1); }
  bool AtEnd() const { return _i >= _s.size(); }
  // The '\0' at the end matches no token, which lets callers compare without testing for the end
  // first.
  char Peek() const { return AtEnd() ? '\0' : _s[_i]; }

  void SkipSpace() {
    while (!AtEnd()) {
      const char c = _s[_i];
      // Only the line feed counts a line; the '\r' of a CRLF pair is plain space.
      if (c == '\n') {
        ++_i;
        ++_line;
        _lineStart = _i;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++_i;
      } else {
        break;
      }
    }
  }

  // Records the current position as the value's start, so it must be called before the first
  // character is consumed.
  std::int32_t NewNode(DataKind kind) {
    DataNode node;
    node.kind = kind;
    node.line = _line;
    node.column = Column();
    _doc.nodes.push_back(node);
    return static_cast<std::int32_t>(_doc.nodes.size() - 1);
  }

  // The first character decides the kind. Whatever fits no other case goes to NumberValue, which
  // refuses anything but a digit or a minus sign.
  bool Value(std::int32_t& out) {
    switch (Peek()) {
      case '{':
        return Container(out, DataKind::Object, '}');
      case '[':
        return Container(out, DataKind::Array, ']');
      case '"': {
        out = NewNode(DataKind::String);
        std::uint32_t first = 0, count = 0;
        if (!String(first, count)) return false;
        _doc.nodes[out].first = first;
        _doc.nodes[out].count = count;
        return true;
      }
      case 't':
        return Literal(out, "true", DataKind::Bool, true);
      case 'f':
        return Literal(out, "false", DataKind::Bool, false);
      case 'n':
        return Literal(out, "null", DataKind::Null, false);
      default:
        return NumberValue(out);
    }
  }

  bool Literal(std::int32_t& out, std::string_view word, DataKind kind, bool value) {
    // substr shortens at the end of the input, so a cut-off word just fails to match. Letters
    // after a full word, as in "truex", are refused by whoever reads the next token.
    if (_s.substr(_i, word.size()) != word) return Fail("a value");
    out = NewNode(kind);
    _doc.nodes[out].boolean = value;
    _i += word.size();
    return true;
  }

  bool Digits() {
    const std::size_t start = _i;
    while (!AtEnd() && _s[_i] >= '0' && _s[_i] <= '9') ++_i;
    return _i > start;
  }

  bool NumberValue(std::int32_t& out) {
    const std::size_t start = _i;
    const char c = Peek();
    if (c != '-' && (c < '0' || c > '9')) return Fail("a value");
    out = NewNode(DataKind::Number);
    if (c == '-') ++_i;
    // A leading zero stands alone: in "012" the number ends after the 0, and the caller then
    // stumbles over the 1.
    if (Peek() == '0')
      ++_i;
    else if (!Digits())
      return Fail("a digit");
    bool integral = true;
    if (Peek() == '.') {
      ++_i;
      integral = false;
      if (!Digits()) return Fail("a digit after the decimal point");
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++_i;
      integral = false;
      if (Peek() == '+' || Peek() == '-') ++_i;
      if (!Digits()) return Fail("a digit in the exponent");
    }
    // The checks above have settled the extent of the number, so from_chars sees only text that
    // follows the JSON grammar.
    const char* begin = _s.data() + start;
    const char* end = _s.data() + _i;
    DataNode& node = _doc.nodes[out];
    const auto parsed = std::from_chars(begin, end, node.number);
    // Beyond a double's range: kept as an infinity, which every typed read refuses.
    if (parsed.ec == std::errc::result_out_of_range)
      node.number = *begin == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    // A whole number too big for 64 bits, such as 9223372036854775808, keeps its double value but
    // is not integral, so Int refuses it. The same goes for 1.0 and 1e3.
    if (integral) node.integral = std::from_chars(begin, end, node.integer).ec == std::errc();
    return true;
  }

  // Splits the code point into a lead byte and groups of six bits: U+00E9 becomes C3 A9.
  static void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  std::optional<std::uint32_t> Hex4() {
    if (_s.size() - _i < 4) return std::nullopt;
    std::uint32_t code = 0;
    const auto parsed = std::from_chars(_s.data() + _i, _s.data() + _i + 4, code, 16);
    // from_chars stops quietly at the first character that is not a hex digit, so "12G4" is caught
    // only by comparing the end pointer. The position moves on success alone, which leaves errors
    // pointing at the digits.
    if (parsed.ec != std::errc() || parsed.ptr != _s.data() + _i + 4) return std::nullopt;
    _i += 4;
    return code;
  }

  bool Escape(std::string& out) {
    const char c = Peek();
    ++_i;
    switch (c) {
      case '"':
      case '\\':
      case '/':
        out += c;
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'u':
        break;
      default:
        // Steps back so that the error names the offending character; at the end of the input it
        // also undoes the step past the end.
        --_i;
        return Fail("an escape (\\\" \\\\ \\/ \\b \\f \\n \\r \\t or \\u and 4 hex digits)");
    }
    std::optional<std::uint32_t> code = Hex4();
    if (!code) return Fail("4 hex digits after \\u");
    // Surrogates are halves of a UTF-16 pair and have no UTF-8 form of their own, so a lone one is
    // refused.
    if (*code >= 0xDC00 && *code <= 0xDFFF) return Fail("a high surrogate before a low one");
    if (*code >= 0xD800 && *code <= 0xDBFF) {
      if (_s.substr(_i, 2) != "\\u") return Fail("a low surrogate (\\u) after a high one");
      _i += 2;
      const std::optional<std::uint32_t> low = Hex4();
      if (!low || *low < 0xDC00 || *low > 0xDFFF) return Fail("a low surrogate after a high one");
      // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
      code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
    }
    AppendUtf8(out, *code);
    return true;
  }

  // The length of the well-formed UTF-8 sequence at _i, or 0.
  std::size_t Utf8Length() const {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(_s[_i + k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t code = 0, least = 0;
    // C0 and C1 could only begin an overlong form, and leads above F4 would exceed U+10FFFF, so
    // neither is accepted.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, code = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, code = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, code = lead & 0x07, least = 0x10000;
    } else {
      return 0;
    }
    // Checked before the continuation bytes are read, since the input may end inside a sequence.
    if (_s.size() - _i < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
      if ((byte(k) & 0xC0) != 0x80) return 0;
      code = (code << 6) | (byte(k) & 0x3F);
    }
    // `least` catches overlong forms: E0 80 80 decodes to 0, below the 0x800 that three bytes must
    // reach. ED A0 80 decodes to the surrogate D800 and is refused as well.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
  }

  // Expects to stand on the opening quote. The unescaped bytes go to the end of the shared text,
  // and `first` and `count` describe that stretch, so `count` is the length after unescaping.
  bool String(std::uint32_t& first, std::uint32_t& count) {
    ++_i;  // the opening quote
    std::string& out = _doc.text;
    const std::size_t start = out.size();
    for (;;) {
      if (AtEnd()) return Fail("a closing quote");
      const auto c = static_cast<unsigned char>(_s[_i]);
      if (c == '"') {
        ++_i;
        break;
      }
      // This includes raw line breaks, so a string cannot span lines and the line counter needs no
      // care here.
      if (c < 0x20) return Fail("an escaped control character (a string cannot hold it as it is)");
      if (c == '\\') {
        ++_i;
        if (!Escape(out)) return false;
      } else if (c < 0x80) {
        out += static_cast<char>(c);
        ++_i;
      } else {
        const std::size_t length = Utf8Length();
        if (length == 0) return Fail("text in UTF-8");
        out.append(_s.substr(_i, length));
        _i += length;
      }
    }
    first = static_cast<std::uint32_t>(start);
    count = static_cast<std::uint32_t>(out.size() - start);
    return true;
  }

  bool Container(std::int32_t& out, DataKind kind, char close) {
    // Value and Container call each other, so this limit bounds the recursion; the outermost
    // container is at depth 1. Failures leave _depth raised, which does not matter because they
    // end the parse.
    if (++_depth > _limits.maxDepth)
      return Fail(fmt::format("arrays and objects nested at most {} deep", _limits.maxDepth));
    out = NewNode(kind);
    ++_i;
    // Collected locally because nested containers append their own members to the shared array
    // first. For [[1,2],3] the inner array takes places 0 and 1 and the outer one 2 and 3, so each
    // block stays contiguous.
    std::vector<DataMember> members;
    SkipSpace();
    if (Peek() == close) {
      ++_i;
    } else {
      for (;;) {
        DataMember member;
        if (kind == DataKind::Object) {
          if (Peek() != '"') return Fail("a member name in double quotes");
          if (!String(member.keyFirst, member.keyCount)) return false;
          SkipSpace();
          if (Peek() != ':') return Fail("':' after the member name");
          ++_i;
          SkipSpace();
        }
        if (!Value(member.node)) return false;
        members.push_back(member);
        SkipSpace();
        if (Peek() == ',') {
          ++_i;
          SkipSpace();
          // Another member must follow a comma, so trailing commas are refused at the top of the
          // loop or in Value.
          continue;
        }
        if (Peek() == close) {
          ++_i;
          break;
        }
        return Fail(kind == DataKind::Object ? "',' or '}' after a member" : "',' or ']' after an element");
      }
    }
    --_depth;
    // Fetched only now: parsing the members added nodes and may have moved the array.
    DataNode& node = _doc.nodes[out];
    node.first = static_cast<std::uint32_t>(_doc.members.size());
    node.count = static_cast<std::uint32_t>(members.size());
    _doc.members.insert(_doc.members.end(), members.begin(), members.end());
    return true;
  }

  std::string_view _s;
  const DataLimits& _limits;
  DataDocument& _doc;
  std::size_t _i = 0;
  std::uint32_t _line = 1;
  std::size_t _lineStart = 0;
  int _depth = 0;
};

// Stands for the root in error messages; Child and the index operator leave it out of the paths
// below the root.
constexpr const char* kRootPath = "(document)";

}  // namespace

DataReader::DataReader(std::string file) : _doc(std::make_unique<DataDocument>()) { _doc->file = std::move(file); }

DataReader::DataReader(std::string_view text, std::string file, DataLimits limits) : DataReader(std::move(file)) {
  // Checked before parsing, so oversized text leaves an error and no nodes.
  if (text.size() > limits.maxBytes) {
    FailFile(fmt::format("at most {} bytes", limits.maxBytes));
    return;
  }
  // The root is node 0 once the text parses; a failed parse leaves no tree to walk.
  if (!Parser(text, limits, *_doc).Run()) _doc->nodes.clear();
}

DataReader DataReader::Load(const std::filesystem::path& path, DataLimits limits) {
  std::string problem;
  const std::optional<std::string> text = TextFile::Read(path, problem, limits.maxBytes);
  // The document keeps its own copy of names and strings, so the text read here may go when the
  // function returns.
  if (text) return DataReader(*text, path.string(), limits);
  DataReader failed(path.string());
  // A file that cannot be read becomes a reader with an error and no nodes, so callers handle it
  // just like a parse failure.
  failed.FailFile(fmt::format("a readable regular file of at most {} bytes ({})", limits.maxBytes, problem));
  return failed;
}

// Defaulted here because deleting the document needs the complete DataDocument, which is defined
// above.
DataReader::~DataReader() = default;
// A DataField refers to its reader by address, so fields taken before a move must be taken again
// from the new reader.
DataReader::DataReader(DataReader&&) noexcept = default;
DataReader& DataReader::operator=(DataReader&&) noexcept = default;

bool DataReader::Ok() const { return _doc->error.empty(); }
const std::string& DataReader::Error() const { return _doc->error; }

// After a failure to load or parse, the root is missing and has no parent, and reads from it give
// their fallbacks.
DataField DataReader::Root() const { return DataField(this, _doc->nodes.empty() ? -1 : 0, -1, kRootPath); }

void DataReader::FailFile(std::string_view expected) const {
  if (Ok()) _doc->error = fmt::format("{}: (file): expected {}", _doc->file, expected);
}

void DataReader::Fail(std::int32_t node, const std::string& path, std::string_view expected) const {
  // The first error wins. A negative node has no position to report; it comes from a document
  // without nodes, whose error is already set.
  if (!Ok() || node < 0) return;
  const DataNode& at = _doc->nodes[static_cast<std::size_t>(node)];
  _doc->error = fmt::format("{}:{}:{}: {}: expected {}", _doc->file, at.line, at.column, path, expected);
}

namespace {
bool KindIs(const DataNode* node, DataKind kind) { return node && node->kind == kind; }
}  // namespace

// Null for a missing field. The nodes no longer change after parsing, so the pointer lasts as long
// as the document.
const DataNode* DataField::Node() const {
  return _node < 0 ? nullptr : &_reader->_doc->nodes[static_cast<std::size_t>(_node)];
}

bool DataField::IsObject() const { return KindIs(Node(), DataKind::Object); }
bool DataField::IsArray() const { return KindIs(Node(), DataKind::Array); }
bool DataField::IsString() const { return KindIs(Node(), DataKind::String); }
bool DataField::IsNumber() const { return KindIs(Node(), DataKind::Number); }
bool DataField::IsBool() const { return KindIs(Node(), DataKind::Bool); }
bool DataField::IsNull() const { return KindIs(Node(), DataKind::Null); }

// Missing fields and plain values count as empty, strings included.
std::size_t DataField::Size() const {
  const DataNode* node = Node();
  return node && (node->kind == DataKind::Array || node->kind == DataKind::Object) ? node->count : 0;
}

std::string DataField::Child(std::string_view key) const {
  return _path == kRootPath ? std::string(key) : fmt::format("{}.{}", _path, key);
}

// Looking up a name does not report anything itself; a missing one is reported when a typed read
// requires it.
DataField DataField::operator[](std::string_view key) const {
  const DataDocument& doc = *_reader->_doc;
  const DataNode* node = Node();
  std::int32_t found = -1;
  if (node && node->kind == DataKind::Object) {
    // The last of repeated names counts, as in most JSON readers.
    for (std::uint32_t k = node->count; k-- > 0 && found < 0;) {
      const DataMember& member = doc.members[node->first + k];
      if (doc.Text(member.keyFirst, member.keyCount) == key) found = member.node;
    }
  }
  // A missing field remembers its nearest existing ancestor. If "a" is absent, ["a"]["b"] reports
  // the path a.b at the position of the object that lacks "a".
  return DataField(_reader, found, Present() ? _node : _parent, Child(key));
}

// An index past the end, or a value that is not an array, gives a missing field in the same way.
DataField DataField::operator[](std::size_t index) const {
  const DataNode* node = Node();
  std::int32_t found = -1;
  if (node && node->kind == DataKind::Array && index < node->count)
    found = _reader->_doc->members[node->first + index].node;
  const std::string path = _path == kRootPath ? fmt::format("[{}]", index) : fmt::format("{}[{}]", _path, index);
  return DataField(_reader, found, Present() ? _node : _parent, path);
}

void DataField::Fail(std::string_view expected) const { _reader->Fail(Present() ? _node : _parent, _path, expected); }

// A JSON null counts as present here and is refused later for its kind.
bool DataField::Require() const {
  if (!Present()) Fail("a value (the field is missing)");
  return Present();
}

// Both bounds are inclusive. It reports nothing, so ReadFloats can test elements and word the
// error for the whole array.
bool DataField::NumberIn(double min, double max) const {
  const DataNode* node = Node();
  return node && node->kind == DataKind::Number && std::isfinite(node->number) && node->number >= min &&
         node->number <= max;
}

// The 0 returned on failure may lie outside the range, so check the reader's Ok before relying on
// it.
double DataField::Number(double min, double max, std::string_view expected) const {
  if (!Require()) return 0;
  if (NumberIn(min, max)) return Node()->number;
  Fail(expected.empty() ? fmt::format("a number from {} to {}", min, max) : std::string(expected));
  return 0;
}

float DataField::Float(std::string_view expected) const {
  // Limiting to float's range refuses a number like 1e300, which a double holds but the cast to
  // float could not.
  constexpr float kMax = std::numeric_limits<float>::max();
  return Float(-kMax, kMax, expected.empty() ? "a number" : expected);
}

float DataField::Float(float min, float max, std::string_view expected) const {
  return static_cast<float>(Number(min, max, expected));
}

// The fallback covers only a missing field; a value of the wrong kind or out of range is still an
// error.
float DataField::FloatOr(float fallback, float min, float max, std::string_view expected) const {
  return Present() ? Float(min, max, expected) : fallback;
}

std::int64_t DataField::Int(std::int64_t min, std::int64_t max, std::string_view expected) const {
  if (!Require()) return 0;
  const DataNode* node = Node();
  // Compares the 64-bit integer, not the double, which cannot represent every whole number above
  // 2^53.
  if (node->kind == DataKind::Number && node->integral && node->integer >= min && node->integer <= max)
    return node->integer;
  Fail(expected.empty() ? fmt::format("a whole number from {} to {}", min, max) : std::string(expected));
  return 0;
}

std::string DataField::String(std::size_t minLength, std::size_t maxLength, std::string_view expected) const {
  if (!Require()) return {};
  const DataNode* node = Node();
  // Lengths are in bytes of UTF-8 after unescaping, so one accented letter may count as two.
  if (node->kind == DataKind::String && node->count >= minLength && node->count <= maxLength)
    return std::string(_reader->_doc->Text(node->first, node->count));
  std::string what(expected);
  if (what.empty() && minLength > 0)
    what = fmt::format("a non-empty string of at most {} bytes", maxLength);
  else if (what.empty())
    what = fmt::format("a string of at most {} bytes", maxLength);
  Fail(what);
  return {};
}

// Needs at least one choice, because the first one is the result on failure. Matching is exact,
// including case.
std::string DataField::OneOf(std::initializer_list<std::string_view> choices) const {
  std::string listed;
  for (std::string_view choice : choices) listed += fmt::format("{}\"{}\"", listed.empty() ? "" : ", ", choice);
  if (!Require()) return std::string(*choices.begin());
  const DataNode* node = Node();
  if (node->kind == DataKind::String) {
    const std::string_view text = _reader->_doc->Text(node->first, node->count);
    for (std::string_view choice : choices)
      if (text == choice) return std::string(choice);
  }
  Fail("one of " + listed);
  return std::string(*choices.begin());
}

bool DataField::Bool() const {
  if (!Require()) return false;
  const DataNode* node = Node();
  if (node->kind == DataKind::Bool) return node->boolean;
  Fail("true or false");
  return false;
}

// All or nothing: every element is checked before the first is written, so `out` keeps its
// contents on failure.
void DataField::ReadFloats(float* out, std::size_t count, float min, float max, std::string_view expected) const {
  if (!Require()) return;
  bool ok = IsArray() && Size() == count;
  for (std::size_t k = 0; ok && k < count; ++k) ok = (*this)[k].NumberIn(min, max);
  if (!ok) {
    constexpr float kMax = std::numeric_limits<float>::max();
    if (!expected.empty())
      Fail(expected);
    else if (min == -kMax && max == kMax)
      Fail(fmt::format("an array of {} numbers", count));
    else
      Fail(fmt::format("an array of {} numbers from {} to {}", count, min, max));
    return;
  }
  for (std::size_t k = 0; k < count; ++k) out[k] = static_cast<float>((*this)[k].Node()->number);
}

// A missing field passes as an empty list, whereas null or any other kind is an error.
void DataField::Each(std::size_t maxCount, const std::function<void(const DataField&)>& each) const {
  if (!Present()) return;
  if (!IsArray()) return Fail("an array");
  if (Size() > maxCount) return Fail(fmt::format("an array of at most {} entries", maxCount));
  // Stops after the first recorded error, including one caused by the callback; if the reader had
  // already failed, no entry is visited.
  for (std::size_t k = 0; k < Size() && _reader->Ok(); ++k) each((*this)[k]);
}

}  // namespace engine
