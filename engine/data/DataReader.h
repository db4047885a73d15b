#pragma once
// The one reader of the game's JSON data files (level files, the catalog, settings). It reads a
// file only when it is a regular file under a size cap, parses it under a nesting limit, and lets
// a schema function walk it field by field with typed, range-checked reads. The first failure is
// kept, in one format that names the file, the line and column, the field and what was expected:
//
//   city.json:12:9: levels[0].blocks[3].size: expected 3 numbers above 0
//
// Reads after a failure still return their fallbacks, so a schema function can run to its end
// and check Ok() once.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The limits a document is read under.
struct DataLimits {
  /// Largest file in bytes.
  std::size_t maxBytes = std::size_t{1} << 20;
  /// Deepest nesting of arrays and objects (the document's own object is depth 1).
  int maxDepth = 32;
};

class DataReader;
struct DataDocument;
struct DataNode;

/// One place in a document: a value, or the absence of one, and the field path that leads to it
/// ("levels[0].start.position"). Cheap to copy; valid while its reader lives.
class DataField {
 public:
  /// Whether the document holds a value here.
  bool Present() const { return _node >= 0; }
  /// The field path; "(document)" for the root.
  const std::string& Path() const { return _path; }
  bool IsObject() const;
  bool IsArray() const;
  bool IsString() const;
  bool IsNumber() const;
  bool IsBool() const;
  bool IsNull() const;

  /// The member `key` of an object (absent when this is not an object or has no such member).
  DataField operator[](std::string_view key) const;
  /// The element `index` of an array (absent when out of range).
  DataField operator[](std::size_t index) const;
  /// Elements of an array, members of an object; 0 otherwise.
  std::size_t Size() const;

  /// Records `expected` as the reader's failure at this field, unless one is kept already.
  void Fail(std::string_view expected) const;
  /// Fails with "a value (the field is missing)" when absent; returns Present().
  bool Require() const;

  /// A number in min..max; `expected` replaces "a number from min to max" in the message. An
  /// absent field fails as missing. Fallback 0 on failure.
  double Number(double min, double max, std::string_view expected = {}) const;
  /// As Number, for a float: the default range is every finite float.
  float Float(std::string_view expected = {}) const;
  float Float(float min, float max, std::string_view expected = {}) const;
  /// As Float, but `fallback` when absent.
  float FloatOr(float fallback, float min, float max, std::string_view expected = {}) const;
  /// A whole number in min..max (a number written with a fraction or exponent is refused).
  std::int64_t Int(std::int64_t min, std::int64_t max, std::string_view expected = {}) const;
  /// A string of minLength..maxLength bytes.
  std::string String(std::size_t minLength, std::size_t maxLength, std::string_view expected = {}) const;
  /// One of `choices`; the message lists them. Fallback: the first choice.
  std::string OneOf(std::initializer_list<std::string_view> choices) const;
  /// true or false.
  bool Bool() const;
  /// An array of exactly N numbers, each in min..max.
  template <std::size_t N>
  std::array<float, N> Floats(float min, float max, std::string_view expected = {}) const {
    std::array<float, N> out{};
    ReadFloats(out.data(), N, min, max, expected);
    return out;
  }

  /// Calls `each` with every element of an array of at most `maxCount` elements, stopping at the
  /// reader's first failure. Absent: nothing (an optional list); not an array or too long: fails.
  void Each(std::size_t maxCount, const std::function<void(const DataField&)>& each) const;

 private:
  friend class DataReader;
  DataField(const DataReader* reader, std::int32_t node, std::int32_t parent, std::string path)
      : _reader(reader), _node(node), _parent(parent), _path(std::move(path)) {}
  void ReadFloats(float* out, std::size_t count, float min, float max, std::string_view expected) const;
  bool NumberIn(double min, double max) const;
  const DataNode* Node() const;
  std::string Child(std::string_view key) const;

  const DataReader* _reader;
  std::int32_t _node;    // -1 when absent
  std::int32_t _parent;  // where an absent field was looked for, for its position
  std::string _path;
};

class DataReader {
 public:
  /// Parses `text` of the file called `file` (the name used in messages).
  DataReader(std::string_view text, std::string file, DataLimits limits = {});
  /// Reads and parses the file at `path`; a file that cannot be read, is not a regular file or is
  /// larger than the limit fails with the reason.
  static DataReader Load(const std::filesystem::path& path, DataLimits limits = {});
  ~DataReader();
  DataReader(DataReader&&) noexcept;
  DataReader& operator=(DataReader&&) noexcept;

  /// Whether nothing has failed so far.
  bool Ok() const;
  /// The first failure, formatted as above; empty while Ok().
  const std::string& Error() const;
  /// The document's root value (absent when the text did not parse).
  DataField Root() const;
  /// Records a failure of the file as a whole ("(file)"), unless one is kept already.
  void FailFile(std::string_view expected) const;

 private:
  friend class DataField;
  explicit DataReader(std::string file);
  void Fail(std::int32_t node, const std::string& path, std::string_view expected) const;

  std::unique_ptr<DataDocument> _doc;
};

}  // namespace engine
